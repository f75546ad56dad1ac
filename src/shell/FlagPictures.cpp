#include "FlagPictures.h"

#include <QFileInfo>

namespace lexo::shell {

namespace {

constexpr const char* kSystemFlags = "/usr/share/flags/countries/16x11/";

} // namespace

QString flagPicturePath(const QString& appPath, const QString& flagFile) {
    const QString name = QFileInfo(flagFile.trimmed()).fileName();
    const QString own = appPath + QStringLiteral("/flags/") + name;
    if (name.isEmpty() || QFileInfo(own).isFile())
        return own;
    const QString system = QString::fromLatin1(kSystemFlags) + name;
    return QFileInfo(system).isFile() ? system : own;
}

} // namespace lexo::shell
