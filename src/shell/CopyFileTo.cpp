#include "CopyFileTo.h"

#include "ReplaceFile.h"

#include <QFile>
#include <QFileInfo>

namespace lexo::shell {

namespace {

bool fail(QString* errorText, const QString& why) {
    if (errorText)
        *errorText = why;
    return false;
}

} // namespace

bool CopyFileTo(const QString& source, const QString& destination, OverwriteMode mode, QString* errorText,
                const std::function<void(qint64 done, qint64 total)>& progress) {
    const QFileInfo from(source);
    const QFileInfo to(destination);
    if (!from.isFile())
        return fail(errorText, QStringLiteral("File not found: %1").arg(source));
    if (to.exists() || to.isSymLink()) {
        if (mode == OverwriteMode::KeepExisting)
            return fail(errorText, QStringLiteral("File already exists: %1").arg(destination));
        if (to.canonicalFilePath() == from.canonicalFilePath())
            return fail(errorText, QStringLiteral("A file cannot be copied onto itself: %1").arg(source));
    }
    QFile in(source);
    if (!in.open(QIODevice::ReadOnly))
        return fail(errorText, in.errorString());
    QString why;
    const bool copied = writeFileReplacing(
        destination,
        [&in, &why, &progress](QIODevice& out) {
            constexpr qint64 chunk = 1 << 20;
            const qint64 total = in.size();
            qint64 done = 0;
            while (!in.atEnd()) {
                const QByteArray block = in.read(chunk);
                if (block.isEmpty() && in.error() != QFileDevice::NoError) {
                    why = in.errorString();
                    return false;
                }
                if (out.write(block) != block.size())
                    return false;
                done += block.size();
                if (progress)
                    progress(done, total);
            }
            return true;
        },
        &why);
    if (!copied)
        return fail(errorText, why);
    return true;
}

} // namespace lexo::shell
