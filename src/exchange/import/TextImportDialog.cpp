#include "TextImportDialog.h"
#include "exchange/common/ImportTexts.h"

#include "exchange/foreign/ExchangeError.h"

#include "shell/CenterForm.h"
#include "shell/LogError.h"
#include "shell/Shared.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace lexo::exchange {

namespace {
// Combo1's items in their order; item 2 is UTF-8.
constexpr CharacterSet kSets[] = {CharacterSet::Ansi, CharacterSet::Oem, CharacterSet::Utf8,
                                  CharacterSet::Unicode};
} // namespace

TextImportDialog::TextImportDialog(shell::Shared& g, QString folder, QString fileName, QWidget* parent)
    : QDialog(parent), g_(g), folder_(std::move(folder)), fileName_(std::move(fileName)),
      text1_(new QLineEdit(QStringLiteral(";"), this)),
      check1_(new QCheckBox(g.gLabelTxt[LabelTxt::FirstLineHoldsColumn], this)), combo1_(new QComboBox(this)),
      text2_(new QLineEdit(QStringLiteral("."), this)) {
    setObjectName(QStringLiteral("frmTextImport"));
    setWindowTitle(g.gLabelTxt[LabelTxt::TextFileFormat]);
    text1_->setObjectName(QStringLiteral("Text1"));
    check1_->setObjectName(QStringLiteral("Check1"));
    combo1_->setObjectName(QStringLiteral("Combo1"));
    text2_->setObjectName(QStringLiteral("Text2"));
    check1_->setChecked(true);
    combo1_->addItems(
        {QStringLiteral("ANSI"), QStringLiteral("OEM"), QStringLiteral("UTF-8"), QStringLiteral("Unicode")});

    auto* form = new QFormLayout;
    form->addRow(g.gLabelTxt[LabelTxt::FieldSeparator], text1_);
    form->addRow(new QLabel(g.gLabelTxt[LabelTxt::EmptyTab], this));
    form->addRow(check1_);
    form->addRow(g.gLabelTxt[LabelTxt::CharacterSet], combo1_);
    form->addRow(g.gLabelTxt[LabelTxt::DecimalSymbol], text2_);
    auto* buttons = new QDialogButtonBox(this);
    QPushButton* ok = buttons->addButton(QStringLiteral("&OK"), QDialogButtonBox::AcceptRole);
    ok->setObjectName(QStringLiteral("Command1"));
    buttons->addButton(g.gLabelTxt[shell::LabelTxt::Close], QDialogButtonBox::RejectRole)
        ->setObjectName(QStringLiteral("Command2"));
    connect(buttons, &QDialogButtonBox::accepted, this, &TextImportDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &TextImportDialog::reject);
    auto* box = new QVBoxLayout(this);
    box->addLayout(form);
    box->addWidget(buttons);
    shell::CenterForm(*this);
}

TextLayout TextImportDialog::textLayout() const {
    TextLayout l;
    l.fileName = fileName_;
    l.colNameHeader = check1_->isChecked();
    l.separator = text1_->text();
    l.characterSet = kSets[std::max(0, combo1_->currentIndex())];
    l.decimalSymbol = text2_->text();
    return l;
}

void TextImportDialog::makeSchema(const QString& fileName) const {
    TextLayout l = textLayout();
    l.fileName = fileName;
    writeSchemaIni(folder_, importSchemaLines(l));
}

void TextImportDialog::accept() {
    try {
        makeSchema(fileName_);
    } catch (const std::exception& e) {
        // A folder that refuses schema.ini: say so and let the user cancel or try again.
        shell::LogError(e, objectName());
        return;
    }
    g_.gCancelled = false;
    QDialog::accept();
}

void TextImportDialog::done(int result) {
    if (result != QDialog::Accepted)
        g_.gCancelled = true;
    QDialog::done(result);
}

} // namespace lexo::exchange
