#include "NewCollectionSettingsDialog.h"

#include "OpenTexts.h"
#include "database/schema/TableCatalogue.h"

#include "shell/CenterForm.h"
#include "shell/FlagPictures.h"
#include "shell/HelpTopics.h"
#include "shell/Shared.h"
#include "shell/SystemFonts.h"

#include "jet/Database.h"
#include "jet/Recordset.h"

#include <QCheckBox>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QFontDatabase>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QInputDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace lexo::database {

namespace D = texts::Dialog;
namespace L = texts::Label;

namespace {

constexpr const char* kHelpTopic = "html\\lexo9flf.htm";
// The blog's first term: the date and time as "d. mmmm yyyy, hh:mm:ss (dddd)" shows them.
constexpr const char* kBlogTermFormat = "d. MMMM yyyy, hh:mm:ss (dddd)";

enum FontList { SourceFont = 0, TargetFont = 1, RemarkFont = 2 };

QString defaultFont() {
    return QString::fromLatin1(kDefaultUnicodeFont);
}

// The stored default where the desktop has it or a metric-compatible face; otherwise an installed
// family with the Latin letters and IPA, so that the defaults are accepted as they stand.
QString preselectedFont() {
    return shell::availableOrCovering(defaultFont());
}

// Enter in the term box moves on to the source languages.
class TermBox : public QLineEdit {
public:
    using QLineEdit::QLineEdit;
    std::function<void()> onEnter;

protected:
    void keyPressEvent(QKeyEvent* e) override {
        if ((e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) && onEnter) {
            onEnter();
            return;
        }
        QLineEdit::keyPressEvent(e);
    }
};

} // namespace

NewCollectionSettingsDialog::NewCollectionSettingsDialog(shell::Shared& g, CollectionPrompts& prompts,
                                                         std::function<bool()> discard, QWidget* parent)
    : QDialog(parent), g_(g), ui_(prompts), discard_(std::move(discard)) {
    setObjectName(QString::fromLatin1(Source));
    dictionary_ = g_.gProjektTyp == shell::DictionaryKind::Dictionary;
    setWindowTitle(g_.gLabelTxt[L::ProgramName] + g_.gLabelTxt[L::NewCollectionCaption]);
    tabs_ = new QTabWidget(this);
    tabs_->setObjectName(QStringLiteral("SSTab1"));
    auto* first = new QWidget;
    auto* second = new QWidget;
    buildFirstPage(first);
    buildSecondPage(second);
    tabs_->addTab(first, g_.gLabelTxt[L::LanguagesPage]);
    tabs_->addTab(second, g_.gLabelTxt[L::PublisherPage]);
    tabs_->setCurrentIndex(0);

    ok_ = new QPushButton(g_.gLabelTxt[L::Ok], this);
    ok_->setObjectName(QStringLiteral("Command1"));
    ok_->setStyleSheet(QStringLiteral("background-color: rgb(102,255,102);"));
    ok_->setEnabled(false);
    auto* cancelButton = new QPushButton(g_.gLabelTxt[L::Cancel], this);
    cancelButton->setObjectName(QStringLiteral("Command2"));
    auto* help = new QPushButton(g_.gLabelTxt[L::Help], this);
    help->setObjectName(QStringLiteral("Command3"));
    auto* add = new QPushButton(g_.gLabelTxt[L::AddLanguage], this);
    add->setObjectName(QStringLiteral("Command5"));
    add->setVisible(dictionary_);
    connect(ok_, &QPushButton::clicked, this, &NewCollectionSettingsDialog::ok);
    connect(cancelButton, &QPushButton::clicked, this, &NewCollectionSettingsDialog::cancel);
    connect(add, &QPushButton::clicked, this, &NewCollectionSettingsDialog::addLanguage);
    connect(help, &QPushButton::clicked, this, [] { shell::ShowHelpTopic(QString::fromLatin1(kHelpTopic)); });
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(add);
    buttons->addStretch();
    buttons->addWidget(ok_);
    buttons->addWidget(cancelButton);
    buttons->addWidget(help);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(tabs_);
    layout->addLayout(buttons);
    // The buttons in the order they stand, the language command on the left.
    QWidget::setTabOrder(add, ok_);
    QWidget::setTabOrder(ok_, cancelButton);
    QWidget::setTabOrder(cancelButton, help);

    const QString preselected = preselectedFont();
    for (QString& f : fonts_)
        f = preselected;
    g_.gFontVon = g_.gFontNach = g_.gFontBemerkung = preselected;
    for (int i = 0; i < 3; ++i)
        fontLabels_[i]->setText(fontLabelPrefix(i) + preselected);
    term_->setFont(QFont(preselected));
    if (g_.gBlog) {
        g_.gDateFormat = QString::fromLatin1(kBlogDateFormat);
        term_->setText(
            QLocale().toString(QDateTime::currentDateTime(), QString::fromLatin1(kBlogTermFormat)));
    }
    fillLanguageGrids(false);
    fillFontLists();
    resize(760, 560);
    shell::CenterForm(*this);
    term_->setFocus();
}

