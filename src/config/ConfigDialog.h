#pragma once

#include "ConfigDialogEnv.h"
#include "ElementFonts.h"
#include "LanguageList.h"

#include <QDialog>
#include <QStringList>

#include <array>
#include <memory>
#include <vector>

class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QTableView;

namespace lexo::jet {
class Database;
}

namespace lexo::shell {
struct Shared;
}

namespace lexo::config {

class TableGridModel;
struct LoadedSettings;
struct SettingsForm;

// frmConfig: the settings of the open collection on fourteen tabs. It is loaded hidden when a
// collection is opened, which sets the shared mirrors of the settings, and then shown modally
// by the menu, the toolbar and the standard-report window. OK saves and hides it, Cancel hides
// it; it lives until the next collection is loaded into it.
class ConfigDialog : public QDialog {
    Q_OBJECT
public:
    static constexpr const char* Source = "frmConfig";

    ConfigDialog(shell::Shared& g, ConfigDialogEnv env, QWidget* parent = nullptr);
    ~ConfigDialog() override;

    // The load on the open collection (gDB); failures are logged and the load ends there.
    void load();
    // The collection the dialog was loaded on, to tell a stale dialog from a current one.
    const jet::Database* database() const { return db_; }
    const QString& loadedPath() const { return loadedPath_; }
    // The activation: kind-dependent controls, font labels, sort order, print fonts.
    void activate();
    // Shows the loaded dialog modally.
    int showModal();

    void save();   // Command1
    void cancel(); // Command2

protected:
    void showEvent(QShowEvent* event) override;
    void reject() override { cancel(); }
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Building (ConfigDialogPages.cpp).
    void buildPages();
    QWidget* buildLanguagePage();
    QWidget* buildSoundPage();
    QWidget* buildTextsPage();
    QWidget* buildLetterPage();
    QWidget* buildPronunciationPage();
    QWidget* buildPrintTextPage();
    QWidget* buildHtmlPage();
    QWidget* buildPrintFontPage();
    QWidget* buildXmlPage();
    QWidget* buildSeparatorPage();
    QWidget* buildGeneralPage();
    QWidget* buildPublisherPage();
    QWidget* buildReportPage();
    QWidget* buildArticlePage();
    void connectControls();

    // Loading (ConfigDialogLoad.cpp).
    void setCaptions();
    void fillFontLists();
    void bindGrids();
    void bindResourceGrids();
    void readAuthor();
    void applyLoaded(const LoadedSettings& loaded);
    void selectLanguages(const QString& source, const QString& target);
    void fillLanguageGrids();
    void showFontLabels();
    void setFontLabel(int list, const QString& font);
    void selectStoredSortOrder();

    // Saving (ConfigDialogSave.cpp).
    SettingsForm form() const;
    void refuseDate();
    void afterSave();

    // Commands and rules (ConfigDialogCommands.cpp).
    void changePrintFont(int element);
    void defaultPrintFonts();
    void showPrintFonts();
    void addLanguageRow();
    void addArticleRow();
    void pickFile(QLineEdit* box, const QString& filter);
    void copyReportGeometry();
    void changeDataFolder();
    void openReportElement(int index);
    void pictureAsUrlClicked(int index);
    void tabChanged(int index);
    void pronunciationFontChosen();
    void layoutLetterGrid();
    void boxChanged(QLineEdit* box);

    QString label(int position) const;
    QString dialogText(int position) const;
    std::int32_t message(int dialogTextPosition, shell::MsgButtons buttons, shell::MsgIcon icon);
    void logError(const std::exception& e) const;
    bool isLinkCollection() const;
    void setLinkElementsHidden();

    shell::Shared& g_;
    ConfigDialogEnv env_;
    jet::Database* db_ = nullptr;
    QString loadedPath_;
    std::unique_ptr<jet::Database> resourceDb_;
    bool formLoading_ = false;
    QString savedFontLautschrift_;
    QString keptDate_; // the report date last loaded or saved, eight digits
    std::array<QString, 4> author_;
    PrintFontSet printFonts_{};
    std::vector<LanguageRow> languages_;
    QStringList sortNames_;

    QTabWidget* tabs_ = nullptr; // SSTab1
    QListWidget* grid1_ = nullptr;
    QListWidget* grid2_ = nullptr;
    std::array<QListWidget*, 3> fontLists_{}; // List4, List5, List6
    QListWidget* list2_ = nullptr;            // sort orders
    QListWidget* list3_ = nullptr;            // pronunciation fonts
    QLabel* label7_ = nullptr;
    QLabel* label24_ = nullptr;
    QLineEdit* textBox1_ = nullptr;
    QLineEdit* textBox2_ = nullptr;
    QLineEdit* textBox3_ = nullptr;
    QLineEdit* text10_ = nullptr;
    QLineEdit* text11_ = nullptr;
    std::array<QLineEdit*, 4> text8_{};
    std::array<QPushButton*, database::kPrintFontElementCount> command8_{};
    std::array<QLabel*, database::kPrintFontElementCount> label15_{};
    std::array<QPushButton*, 13> command10_{};
    QTableView* dataGrid1_ = nullptr;
    QTableView* dataGrid2_ = nullptr;
    QTableView* dbGrid5_ = nullptr;
    std::array<QTableView*, 3> textGrids_{}; // DBGrid1..3
    TableGridModel* letters_ = nullptr;
    TableGridModel* articles_ = nullptr;
};

} // namespace lexo::config
