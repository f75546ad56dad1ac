#include "CurrentEntryView.h"

#include <QDir>
#include <QFileInfo>
#include <QUrl>

namespace lexo::browser {

CurrentEntryView::CurrentEntryView(QWidget* parent) : QTextBrowser(parent) {
    setOpenLinks(false);
    setOpenExternalLinks(false);
}

bool CurrentEntryView::allows(const QUrl& name) const {
    const QString path =
        name.isLocalFile() ? name.toLocalFile() : (name.scheme().isEmpty() ? name.path() : QString());
    if (path.isEmpty())
        return false;
    const QString file = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    for (const QString& allowed : folders_) {
        if (allowed.isEmpty())
            continue;
        const QString folder = QDir::cleanPath(QFileInfo(allowed).absoluteFilePath());
        if (file.startsWith(folder + QLatin1Char('/')))
            return true;
    }
    return false;
}

QVariant CurrentEntryView::loadResource(int type, const QUrl& name) {
    if (!allows(name))
        return {};
    return QTextBrowser::loadResource(type, name);
}

} // namespace lexo::browser