void NewCollectionSettingsDialog::buildFirstPage(QWidget* page) {
    auto* grid = new QGridLayout(page);
    auto* termFrame = new QGroupBox(page);
    termFrame->setObjectName(QStringLiteral("Frame2"));
    prompt_ = new QLabel(g_.gDialogTxt[dictionary_ ? D::FirstTermDictionary : D::FirstTermLinks], termFrame);
    prompt_->setObjectName(QStringLiteral("Label1"));
    auto* term = new TermBox(termFrame);
    term->setObjectName(QStringLiteral("Text1"));
    term->setMaxLength(textFieldSize(QStringLiteral("Woerterbuch"), QStringLiteral("Begriff")));
    term->setToolTip(g_.gLabelTxt[L::TermTip]);
    term_ = term;
    connect(term_, &QLineEdit::textChanged, this,
            [this](const QString& t) { ok_->setEnabled(!t.isEmpty()); });
    auto* termLayout = new QVBoxLayout(termFrame);
    termLayout->addWidget(prompt_);
    termLayout->addWidget(term_);
    grid->addWidget(termFrame, 0, 0, 1, 3);

    auto* descriptionFrame = new QGroupBox(g_.gLabelTxt[L::Description], page);
    descriptionFrame->setObjectName(QStringLiteral("Frame1"));
    description_ = new QLineEdit(descriptionFrame);
    description_->setObjectName(QStringLiteral("Text2"));
    description_->setMaxLength(textFieldSize(QStringLiteral("Sprache"), QStringLiteral("Kurzbeschreibung")));
    description_->setToolTip(g_.gLabelTxt[L::DescriptionTip]);
    (new QVBoxLayout(descriptionFrame))->addWidget(description_);
    grid->addWidget(descriptionFrame, 1, 0, 1, 3);

    QListWidget** grids[2] = {&sourceGrid_, &targetGrid_};
    const int headings[2] = {L::SourceLanguage, L::TargetLanguage};
    for (int i = 0; i < 2; ++i) {
        auto* heading = new QLabel(g_.gLabelTxt[headings[i]], page);
        heading->setObjectName(QStringLiteral("Label%1").arg(i + 2));
        QFont f = heading->font();
        f.setPointSize(10);
        heading->setFont(f);
        auto* list = new QListWidget(page);
        list->setObjectName(QStringLiteral("Grid%1").arg(i + 1));
        list->setToolTip(g_.gLabelTxt[L::LanguageTip]);
        list->setIconSize(QSize(16, 11));
        connect(list, &QListWidget::itemClicked, this, [this] { term_->setFocus(); });
        *grids[i] = list;
        rightToLeft_[i] = new QCheckBox(g_.gLabelTxt[L::RightToLeft], page);
        rightToLeft_[i]->setObjectName(QStringLiteral("Check1_%1").arg(i));
        for (QWidget* w : {static_cast<QWidget*>(heading), static_cast<QWidget*>(list)})
            w->setVisible(dictionary_);
        grid->addWidget(heading, 2, i);
        grid->addWidget(list, 3, i);
        grid->addWidget(rightToLeft_[i], 4, i);
    }
    term->onEnter = [this] {
        if (dictionary_)
            sourceGrid_->setFocus();
    };

    const int tips[3] = {L::SourceFontTip, L::TargetFontTip, L::RemarkFontTip};
    for (int i = 0; i < 3; ++i) {
        fontLabels_[i] = new QLabel(page);
        fontLabels_[i]->setObjectName(QStringLiteral("Label%1").arg(i == RemarkFont ? 8 : i + 4));
        fontLists_[i] = new QListWidget(page);
        fontLists_[i]->setObjectName(QStringLiteral("List%1").arg(i + 1));
        fontLists_[i]->setToolTip(g_.gLabelTxt[tips[i]]);
        connect(fontLists_[i], &QListWidget::currentRowChanged, this, [this, i] { fontChosen(i); });
        grid->addWidget(fontLabels_[i], 5, i);
        grid->addWidget(fontLists_[i], 6, i);
    }
    fontLabels_[TargetFont]->setVisible(dictionary_);
    fontLists_[TargetFont]->setVisible(dictionary_);
}

