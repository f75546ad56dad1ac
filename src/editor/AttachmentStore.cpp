#include "AttachmentStore.h"

#include "MediaFolder.h"

#include "shell/CopyFileTo.h"

#include "jet/Database.h"
#include "jet/JetError.h"
#include "jet/Recordset.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace lexo::editor {

namespace {

AttachmentRow rowAt(const jet::Recordset& rs) {
    return {static_cast<std::int32_t>(rs.value(0).toLongLong()),
            static_cast<std::int32_t>(rs.value(1).toLongLong()), rs.value(2).toString(),
            rs.value(3).toString(), rs.value(4).toString()};
}

// A name not yet taken in the folder: the file's own, else "base (n).ext".
QString freeName(const QString& folder, const QString& fileName) {
    if (!QFileInfo::exists(folder + fileName))
        return fileName;
    const QFileInfo info(fileName);
    const QString base = info.completeBaseName();
    const QString suffix = info.suffix().isEmpty() ? QString() : QLatin1Char('.') + info.suffix();
    for (int n = 2;; ++n) {
        const QString candidate = QStringLiteral("%1 (%2)%3").arg(base).arg(n).arg(suffix);
        if (!QFileInfo::exists(folder + candidate))
            return candidate;
    }
}

bool liesIn(const QString& folder, const QString& path) {
    return QFileInfo(path).absolutePath() == QDir(folder).absolutePath();
}

} // namespace

bool isBareAttachmentName(const QString& value) {
    return !value.contains(QLatin1Char('/')) && !value.contains(QLatin1Char('\\'));
}

QString attachmentFilePath(const QString& mediaFolder, const QString& value) {
    if (!isBareAttachmentName(value))
        return value;
    return mediaFilePath(mediaFolder, value).value_or(QString());
}

std::vector<AttachmentRow> AttachmentStore::attachmentsOf(std::int32_t entryId) const {
    std::vector<AttachmentRow> rows;
    auto rs = db_.openRecordset(
        QStringLiteral("SELECT ID_Attachment, ID_Woerterbuch, AttachmentName, Attachment, AttachmentNotiz "
                       "FROM Attachment WHERE ID_Woerterbuch = pWortID ORDER BY ID_Attachment"),
        jet::RecordsetType::ForwardOnly, {{QStringLiteral("pWortID"), entryId}});
    for (; !rs.eof(); rs.moveNext())
        rows.push_back(rowAt(rs));
    return rows;
}

AttachmentAddResult AttachmentStore::add(std::int32_t entryId, const AttachmentInput& input,
                                         AttachMode mode) {
    if (input.path.isEmpty())
        return {AttachmentAdd::NoFile, {}, {}};
    if (mode == AttachMode::Path) {
        insert(entryId, input, input.path);
        return {AttachmentAdd::Added, input.path, {}};
    }
    const QFileInfo source(input.path);
    if (!source.isFile())
        return {AttachmentAdd::NoFile, {}, {}};
    if (liesIn(mediaFolder_, source.absoluteFilePath())) {
        insert(entryId, input, source.fileName());
        return {AttachmentAdd::Added, source.fileName(), {}};
    }
    QDir().mkpath(mediaFolder_);
    const QString name = freeName(mediaFolder_, source.fileName());
    QString error;
    if (!shell::CopyFileTo(source.absoluteFilePath(), mediaFolder_ + name, shell::OverwriteMode::KeepExisting,
                           &error))
        return {AttachmentAdd::CopyFailed, {}, error};
    try {
        insert(entryId, input, name);
    } catch (...) {
        QFile::remove(mediaFolder_ + name);
        throw;
    }
    return {AttachmentAdd::Added, name, {}};
}

void AttachmentStore::remove(std::int32_t attachmentId) {
    const AttachmentRow r = row(attachmentId);
    db_.execute(QStringLiteral("DELETE FROM Attachment WHERE ID_Attachment = pId"),
                {{QStringLiteral("pId"), attachmentId}});
    if (isBareAttachmentName(r.value))
        deleteMediaFile(mediaFolder_, r.value);
}

AttachmentInput AttachmentStore::takeBack(std::int32_t attachmentId) {
    const AttachmentRow r = row(attachmentId);
    db_.execute(QStringLiteral("DELETE FROM Attachment WHERE ID_Attachment = pId"),
                {{QStringLiteral("pId"), attachmentId}});
    return {r.name, attachmentFilePath(mediaFolder_, r.value), r.note};
}

AttachmentRow AttachmentStore::row(std::int32_t attachmentId) const {
    auto rs = db_.openRecordset(
        QStringLiteral("SELECT ID_Attachment, ID_Woerterbuch, AttachmentName, Attachment, AttachmentNotiz "
                       "FROM Attachment WHERE ID_Attachment = pId"),
        jet::RecordsetType::ForwardOnly, {{QStringLiteral("pId"), attachmentId}});
    if (rs.eof())
        throw jet::JetError(jet::ErrorCode::NoCurrentRecord, QStringLiteral("No current record."));
    return rowAt(rs);
}

void AttachmentStore::insert(std::int32_t entryId, const AttachmentInput& input, const QString& value) {
    db_.execute(
        QStringLiteral("INSERT INTO Attachment (ID_Woerterbuch, AttachmentName, Attachment, AttachmentNotiz) "
                       "VALUES (pWortID, pName, pValue, pNote)"),
        {{QStringLiteral("pWortID"), entryId},
         {QStringLiteral("pName"), input.name},
         {QStringLiteral("pValue"), value},
         {QStringLiteral("pNote"), input.note}});
}

} // namespace lexo::editor
