#include "TestApp.h"

#include "AppSupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace lexo::shell::test {

void ensureApplication() {
    testsupport::ensureApplication("shell_tests");
}

void writeTextFile(const QString& path, const QString& text) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        file.write(text.toUtf8());
}

QByteArray readFileBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace lexo::shell::test
