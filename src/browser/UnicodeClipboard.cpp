#include "UnicodeClipboard.h"

#include <QClipboard>
#include <QGuiApplication>

namespace lexo::browser {

namespace {

QClipboard& systemClipboard() {
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        throw ClipboardUnavailable();
    return *QGuiApplication::clipboard();
}

} // namespace

void PutUnicodeTextOnClipboard(const QString& text) {
    // setText replaces every format the clipboard held with this one text.
    systemClipboard().setText(text, QClipboard::Clipboard);
}

void ClearClipboard() {
    systemClipboard().clear(QClipboard::Clipboard);
}

} // namespace lexo::browser
