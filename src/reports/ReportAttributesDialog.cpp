#include "ReportAttributesDialog.h"
#include "ReportTexts.h"

#include "ReportWindowSupport.h"

#include "shell/CenterForm.h"
#include "shell/LogError.h"
#include "shell/Shared.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>

namespace lexo::reports {

using shell::shared;

namespace {

constexpr const char* kWindowName = "frmReportAttributes";
constexpr std::array<int, 4> kLabelTexts{640, 641, 642, 647};

} // namespace

ReportAttributesDialog::ReportAttributesDialog(QWidget* parent) : QDialog(parent) {
    setObjectName(QString::fromLatin1(kWindowName));
    auto* grid = new QGridLayout(this);
    for (int i = 0; i < 4; ++i) {
        label1_[i] = new QLabel(this);
        text1_[i] = new QLineEdit(this);
        text1_[i]->installEventFilter(this);
        // Pasted text keeps to the same rule as typed keys.
        text1_[i]->setValidator(
            new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), text1_[i]));
        grid->addWidget(label1_[i], i, 0);
        grid->addWidget(text1_[i], i, 1);
    }
    command1_ = new QPushButton(this);
    command2_ = new QPushButton(this);
    command3_ = new QPushButton(this);
    command2_->setDefault(true);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(command2_);
    buttons->addWidget(command1_);
    buttons->addWidget(command3_);
    grid->addLayout(buttons, 4, 0, 1, 2);
    connect(command1_, &QPushButton::clicked, this, &QDialog::reject);
    connect(command2_, &QPushButton::clicked, this, &ReportAttributesDialog::save);
    connect(command3_, &QPushButton::clicked, this, [] {
        showHelpTopicOrLog(QStringLiteral("html\\html\\Unbenannt56.html"), QString::fromLatin1(kWindowName));
    });
    load();
}

void ReportAttributesDialog::load() {
    shell::Shared& g = shared();
    try {
        shell::CenterForm(*this);
        QString caption = g.gLabelTxt.at(ReportLabel::PositionReportElements);
        if (g.gActionCode >= 0 && g.gActionCode <= 12)
            caption += QStringLiteral(" - ") + g.gLabelTxt.at(reportElement(g.gActionCode).captionText);
        setWindowTitle(caption);
        for (int i = 0; i < 4; ++i)
            label1_[i]->setText(g.gLabelTxt.at(kLabelTexts[i]));
        command1_->setText(g.gLabelTxt.at(shell::LabelTxt::Close));
        command2_->setText(g.gLabelTxt.at(ReportLabel::Save));
        command3_->setText(g.gLabelTxt.at(shell::LabelTxt::Help));
        if (!g.gDB)
            return;
        geometry_ = ElementGeometry::load(*g.gDB);
        element_ = reportElement(g.gActionCode).number;
        const ElementValues values = geometry_.element(element_);
        for (int i = 0; i < 4; ++i)
            text1_[i]->setText(values[i]);
        // A picture is sized by the report window's scale, so width and height are off.
        const bool picture = g.gActionCode == 10;
        text1_[2]->setEnabled(!picture);
        text1_[3]->setEnabled(!picture);
    } catch (const std::exception& e) {
        shell::LogError(e, QString::fromLatin1(kWindowName));
    }
}

void ReportAttributesDialog::save() {
    shell::Shared& g = shared();
    try {
        if (!g.gDB || element_ == 0)
            return;
        element_ = reportElement(g.gActionCode).number;
        geometry_.setElement(element_,
                             {text1_[0]->text(), text1_[1]->text(), text1_[2]->text(), text1_[3]->text()});
        geometry_.save(*g.gDB);
        accept();
    } catch (const std::exception& e) {
        shell::LogError(e, QString::fromLatin1(kWindowName));
    }
}

bool ReportAttributesDialog::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        for (QLineEdit* box : text1_) {
            if (watched != box)
                continue;
            const auto* key = static_cast<QKeyEvent*>(event);
            const QString text = key->text();
            // Keys without a character (arrows, Delete) move or edit as usual; characters pass
            // only when they are digits or Backspace.
            if (!text.isEmpty() && text.front().isPrint() && !acceptsGeometryKey(text.front()))
                return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

} // namespace lexo::reports
