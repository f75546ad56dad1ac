#include "EnclosureType.h"

#include <QMimeDatabase>
#include <QMimeType>

namespace lexo::browser {

namespace {

EnclosureKind kindOf(const QMimeType& type) {
    if (type.isDefault())
        return EnclosureKind::Unknown;
    const QString name = type.name();
    if (name.startsWith(QLatin1String("image/")))
        return EnclosureKind::Picture;
    if (name.startsWith(QLatin1String("audio/")))
        return EnclosureKind::Sound;
    if (name.startsWith(QLatin1String("video/")))
        return EnclosureKind::Video;
    if (name == QLatin1String("text/plain"))
        return EnclosureKind::Text;
    return EnclosureKind::Document;
}

} // namespace

EnclosureType enclosureTypeOf(const QString& fileName) {
    static const QMimeDatabase database;
    const QMimeType type = database.mimeTypeForFile(fileName, QMimeDatabase::MatchExtension);
    return {type.name(), kindOf(type)};
}

} // namespace lexo::browser
