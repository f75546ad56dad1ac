#include "FrameState.h"

#include "MenuTable.h"

#include "shell/SharedCodes.h"

#include <algorithm>
#include <array>
#include <stdexcept>

namespace lexo::shell::window {

namespace {

// The toolbar buttons that stay when the last word list closes.
constexpr std::array<int, 5> kLastingButtons = {0, 1, 3, 6, 7};

// The menus hidden while no collection is open, and the file commands disabled then.
constexpr std::array<const char*, 11> kCollectionMenus = {
    "mnuSearch",     "mnuReport", "mnuExtras", "mnuWindow",  "mnuViews",       "mnuChoice",
    "mnuBearbeiten", "mnuEntry",  "mnuRules",  "mnuHistory", "mnuProductivity"};
// Commands that change the open collection, off while it is open read-only, so that none of
// them takes the user's typing only to refuse it at the end.
constexpr std::array<const char*, 10> kWritingCommands = {
    "mnuCompactCurrentDB", "mnuEditableViews", "mnuServicesOverview", "mnuServicePrograms",
    "mnuLexomantConfig",   "mnuRuleAssistant", "mnuEditRules",        "mnuCopyRules",
    "mnuDeleteRules",      "mnuNewEntry"};

constexpr std::array<const char*, 12> kCollectionFileItems = {"mnuCompactCurrentDB",
                                                              "mnuImport",
                                                              "mnuExport",
                                                              "mnuImportPictureFiles",
                                                              "mnuImportFullText",
                                                              "mnuExportURL",
                                                              "mnuKopieren",
                                                              "mnuBackup",
                                                              "mnuCopyDB",
                                                              "mnuSaveFilter",
                                                              "mnuInverseTranslation",
                                                              "mnuClose"};

bool listed(const auto& names, const char* name) {
    return std::any_of(names.begin(), names.end(), [name](const char* n) { return qstrcmp(n, name) == 0; });
}

} // namespace

FrameState::FrameState() {
    for (const MenuItemDef& def : mainMenuItems())
        items_[QString::fromLatin1(def.name)] =
            ItemState{(def.state & Hidden) == 0, (def.state & Disabled) == 0};
    controls_[FrameControl::TopBar] = true;
    for (FrameControl c : {FrameControl::NewWindowButton, FrameControl::ToolbarFrame,
                           FrameControl::Description, FrameControl::SourceLanguage,
                           FrameControl::TargetLanguage, FrameControl::SourceFlag, FrameControl::TargetFlag})
        controls_[c] = false;
    buttonsEnabled_.fill(true);
}

FrameState::ItemState& FrameState::item(const QString& name) {
    // A name the menu table lacks is a misspelt rule: it would leave the real item as it was.
    const auto it = items_.find(name);
    if (it == items_.end())
        throw std::invalid_argument("no menu item " + name.toStdString());
    return it->second;
}

const FrameState::ItemState* FrameState::find(const QString& name) const {
    const auto it = items_.find(name);
    return it == items_.end() ? nullptr : &it->second;
}

bool FrameState::isVisible(const QString& name) const {
    const ItemState* s = find(name);
    return s && s->visible;
}

bool FrameState::isEnabled(const QString& name) const {
    const ItemState* s = find(name);
    return s && s->enabled;
}

void FrameState::setVisible(const QString& name, bool visible) {
    item(name).visible = visible;
}
void FrameState::setEnabled(const QString& name, bool enabled) {
    item(name).enabled = enabled;
}

bool FrameState::isShown(FrameControl control) const {
    const auto it = controls_.find(control);
    return it != controls_.end() && it->second;
}

void FrameState::setShown(FrameControl control, bool shown) {
    controls_[control] = shown;
}

bool FrameState::isButtonShown(int index) const {
    return index >= 0 && index < ToolbarButtonCount && buttons_[static_cast<size_t>(index)];
}

void FrameState::setButtonShown(int index, bool shown) {
    if (index >= 0 && index < ToolbarButtonCount)
        buttons_[static_cast<size_t>(index)] = shown;
}

bool FrameState::isButtonEnabled(int index) const {
    return index >= 0 && index < ToolbarButtonCount && buttonsEnabled_[static_cast<size_t>(index)];
}

void FrameState::setButtonEnabled(int index, bool enabled) {
    if (index >= 0 && index < ToolbarButtonCount)
        buttonsEnabled_[static_cast<size_t>(index)] = enabled;
}

void FrameState::show(std::initializer_list<const char*> names, bool visible) {
    for (const char* n : names)
        setVisible(QString::fromLatin1(n), visible);
}

void FrameState::enable(std::initializer_list<const char*> names, bool enabled) {
    for (const char* n : names)
        setEnabled(QString::fromLatin1(n), enabled);
}

void FrameState::applyWindowLoad() {
    show({"mnuMultiOpen"}, false);
}

void FrameState::showDataMenus() {
    show(
        {"mnuBearbeiten", "mnuEntry", "mnuWindow", "mnuHistory", "mnuProductivity", "mnuChoice", "mnuSearch"},
        true);
}

void FrameState::hideDataMenus() {
    for (int i = 0; i < ToolbarButtonCount; ++i)
        if (std::find(kLastingButtons.begin(), kLastingButtons.end(), i) == kLastingButtons.end())
            setButtonShown(i, false);
    show(
        {"mnuBearbeiten", "mnuEntry", "mnuHistory", "mnuChoice", "mnuSearch", "mnuProductivity", "mnuWindow"},
        false);
}

void FrameState::showWordListToolbar() {
    setShown(FrameControl::NewWindowButton, true);
    for (int i = 0; i < ToolbarButtonCount; ++i)
        setButtonShown(i, true);
    setShown(FrameControl::Description, true);
    setShown(FrameControl::ToolbarFrame, true);
}

bool FrameState::needsCollection(const QString& item) {
    const QByteArray name = item.toLatin1();
    for (const MenuItemDef* def = findMenuItem(name.constData()); def;
         def = def->parent ? findMenuItem(def->parent) : nullptr)
        if (listed(kCollectionMenus, def->name) || listed(kCollectionFileItems, def->name))
            return true;
    return false;
}

void FrameState::resetForClosedCollection() {
    for (const char* name : kCollectionFileItems)
        setEnabled(QString::fromLatin1(name), false);
    setShown(FrameControl::TopBar, false);
    for (const char* name : kCollectionMenus)
        setVisible(QString::fromLatin1(name), false);
    setShown(FrameControl::NewWindowButton, false);
    setShown(FrameControl::ToolbarFrame, false);
    for (FrameControl c : {FrameControl::Description, FrameControl::TargetLanguage,
                           FrameControl::SourceLanguage, FrameControl::SourceFlag, FrameControl::TargetFlag})
        setShown(c, false);
}

void FrameState::applyCollectionMenus(std::int16_t kind, std::int16_t openDbCount) {
    enable({"mnuMultiOpen"}, openDbCount != 0);
    // On again after a collection that was open read-only.
    for (const char* name : kWritingCommands)
        setEnabled(QString::fromLatin1(name), true);
    enable({"mnuCompactCurrentDB"}, true);
    setShown(FrameControl::TopBar, true);
    enable({"mnuImport", "mnuExport", "mnuImportPictureFiles", "mnuImportFullText", "mnuExportURL"}, true);
    show({"mnuSearch", "mnuReport", "mnuExtras"}, true);
    enable({"mnuBackup", "mnuCopyDB", "mnuSaveFilter", "mnuInverseTranslation", "mnuClose"}, true);
    show({"mnuViews", "mnuChoice", "mnuEntry", "mnuRules", "mnuHistory", "mnuProductivity"}, true);

    const bool dictionary = kind == DictionaryKind::Dictionary;
    if (!dictionary && kind != DictionaryKind::LinkCollection)
        return;
    show({"mnuRules", "mnuWordTrainer", "mnuSep13", "mnuInverseTranslation", "mnuSep5", "mnuViewGeneral",
          "mnuViewEntriesMeanings", "mnuViewEntriesWithoutMeanings", "mnuViewMeaningsAttributes",
          "mnuViewMeaningsSubjects", "mnuExport"},
         dictionary);
    show({"mnuViewEntryURL", "mnuExportURL"}, !dictionary);
    show({"mnuSep12"}, false);
    show({"mnuEditableViews", "mnuNonEditableViews", "mnuPrintToFile", "mnuPrintToHTML", "mnuPrintToXML",
          "mnuPrintToRSS"},
         true);
    if (dictionary)
        show({"mnuSep7", "mnuReport", "mnuImportPictureFiles", "mnuImportFullText"}, true);
}

void FrameState::applyReadOnlyCollection() {
    enable({"mnuImport", "mnuImportPictureFiles", "mnuImportFullText", "mnuImportEarlierLexomant"}, false);
    for (const char* name : kWritingCommands)
        setEnabled(QString::fromLatin1(name), false);
}

void FrameState::applyEntrySelection(EntrySelection selection, bool hasPicture) {
    const bool any = selection != EntrySelection::None;
    const bool main = selection == EntrySelection::MainEntry;
    for (int i = 8; i <= 11; ++i)
        setButtonEnabled(i, any);
    enable({"mnuEditEntry", "mnuDeleteEntry", "mnuRelinkEntry"}, any);
    // A sub-entry has no level below it and is not printed on its own.
    setButtonEnabled(8, main);
    enable({"mnuNewSubEntry"}, main);
    if (!any)
        return;
    enable({"mnuPrintSingleEntry", "mnuPopUpAdd", "mnuPopUpPrintEntry"}, main);
    show({"mnuPopUpAdd", "mnuPopUpPrintEntry"}, true);
    enable({"mnuKopieren"}, true);
    enable({"mnuCopyPicture"}, hasPicture);
}

} // namespace lexo::shell::window
