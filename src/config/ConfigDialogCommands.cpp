#include "ConfigDialog.h"

#include "ArticleList.h"
#include "ReportGeometry.h"
#include "TableGridModel.h"

#include "database/rows/PrintFonts.h"
#include "shell/IniSettings.h"
#include "shell/ProgramFolders.h"
#include "shell/Shared.h"
#include "shell/window/BusyCursor.h"

#include "jet/Database.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>

namespace lexo::config {

namespace {

namespace D {
constexpr int PicturesAsUrls = 122;
constexpr int GeometryCopied = 152;
constexpr int ChangeDataFolder = 217;
} // namespace D

constexpr int kLetterTab = 3;
constexpr int kLanguagePrompt = 310;
constexpr int kFolderTitle = 800;
constexpr int kLinkHiddenElements[] = {1, 4, 5, 9};

} // namespace

void ConfigDialog::showPrintFonts() {
    for (int i = 0; i < database::kPrintFontElementCount; ++i) {
        const PrintFontAttributes& f = printFonts_[std::size_t(i)];
        QLabel* l = label15_[std::size_t(i)];
        QPalette p = l->palette();
        p.setColor(QPalette::WindowText, colourFromText(f.color));
        l->setPalette(p);
        l->setText(printFontCaption(f, g_.gLabelTxt));
    }
}

void ConfigDialog::changePrintFont(int element) {
    if (!db_)
        return;
    try {
        // The font dialog starts from the stored name, not from a choice not yet saved.
        const QString preset = storedPrintFontName(*db_, element);
        const std::optional<ChosenFont> chosen = env_.chooseFont ? env_.chooseFont(preset) : std::nullopt;
        if (chosen)
            applyChosenFont(printFonts_[std::size_t(element)], *chosen);
        showPrintFonts();
    } catch (const std::exception& e) {
        logError(e);
    }
}

void ConfigDialog::defaultPrintFonts() {
    if (!db_)
        return;
    try {
        database::WriteDefaultPrintFonts(*db_,
                                         {g_.gFontVon.toString(), g_.gFontNach.toString(),
                                          g_.gFontBemerkung.toString(), g_.gFontLautschrift.toString()});
        printFonts_ = readPrintFonts(*db_);
        showPrintFonts();
    } catch (const std::exception& e) {
        logError(e);
    }
}

void ConfigDialog::addLanguageRow() {
    if (!db_ || !env_.askText)
        return;
    try {
        const std::optional<QString> name = env_.askText(label(kLanguagePrompt), label(1));
        if (!name || name->isEmpty())
            return;
        const std::optional<QString> source = grid1_->currentItem() && grid1_->currentItem()->isSelected()
                                                  ? std::optional(grid1_->currentItem()->text())
                                                  : std::nullopt;
        const std::optional<QString> target = grid2_->currentItem() && grid2_->currentItem()->isSelected()
                                                  ? std::optional(grid2_->currentItem()->text())
                                                  : std::nullopt;
        addLanguage(*db_, *name);
        fillLanguageGrids();
        // The picks made before stay picked, so the new row does not lose them.
        selectLanguages(source.value_or(QString()), target.value_or(QString()));
        if (!source)
            grid1_->clearSelection();
        if (!target)
            grid2_->clearSelection();
    } catch (const std::exception& e) {
        logError(e);
    }
}

void ConfigDialog::addArticleRow() {
    if (!db_)
        return;
    try {
        if (!addArticle(*db_, textBox2_->text()))
            return;
        textBox2_->clear();
        textBox2_->setFocus();
        articles_->reload();
        dataGrid2_->hideColumn(0);
        dataGrid2_->setFont(QFont(g_.gFontVon.toString()));
    } catch (const std::exception& e) {
        logError(e);
    }
}

void ConfigDialog::pickFile(QLineEdit* box, const QString& filter) {
    try {
        const QString chosen = env_.chooseFile ? env_.chooseFile(filter) : QString();
        if (!chosen.isEmpty())
            box->setText(chosen);
    } catch (const std::exception& e) {
        logError(e);
    }
}

void ConfigDialog::copyReportGeometry() {
    if (!db_ || !resourceDb_)
        return;
    try {
        if (env_.setStatusText)
            env_.setStatusText(QString());
        {
            shell::BusyCursor busy;
            copyStandardReportGeometry(*db_, *resourceDb_);
        }
        if (env_.setStatusText)
            env_.setStatusText(QString());
        message(D::GeometryCopied, shell::MsgButtons::Ok, shell::MsgIcon::Exclamation);
    } catch (const std::exception& e) {
        logError(e);
    }
}

void ConfigDialog::changeDataFolder() {
    try {
        if (message(D::ChangeDataFolder, shell::MsgButtons::YesNo, shell::MsgIcon::Question) !=
            shell::MsgAnswer::Yes)
            return;
        const QString folder =
            env_.chooseFolder ? env_.chooseFolder(label(kFolderTitle), g_.gAppDataPath) : QString();
        if (folder.isEmpty())
            return;
        QString why;
        const QString ini = g_.gAppConfigPath + QLatin1Char('/') + QLatin1String(shell::IniFileName);
        if (!shell::WriteIniValue(QStringLiteral("AppDataPath"), QStringLiteral("AppDataPath"), folder, ini,
                                  &why))
            throw jet::JetError(jet::ErrorCode::CannotOpen, why);
        text11_->setText(folder);
        g_.gAppDataPath = folder;
    } catch (const std::exception& e) {
        logError(e);
    }
}

void ConfigDialog::openReportElement(int index) {
    g_.gActionCode = static_cast<std::int16_t>(index);
    if (env_.reportAttributes)
        env_.reportAttributes();
    activate();
}

void ConfigDialog::pictureAsUrlClicked(int index) {
    if (index == 0 && !formLoading_)
        message(D::PicturesAsUrls, shell::MsgButtons::Ok, shell::MsgIcon::Exclamation);
}

void ConfigDialog::setLinkElementsHidden() {
    for (int i : kLinkHiddenElements) {
        command8_[std::size_t(i)]->hide();
        label15_[std::size_t(i)]->hide();
    }
}

void ConfigDialog::tabChanged(int index) {
    if (isLinkCollection())
        setLinkElementsHidden();
    if (index == kLetterTab)
        layoutLetterGrid();
}

void ConfigDialog::pronunciationFontChosen() {
    const QListWidgetItem* item = list3_->currentItem();
    if (!item)
        return;
    g_.gFontLautschrift = item->text();
    label7_->setText(item->text());
    label24_->setText(item->text() + QLatin1Char(':'));
    textBox3_->setFont(QFont(item->text(), 12));
}

void ConfigDialog::boxChanged(QLineEdit* box) {
    const QString name = box->objectName();
    const QString text = box->text();
    if (name == QLatin1String("Text1"))
        g_.gNewIconPath = text;
    else if (name == QLatin1String("Text3")) {
        // An emptied box, or a pasted text that is no number, keeps the last number.
        bool number = false;
        const int days = text.toInt(&number);
        if (number)
            g_.gNewNumberOfDays = static_cast<std::int16_t>(days);
    } else if (name == QLatin1String("Text4"))
        g_.gStyleSheetPath = text;
    else if (name == QLatin1String("Text5"))
        g_.gXMLStyleSheetPath = text;
    else if (name == QLatin1String("Text6"))
        g_.gSteuerzeichenFeld = text.isEmpty() ? QChar(u' ') : text.front();
    else if (name == QLatin1String("Text7"))
        g_.gSteuerzeichenSatz = text.isEmpty() ? QChar(u' ') : text.front();
}

} // namespace lexo::config
