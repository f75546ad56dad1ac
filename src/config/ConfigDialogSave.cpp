#include "ConfigDialog.h"

#include "SettingsSave.h"
#include "SettingsTable.h"

#include "shell/Shared.h"
#include "shell/UITexts.h"
#include "shell/window/CollectionHeader.h"

#include "jet/Database.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableView>

namespace lexo::config {

namespace {

constexpr int kDateRefused = 153;
constexpr int kReportTab = 12;

QString currentText(const QListWidget* list) {
    const QListWidgetItem* item = list->currentItem();
    return item && item->isSelected() ? item->text() : QString();
}

// A picked language: the grid's current row when it is selected.
std::optional<QString> pickedLanguage(const QListWidget* grid) {
    const QListWidgetItem* item = grid->currentItem();
    if (!item || !item->isSelected())
        return std::nullopt;
    return item->text().trimmed();
}

} // namespace

SettingsForm ConfigDialog::form() const {
    SettingsForm f;
    f.control = [this](const QString& name) -> QVariant {
        QWidget* w = findChild<QWidget*>(name);
        if (auto* option = qobject_cast<QRadioButton*>(w))
            return option->isChecked();
        if (auto* check = qobject_cast<QCheckBox*>(w))
            return check->checkState() != Qt::Unchecked;
        if (auto* box = qobject_cast<QLineEdit*>(w))
            return box->text();
        return {};
    };
    f.reportDate = text10_->text();
    f.sourceLanguage = pickedLanguage(grid1_);
    f.targetLanguage = pickedLanguage(grid2_);
    f.sortOrderName = currentText(list2_);
    f.pronunciationFont = label7_->text();
    f.fontVon = currentText(fontLists_[0]);
    f.fontNach = currentText(fontLists_[1]);
    f.fontBemerkung = currentText(fontLists_[2]);
    f.phoneticCharacters = textBox3_->text();
    f.ignoreAtSort = textBox1_->text();
    for (std::size_t i = 0; i < text8_.size(); ++i)
        f.author[i] = text8_[i]->text();
    f.printFonts = printFonts_;
    return f;
}

void ConfigDialog::save() {
    if (!db_)
        return;
    try {
        // A letter cell being edited was written when the focus left it for the OK button.
        if (text10_->text().isEmpty())
            text10_->setText(keptDate_);
        const SettingsForm f = form();
        if (saveSettings(*db_, g_, f, keptDate_) == SaveOutcome::DateRefused) {
            refuseDate();
            return;
        }
        for (std::size_t i = 0; i < text8_.size(); ++i)
            author_[i] = text8_[i]->text();
        if (findChild<QLineEdit*>(QStringLiteral("Text3"))->text().trimmed().isEmpty())
            findChild<QLineEdit*>(QStringLiteral("Text3"))->setText(QStringLiteral("7"));
        for (QWidget* w : {static_cast<QWidget*>(textBox1_), static_cast<QWidget*>(textBox2_),
                           static_cast<QWidget*>(dataGrid2_)})
            w->setFont(QFont(g_.gFontVon.toString()));
        afterSave();
    } catch (const std::exception& e) {
        logError(e);
    }
}

void ConfigDialog::refuseDate() {
    message(kDateRefused, shell::MsgButtons::Ok, shell::MsgIcon::Exclamation);
    tabs_->setCurrentIndex(kReportTab);
    text10_->setFocus();
}

// What follows a stored configuration: the sort locale, the print texts, the filter and the
// header; then the dialog hides.
void ConfigDialog::afterSave() {
    const QString stored = currentText(list2_).trimmed();
    if (const auto locale = shell::window::sortLocaleForName(stored, g_.gLabelTxt))
        g_.gDBLocale = *locale;
    shell::LoadPrintTexts();
    if (env_.resetFilter)
        env_.resetFilter();
    if (env_.showDBHeader)
        env_.showDBHeader();
    done(QDialog::Accepted);
}

void ConfigDialog::cancel() {
    try {
        g_.gFontLautschrift = savedFontLautschrift_;
        if (env_.showDBHeader)
            env_.showDBHeader();
    } catch (const std::exception& e) {
        logError(e);
    }
    done(QDialog::Rejected);
}

} // namespace lexo::config
