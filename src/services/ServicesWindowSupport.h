#pragma once

#include <QString>
#include <QVariant>

class QDialog;
class QPushButton;
class QWidget;

namespace lexo::shell {
struct Shared;
struct ChooserSetup;
} // namespace lexo::shell

namespace lexo::services {

// Small helpers the tool windows of the overview share.

// A yes/no question titled with the program's name; true for Yes.
bool hubAskYesNo(const shell::Shared& g, const QString& text, QWidget* parent);
// An OK message with an icon of information (true) or exclamation (false).
void hubTellInformation(const shell::Shared& g, const QString& text, QWidget* parent);
void hubTellExclamation(const shell::Shared& g, const QString& text, QWidget* parent);
// The chooser of the removal and deletion windows.
shell::ChooserSetup hubChooserSetup();
// Gives a widget the font family held in one of the collection's font settings.
void hubApplyFontName(QWidget& widget, const QVariant& fontName);
// ShowHelpTopic under the window's error trap.
void hubShowHelp(const QString& topic, const QString& windowName);

// The set-up every tool window shares: its name, not modal, and centred once, when first shown
// (later shows keep where the user moved it).
void hubSetUpWindow(QDialog& window, const QString& windowName);
// A Help button that opens the topic under the window's error trap, and a Close button that
// closes the window; both in the window's texts, named as given.
QPushButton* hubHelpButton(QDialog& window, const shell::Shared& g, const QString& objectName,
                           const QString& topic);
QPushButton* hubCloseButton(QDialog& window, const shell::Shared& g, const QString& objectName);

} // namespace lexo::services
