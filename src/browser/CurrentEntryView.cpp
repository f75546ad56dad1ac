#include "CurrentEntryView.h"

#include "files/FolderFile.h"

#include <QUrl>

#include <limits>

namespace lexo::browser {

CurrentEntryView::CurrentEntryView(QWidget* parent) : QTextBrowser(parent) {
    setOpenLinks(false);
    setOpenExternalLinks(false);
}

QUrl CurrentEntryView::resolved(const QUrl& name) const {
    return name.isRelative() ? source().resolved(name) : name;
}

bool CurrentEntryView::allows(const QUrl& name) const {
    const QUrl url = resolved(name);
    return url.isLocalFile() && files::placeInside(url.toLocalFile(), folders_).has_value();
}

QVariant CurrentEntryView::loadResource(int /*type*/, const QUrl& name) {
    const QUrl url = resolved(name);
    std::optional<files::FolderFile> file =
        url.isLocalFile() ? files::FolderFile::openInside(url.toLocalFile(), folders_) : std::nullopt;
    std::optional<QByteArray> bytes = file ? file->readAll(std::numeric_limits<qint64>::max()) : std::nullopt;
    // Never a null answer: the document would then read the address itself.
    return bytes ? *bytes : QByteArray();
}

} // namespace lexo::browser
