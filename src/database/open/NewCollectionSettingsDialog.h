#pragma once

#include "OpenCollectionHost.h"
#include "database/rows/CollectionSettingsRow.h"

#include <QDialog>

#include <functional>

class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTabWidget;

namespace lexo::shell {
struct Shared;
}

namespace lexo::database {

// firstent: the settings of a new collection, shown once right after its file was made. OK
// writes the settings row and its companions and hands the first term back in
// gNewDBDescription; Cancel, confirmed, has the new collection discarded.
class NewCollectionSettingsDialog : public QDialog {
    Q_OBJECT
public:
    static constexpr const char* Source = "firstent";

    NewCollectionSettingsDialog(shell::Shared& shared, CollectionPrompts& prompts,
                                std::function<bool()> discard, QWidget* parent = nullptr);

    void ok();
    void cancel();
    void addLanguage();

    QLineEdit* termBox() const { return term_; }
    QListWidget* sourceLanguages() const { return sourceGrid_; }
    QListWidget* targetLanguages() const { return targetGrid_; }
    QListWidget* fontList(int index) const { return fontLists_[index]; }
    QLineEdit* publisherBox(int index) const { return publisher_[index]; }
    QPushButton* okButton() const { return ok_; }

private:
    void buildFirstPage(QWidget* page);
    void buildSecondPage(QWidget* page);
    void fillLanguageGrids(bool selectLast);
    void fillFontLists();
    void fontChosen(int list);
    QString fontLabelPrefix(int list) const;
    bool fontsAvailable();
    NewCollectionSettings enteredSettings();
    QString languageTable() const;

    shell::Shared& g_;
    CollectionPrompts& ui_;
    std::function<bool()> discard_;
    bool dictionary_ = true;
    QTabWidget* tabs_ = nullptr;
    QLabel* prompt_ = nullptr;
    QLineEdit* term_ = nullptr;
    QLineEdit* description_ = nullptr;
    QListWidget* sourceGrid_ = nullptr;
    QListWidget* targetGrid_ = nullptr;
    QCheckBox* rightToLeft_[2] = {};
    QListWidget* fontLists_[3] = {};
    QLabel* fontLabels_[3] = {};
    QString fonts_[3];
    QLineEdit* publisher_[4] = {};
    QPushButton* ok_ = nullptr;
};

} // namespace lexo::database