void NewCollectionSettingsDialog::buildSecondPage(QWidget* page) {
    auto* layout = new QVBoxLayout(page);
    auto* publisherFrame = new QGroupBox(g_.gLabelTxt[L::PublisherFrame], page);
    publisherFrame->setObjectName(QStringLiteral("Frame3"));
    auto* webFrame = new QGroupBox(g_.gLabelTxt[L::WebFrame], page);
    webFrame->setObjectName(QStringLiteral("Frame4"));
    auto* publisherGrid = new QGridLayout(publisherFrame);
    auto* webGrid = new QGridLayout(webFrame);
    const int labels[4] = {L::PublisherName, L::PublisherCopyright, L::PublisherWeb, L::PublisherEMail};
    const char* fields[4] = {"Autorname", "Copyright", "AutorWebURL", "AutorEMail"};
    for (int i = 0; i < 4; ++i) {
        QGridLayout* target = i == 2 ? webGrid : publisherGrid;
        auto* label = new QLabel(g_.gLabelTxt[labels[i]]);
        label->setObjectName(QStringLiteral("Label6_%1").arg(i));
        publisher_[i] = new QLineEdit;
        publisher_[i]->setObjectName(QStringLiteral("Text3_%1").arg(i));
        publisher_[i]->setMaxLength(textFieldSize(QStringLiteral("Autor"), QString::fromLatin1(fields[i])));
        const int row = target->rowCount();
        target->addWidget(label, row, 0);
        target->addWidget(publisher_[i], row, 1);
    }
    publisher_[2]->setText(QStringLiteral("http://"));
    connect(publisher_[2], &QLineEdit::textEdited, this, [box = publisher_[2]](const QString& text) {
        const QString address = withoutPrefilledScheme(text);
        if (address != text)
            box->setText(address);
    });
    // The web address has a frame of its own below the publisher's boxes.
    QWidget::setTabOrder(publisher_[1], publisher_[3]);
    QWidget::setTabOrder(publisher_[3], publisher_[2]);
    auto* explanation = new QLabel(g_.gLabelTxt[L::PublisherExplanation], page);
    explanation->setObjectName(QStringLiteral("Label7"));
    explanation->setWordWrap(true);
    layout->addWidget(publisherFrame);
    layout->addWidget(webFrame);
    layout->addWidget(explanation);
    layout->addStretch();
}

QString NewCollectionSettingsDialog::languageTable() const {
    return g_.gUILanguage == shell::UILanguage::English ? QStringLiteral("standardsprachenenglisch")
                                                        : QStringLiteral("standardsprachen");
}

void NewCollectionSettingsDialog::fillLanguageGrids(bool selectLast) {
    g_.gSourceDBPath = g_.gResDBPath;
    sourceGrid_->clear();
    targetGrid_->clear();
    try {
        std::unique_ptr<jet::Database> res = jet::Database::open(g_.gResDBPath, jet::OpenMode::ReadOnly);
        jet::Recordset rs =
            res->openRecordset(QStringLiteral("select * from %1 order by sprache").arg(languageTable()),
                               jet::RecordsetType::Snapshot);
        for (; !rs.eof(); rs.moveNext()) {
            const QString name = rs.value(QStringLiteral("Sprache")).toString();
            const QVariant flag = rs.value(QStringLiteral("Flagge"));
            const QIcon icon =
                flag.isNull() ? QIcon() : QIcon(shell::flagPicturePath(g_.gAppPath, flag.toString()));
            for (QListWidget* grid : {sourceGrid_, targetGrid_})
                new QListWidgetItem(icon, name, grid);
        }
    } catch (const jet::JetError& e) {
        ui_.logError(e, QString::fromLatin1(Source));
    }
    for (QListWidget* grid : {sourceGrid_, targetGrid_})
        grid->setCurrentRow(selectLast ? grid->count() - 1 : -1);
}

void NewCollectionSettingsDialog::fillFontLists() {
    const QStringList families = QFontDatabase::families();
    for (int i = 0; i < 3; ++i) {
        QListWidget* list = fontLists_[i];
        const QSignalBlocker block(list);
        list->addItems(families);
        list->setCurrentRow(int(families.indexOf(fonts_[i])));
    }
}

QString NewCollectionSettingsDialog::fontLabelPrefix(int list) const {
    if (list == RemarkFont)
        return g_.gLabelTxt[L::RemarkFont] + QStringLiteral(":\r");
    const int label = list == SourceFont && !dictionary_ ? L::NameFont : L::Font;
    return g_.gLabelTxt[label] + QStringLiteral(": ");
}

void NewCollectionSettingsDialog::fontChosen(int list) {
    const QListWidgetItem* item = fontLists_[list]->currentItem();
    if (!item)
        return;
    fonts_[list] = item->text();
    fontLabels_[list]->setText(fontLabelPrefix(list) + fonts_[list]);
    if (list == SourceFont)
        term_->setFont(QFont(fonts_[list]));
}

