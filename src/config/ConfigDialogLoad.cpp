#include "ConfigDialog.h"

#include "ElementFonts.h"
#include "SettingsLoad.h"
#include "SortOrderList.h"
#include "TableGridModel.h"

#include "shell/CenterForm.h"
#include "shell/EveryTabShown.h"
#include "shell/Shared.h"

#include "jet/Database.h"
#include "jet/Recordset.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QFontDatabase>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableView>

namespace lexo::config {

namespace {

enum class TextKind { Label, Menu };

struct Caption {
    const char* control;
    int text;
    TextKind kind = TextKind::Label;
};

// The captions the load gives the controls.
const Caption kCaptions[] = {
    {"Label23", 785},    {"Label27", 787},    {"Label12", 504},    {"Check3(0)", 501},  {"Check3(1)", 502},
    {"Check3(3)", 507},  {"Check3(4)", 509},  {"Check3(5)", 555},  {"Label2", 88},      {"Label3", 89},
    {"Label5", 264},     {"Label13", 506},    {"Label14", 510},    {"Label16", 548},    {"Label17", 560},
    {"Label18", 561},    {"Command9", 511},   {"Frame1", 91},      {"Command1", 92},    {"Command2", 54},
    {"Command4", 273},   {"Command5", 128},   {"Check1", 93},      {"Check2", 365},     {"Check4", 562},
    {"Check5", 574},     {"khz11", 94},       {"khz22", 95},       {"khz44", 96},       {"bit8", 97},
    {"bit16", 98},       {"one", 99},         {"two", 100},        {"Command3", 103},   {"Option1", 104},
    {"Option2", 105},    {"Option3(0)", 564}, {"Option3(1)", 565}, {"Frame5", 297},     {"Frame6", 441},
    {"Frame13", 563},    {"Frame17", 639},    {"Command6", 505},   {"Command7", 511},   {"Command11", 415},
    {"Command12", 415},  {"Label6", 298},     {"Label8", 301},     {"Label9", 305},     {"Label20", 596},
    {"Label19(0)", 592}, {"Label19(1)", 593}, {"Label19(2)", 594}, {"Label19(3)", 595}, {"Check6", 601},
    {"Label21", 603},    {"Label22", 650},    {"Frame8", 608},     {"Frame16", 609},    {"Option4(0)", 610},
    {"Option4(1)", 611}, {"Option4(2)", 503}, {"Check7", 653},     {"Check8", 653},     {"Label4", 425},
    {"Label25", 670},    {"Frame20", 798},    {"SSCommand1", 799},
};

// Tab captions, tabs 0 to 13; tab 10 takes a menu text.
const Caption kTabCaptions[] = {{"", 87},
                                {"", 86},
                                {"", 87},
                                {"", 254},
                                {"", 300},
                                {"", 440},
                                {"", 500},
                                {"", 538},
                                {"", 547},
                                {"", 559},
                                {"", 120, TextKind::Menu},
                                {"", 591},
                                {"", 446},
                                {"", 784}};

// Print-font and report-element buttons share their captions; the report has three more.
constexpr int kElementCaptions[] = {465, 20, 152, 153, 167, 188, 21, 487, 384, 165, 334, 170, 171};

void setCaption(QWidget* w, const QString& text) {
    if (auto* l = qobject_cast<QLabel*>(w))
        l->setText(text);
    else if (auto* b = qobject_cast<QAbstractButton*>(w))
        b->setText(text);
    else if (auto* g = qobject_cast<QGroupBox*>(w))
        g->setTitle(text);
}

// An option button of an exclusive group can only be cleared with the group's rule off.
void setOption(QRadioButton* button, bool on) {
    if (on) {
        button->setChecked(true);
        return;
    }
    button->setAutoExclusive(false);
    button->setChecked(false);
    button->setAutoExclusive(true);
}

constexpr const char* kLanguageIndent = "          "; // ten blanks before a language's name

} // namespace

void ConfigDialog::load() {
    formLoading_ = false;
    try {
        db_ = g_.gDB.get();
        loadedPath_ = g_.gDBPath;
        if (!db_)
            throw jet::JetError(jet::ErrorCode::CannotOpen, QStringLiteral("No collection is open."));
        shell::CenterForm(*this);
        setWindowTitle(label(1) + QStringLiteral(": ") + label(84));
        tabs_->setCurrentIndex(10);
        formLoading_ = true;
        setCaptions();
        shell::showEveryTab(*tabs_, *this);
        fillFontLists();
        bindGrids();
        try {
            printFonts_ = readPrintFonts(*db_);
        } catch (const jet::JetError& e) {
            // Without a print-font row the records stay empty; the defaults button makes one.
            if (e.code() != jet::ErrorCode::NoCurrentRecord)
                throw;
        }
        readAuthor();
        fillLanguageGrids();
        sortNames_ = sortOrderNames(g_.gLabelTxt);
        list2_->clear();
        list2_->addItems(sortNames_);
        applyLoaded(loadSettings(*db_, g_));
        formLoading_ = false;
        textBox3_->setFont(QFont(g_.gFontLautschrift.toString(), 12));
        textBox3_->setStyleSheet(QStringLiteral("color: rgb(0, 0, 255);"));
        label24_->setText(g_.gFontLautschrift.toString() + QLatin1Char(':'));
        text11_->setText(g_.gAppDataPath);
    } catch (const std::exception& e) {
        logError(e);
    }
}

void ConfigDialog::setCaptions() {
    for (std::size_t i = 0; i < std::size(kTabCaptions); ++i) {
        const Caption& c = kTabCaptions[i];
        tabs_->setTabText(int(i), c.kind == TextKind::Menu ? g_.gMenuTxt[c.text] : label(c.text));
    }
    for (const Caption& c : kCaptions)
        if (QWidget* w = findChild<QWidget*>(QLatin1String(c.control)))
            setCaption(w, label(c.text));
    for (std::size_t i = 0; i < command10_.size(); ++i)
        command10_[i]->setText(label(kElementCaptions[i]));
    for (std::size_t i = 0; i < command8_.size(); ++i)
        command8_[i]->setText(label(kElementCaptions[i]));
    findChild<QLabel*>(QStringLiteral("Label1"))->setText(label(g_.gSoundDevice ? 101 : 102));
    findChild<QGroupBox*>(QStringLiteral("Frame4"))->setTitle(label(1) + label(106));
    findChild<QGroupBox*>(QStringLiteral("Frame15"))->setTitle(label(600) + QLatin1Char(':'));
    // The interface language is kept with the collection but not offered.
    findChild<QRadioButton*>(QStringLiteral("Option1"))->hide();
    findChild<QRadioButton*>(QStringLiteral("Option2"))->hide();
}

void ConfigDialog::fillFontLists() {
    const QStringList families = QFontDatabase::families();
    for (QListWidget* list : fontLists_) {
        list->clear();
        list->addItems(families);
    }
}

void ConfigDialog::bindGrids() {
    letters_ = new TableGridModel(*db_, QStringLiteral("Buchstaben"), QStringLiteral("ID_Buchstabe"),
                                  {QStringLiteral("Filterbuchstabe1"), QStringLiteral("Filterbuchstabe2"),
                                   QStringLiteral("Filterbuchstabe3"), QStringLiteral("Filterbuchstabe4"),
                                   QStringLiteral("Filterbuchstabe5"), QStringLiteral("Filterbuchstabe6")},
                                  GridEditing::Editable, this);
    dataGrid1_->setModel(letters_);
    articles_ = new TableGridModel(*db_, QStringLiteral("WArtikel"), QStringLiteral("ID_Artikel"),
                                   {QStringLiteral("Artikel")}, GridEditing::Editable, this);
    articles_->setHeaders({QString(), label(786)});
    dataGrid2_->setModel(articles_);
    dataGrid2_->hideColumn(0);
    for (TableGridModel* m : {letters_, articles_})
        m->setErrorHandler([this](const std::exception& e) { logError(e); });
    layoutLetterGrid();
    textBox2_->setFont(QFont(g_.gFontVon.toString()));
    dataGrid2_->setFont(QFont(g_.gFontVon.toString()));

    // The text grids only show the resource database: a missing one is reported and the
    // collection's own settings still load.
    try {
        bindResourceGrids();
    } catch (const std::exception& e) {
        logError(e);
    }
}

void ConfigDialog::bindResourceGrids() {
    resourceDb_.reset();
    try {
        resourceDb_ = jet::Database::open(g_.gResDBPath, jet::OpenMode::ReadWrite);
    } catch (const jet::JetError&) {
        resourceDb_ = jet::Database::open(g_.gResDBPath, jet::OpenMode::ReadOnly);
    }
    const GridEditing printEditing =
        resourceDb_->isReadOnly() ? GridEditing::ReadOnly : GridEditing::Editable;
    auto* printTexts = new TableGridModel(*resourceDb_, QStringLiteral("PrintTxt"), QStringLiteral("ID"),
                                          {QStringLiteral("DrucktextDtsch")}, printEditing, this);
    printTexts->setErrorHandler([this](const std::exception& e) { logError(e); });
    dbGrid5_->setModel(printTexts);
    dbGrid5_->hideColumn(0);
    const char* textTables[] = {"LabelTxt", "MenuTxt", "DialogTxt"};
    for (std::size_t i = 0; i < textGrids_.size(); ++i) {
        auto* model =
            new TableGridModel(*resourceDb_, QLatin1String(textTables[i]), QStringLiteral("ID"),
                               {QStringLiteral("BeschriftungDtsch"), QStringLiteral("BeschriftungEngl")},
                               GridEditing::ReadOnly, this);
        model->setHeaders({QString(), label(104), label(105)});
        textGrids_[i]->setModel(model);
        textGrids_[i]->hideColumn(0);
    }
}

void ConfigDialog::layoutLetterGrid() {
    dataGrid1_->setFont(QFont(g_.gFontVon.toString()));
    findChild<QLabel*>(QStringLiteral("Label4"))->setText(label(425));
    if (!letters_)
        return;
    letters_->setHeaders({QString(), label(426), label(427), label(428), label(429), label(430), label(431)});
    dataGrid1_->hideColumn(0);
    const int width = dataGrid1_->viewport()->width() / 7;
    for (int c = 1; c <= 6; ++c)
        dataGrid1_->setColumnWidth(c, width);
}

void ConfigDialog::readAuthor() {
    for (QLineEdit* box : text8_)
        box->clear();
    author_ = {};
    jet::Recordset rs = db_->openRecordset(QStringLiteral("Autor"), jet::RecordsetType::Snapshot);
    if (rs.eof())
        return;
    const char* fields[] = {"Autorname", "Copyright", "AutorWebURL", "AutorEMail"};
    for (std::size_t i = 0; i < author_.size(); ++i) {
        author_[i] = rs.value(QLatin1String(fields[i])).toString();
        text8_[i]->setText(author_[i]);
    }
}

void ConfigDialog::fillLanguageGrids() {
    languages_ = readLanguages(*db_, g_.gAppPath);
    QPixmap blank(grid1_->iconSize());
    blank.fill(Qt::transparent);
    const QIcon blankFlag(blank);
    for (QListWidget* grid : {grid1_, grid2_}) {
        grid->clear();
        for (const LanguageRow& row : languages_) {
            auto* item = new QListWidgetItem(QLatin1String(kLanguageIndent) + row.name, grid);
            // A language without a flag keeps the place of one, so the names stay in line.
            item->setIcon(row.flagPath.isEmpty() ? blankFlag : QIcon(row.flagPath));
        }
    }
}

void ConfigDialog::selectLanguages(const QString& source, const QString& target) {
    for (const auto& [grid, name] : {std::pair{grid1_, source}, std::pair{grid2_, target}}) {
        const int row = languageRow(languages_, name);
        grid->clearSelection();
        if (row >= 0)
            grid->setCurrentRow(row);
    }
}

void ConfigDialog::applyLoaded(const LoadedSettings& loaded) {
    textBox1_->setFont(QFont(g_.gFontVon.toString()));
    for (const auto& [name, value] : loaded.controls) {
        QWidget* w = findChild<QWidget*>(name);
        if (auto* option = qobject_cast<QRadioButton*>(w))
            setOption(option, value.toBool());
        else if (auto* check = qobject_cast<QCheckBox*>(w))
            check->setChecked(value.toBool());
        else if (auto* box = qobject_cast<QLineEdit*>(w))
            box->setText(value.toString());
    }
    auto* german = findChild<QRadioButton*>(QStringLiteral("Option1"));
    setOption(findChild<QRadioButton*>(QStringLiteral("Option2")), !german->isChecked());
    for (const char* name : {"Frame7", "Frame9", "Frame3"})
        findChild<QGroupBox*>(QLatin1String(name))->setEnabled(g_.gSoundDevice);
    selectLanguages(loaded.sourceLanguage, loaded.targetLanguage);
    if (loaded.phoneticCharacters)
        textBox3_->setText(*loaded.phoneticCharacters);
    keptDate_ = loaded.reportDate;
    text10_->setText(loaded.reportDate);
}

void ConfigDialog::activate() {
    if (!db_)
        return;
    try {
        findChild<QRadioButton*>(QStringLiteral("Option3(0)"))->hide();
        findChild<QRadioButton*>(QStringLiteral("Option3(1)"))->hide();
        tabs_->setTabVisible(2, false);
        findChild<QGroupBox*>(QStringLiteral("Frame15"))
            ->setVisible(g_.gProjektTyp != shell::DictionaryKind::Dictionary);
        if (isLinkCollection()) {
            for (int i : {1, 4, 5, 9, 11, 12})
                command10_[std::size_t(i)]->hide();
            tabs_->setTabVisible(4, false);
            for (const char* name : {"Label2", "Label3", "Grid1", "Grid2", "Check7", "Check8", "Label11",
                                     "List5", "Command5", "Check4"})
                findChild<QWidget*>(QLatin1String(name))->hide();
            auto* meaningsForEditing = findChild<QCheckBox*>(QStringLiteral("Check5"));
            meaningsForEditing->setChecked(false);
            meaningsForEditing->hide();
            setLinkElementsHidden();
        }
        showFontLabels();
        list3_->clear();
        if (auto* description = findChild<QLineEdit*>(QStringLiteral("Text2")))
            description->setFocus();
        selectStoredSortOrder();
        label7_->setText(g_.gFontLautschrift.toString());
        savedFontLautschrift_ = g_.gFontLautschrift.toString();
        list3_->addItems(QFontDatabase::families());
        label24_->setText(g_.gFontLautschrift.toString() + QLatin1Char(':'));
        showPrintFonts();
    } catch (const std::exception& e) {
        logError(e);
    }
}

void ConfigDialog::setFontLabel(int list, const QString& font) {
    static const char* const labels[] = {"Label10", "Label11", "Label26"};
    QString text;
    if (list == 0)
        text = label(g_.gProjektTyp == shell::DictionaryKind::Dictionary ? 337 : 724) + QStringLiteral(": ") +
               font;
    else if (list == 1)
        text = label(337) + QStringLiteral(": ") + font;
    else
        text = label(723) + QStringLiteral(":\n") + font;
    findChild<QLabel*>(QLatin1String(labels[list]))->setText(text);
}

void ConfigDialog::showFontLabels() {
    setFontLabel(0, g_.gFontVon.toString());
    setFontLabel(1, g_.gFontNach.toString());
    setFontLabel(2, g_.gFontBemerkung.toString());
}

void ConfigDialog::selectStoredSortOrder() {
    jet::Recordset rs = db_->openRecordset(QStringLiteral("Sprache"), jet::RecordsetType::Snapshot);
    if (rs.eof())
        throw jet::JetError(jet::ErrorCode::NoCurrentRecord,
                            QStringLiteral("The collection has no settings row."));
    const int row = sortOrderRow(sortNames_, rs.value(QStringLiteral("Sortierreihenfolge")).toString());
    if (row >= 0)
        list2_->setCurrentRow(row);
}

} // namespace lexo::config