bool NewCollectionSettingsDialog::fontsAvailable() {
    const QString s = defaultFont();
    if (shell::fontAvailable(s))
        return true;
    for (int i = 0; i < 3; ++i) {
        if (i == TargetFont && !dictionary_)
            continue;
        if (fontLabels_[i]->text().contains(s, Qt::CaseSensitive)) {
            ui_.message(g_.gDialogTxt[D::FontNotInstalled], shell::MsgButtons::Ok,
                        shell::MsgIcon::Information, g_.gLabelTxt[L::ProgramName]);
            return false;
        }
    }
    return true;
}

NewCollectionSettings NewCollectionSettingsDialog::enteredSettings() {
    NewCollectionSettings in;
    in.term = term_->text();
    in.description = description_->text();
    if (dictionary_) {
        in.sourceLanguage = sourceGrid_->currentItem() ? sourceGrid_->currentItem()->text() : QString();
        in.targetLanguage = targetGrid_->currentItem() ? targetGrid_->currentItem()->text() : QString();
    }
    in.sourceRightToLeft = rightToLeft_[0]->isChecked();
    in.targetRightToLeft = rightToLeft_[1]->isChecked();
    in.fontVon = fonts_[SourceFont];
    in.fontNach = fonts_[TargetFont];
    in.fontBemerkung = fonts_[RemarkFont];
    const QString s = defaultFont();
    in.fontLautschrift = preselectedFont();
    if (!shell::fontAvailable(in.fontLautschrift)) {
        if (dictionary_)
            ui_.message(g_.gDialogTxt[D::FontPrefix] + QLatin1Char(' ') + s + QLatin1Char(' ') +
                            g_.gDialogTxt[D::FontMissingSuffix],
                        shell::MsgButtons::Ok, shell::MsgIcon::Exclamation, g_.gLabelTxt[L::ProgramName]);
        in.fontLautschrift = QStringLiteral("Arial");
    }
    for (int i = 0; i < 4; ++i) {
        QString* fields[4] = {&in.publisherName, &in.copyright, &in.webAddress, &in.email};
        *fields[i] = publisher_[i]->text();
    }
    return in;
}

void NewCollectionSettingsDialog::ok() {
    if (!fontsAvailable())
        return;
    try {
        const NewCollectionSettings in = enteredSettings();
        g_.gFontLautschrift = in.fontLautschrift;
        g_.gFontVon = in.fontVon;
        g_.gFontNach = in.fontNach;
        g_.gFontBemerkung = in.fontBemerkung;
        std::unique_ptr<jet::Database> res = jet::Database::open(g_.gResDBPath, jet::OpenMode::ReadOnly);
        if (!g_.gDB)
            throw jet::JetError(jet::ErrorCode::CannotOpen, QStringLiteral("No collection is open"));
        const NewCollectionEnvironment env{g_.gProjektTyp,
                                           g_.gBlog,
                                           g_.gMediaFolder,
                                           g_.gAppPath,
                                           g_.gLabelTxt[L::FirstSortOrderName],
                                           QDateTime::currentDateTime()};
        writeNewCollectionSettings(*g_.gDB, *res, in, env);
        g_.gRightToLeftTo = in.targetRightToLeft;
        g_.gNewDBDescription = in.term;
        g_.gShownWortID1 = 1;
        accept();
    } catch (const jet::JetError& e) {
        ui_.logError(e, QString::fromLatin1(Source));
    }
}

void NewCollectionSettingsDialog::cancel() {
    g_.gAntwort = ui_.message(g_.gDialogTxt[D::CancelNewCollection], shell::MsgButtons::YesNo,
                              shell::MsgIcon::Question, g_.gLabelTxt[L::ProgramName]);
    if (g_.gAntwort != shell::MsgAnswer::Yes)
        return;
    if (discard_ && !discard_())
        return;
    g_.gNewDBDescription.clear();
    reject();
}

void NewCollectionSettingsDialog::addLanguage() {
    const QString name =
        QInputDialog::getText(this, g_.gLabelTxt[L::ProgramName], g_.gLabelTxt[L::NewLanguagePrompt]);
    if (name.isEmpty())
        return;
    try {
        std::unique_ptr<jet::Database> res = jet::Database::open(g_.gResDBPath, jet::OpenMode::ReadWrite);
        jet::Recordset rs = res->openRecordset(languageTable(), jet::RecordsetType::Dynaset);
        rs.addNew();
        rs.setValue(QStringLiteral("Sprache"), name);
        rs.update();
    } catch (const jet::JetError& e) {
        ui_.logError(e, QString::fromLatin1(Source));
        return;
    }
    fillLanguageGrids(true);
}

} // namespace lexo::database
