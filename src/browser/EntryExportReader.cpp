#include "EntryExportReader.h"

#include "MediaUrls.h"

#include "jet/Database.h"
#include "jet/QueryDef.h"
#include "jet/Recordset.h"

#include <QFileInfo>

namespace lexo::browser {

namespace {

using jet::Recordset;

OptText text(const Recordset& rs, const char* column) {
    const QVariant value = rs.value(QString::fromLatin1(column));
    if (value.isNull())
        return std::nullopt;
    return value.toString();
}

std::optional<qint64> number(const Recordset& rs, const char* column) {
    const QVariant value = rs.value(QString::fromLatin1(column));
    if (value.isNull())
        return std::nullopt;
    return value.toLongLong();
}

Recordset openWithEntry(jet::Database& db, const char* query, const char* parameter, qint64 entryId) {
    jet::QueryDef def = db.queryDef(QString::fromLatin1(query));
    def.setParameter(QString::fromLatin1(parameter), entryId);
    return def.openRecordset(jet::RecordsetType::Snapshot);
}

DictionaryExportRow dictionaryRow(const Recordset& rs) {
    DictionaryExportRow row;
    row.begriff = text(rs, "Begriff");
    row.aussprache = text(rs, "Aussprache");
    row.bemerkung = text(rs, "Bemerkung");
    row.meaningId = number(rs, "ID_Wortbedeutung");
    row.wortbedeutung = text(rs, "Wortbedeutung");
    row.beispiel = text(rs, "Beispiel");
    row.beispieluebersetzung = text(rs, "Beispieluebersetzung");
    row.entryAttribute = text(rs, "ExportView1.Kategorie");
    row.entryAttributeAbbrev = text(rs, "AbkObjKat");
    row.entryAttributeValue = text(rs, "ExportView1.KategorieWert");
    row.entrySubject = text(rs, "ExportView1.Sachgebiet");
    row.entrySubjectAbbrev = text(rs, "AbkObjSach");
    row.meaningAttribute = text(rs, "WKategorie.Kategorie");
    row.meaningAttributeAbbrev = text(rs, "WKategorie.Abkuerzung");
    row.meaningAttributeValue = text(rs, "relWortbedWKat.KategorieWert");
    row.meaningSubject = text(rs, "WSachgebiet.Sachgebiet");
    row.meaningSubjectAbbrev = text(rs, "WSachgebiet.Abkuerzung");
    row.crossReference = text(rs, "Querverweis");
    return row;
}

LinkExportRow linkRow(const Recordset& rs) {
    LinkExportRow row;
    row.begriff = text(rs, "Begriff");
    row.bemerkung = text(rs, "Bemerkung");
    row.entryAttribute = text(rs, "Kategorie");
    row.entryAttributeAbbrev = text(rs, "AbkObjKat");
    row.entryAttributeValue = text(rs, "KategorieWert");
    row.entrySubject = text(rs, "Sachgebiet");
    row.entrySubjectAbbrev = text(rs, "AbkObjSach");
    row.urlName = text(rs, "URLName");
    row.url = text(rs, "URL");
    row.urlNote = text(rs, "URLNotiz");
    row.crossReference = text(rs, "Querverweis");
    return row;
}

template <typename Row, typename ReadRow> std::vector<Row> readAll(Recordset rs, ReadRow readRow) {
    std::vector<Row> rows;
    for (; !rs.eof(); rs.moveNext())
        rows.push_back(readRow(rs));
    return rows;
}

// The first row of a one-row table; throws when the table is empty.
Recordset firstRow(jet::Database& db, const char* table) {
    Recordset rs = db.openRecordset(QString::fromLatin1(table), jet::RecordsetType::Table);
    if (rs.eof())
        throw jet::JetError(jet::ErrorCode::NoCurrentRecord,
                            QStringLiteral("No current record: table %1 is empty").arg(QLatin1String(table)));
    return rs;
}

EntryFile sizedFile(const QString& name, const QString& localPath) {
    const QFileInfo info(localPath);
    return {name, info.isFile() ? info.size() : 0};
}

std::optional<EntryFile> mediaFile(const OptText& name, const QString& collectionPath) {
    if (!name || name->trimmed().isEmpty())
        return std::nullopt;
    return sizedFile(*name, companionFolder(collectionPath) + QLatin1Char('/') + *name);
}

} // namespace

std::vector<DictionaryExportRow> readDictionaryExport(jet::Database& db, qint64 entryId) {
    return readAll<DictionaryExportRow>(openWithEntry(db, "ExportInZwischenablage", "lWordID", entryId),
                                        dictionaryRow);
}

std::vector<LinkExportRow> readLinkExport(jet::Database& db, qint64 entryId) {
    return readAll<LinkExportRow>(openWithEntry(db, "ExportInZwischenablageURL", "lWordID", entryId),
                                  linkRow);
}

PublisherData readPublisher(jet::Database& db) {
    PublisherData data;
    {
        const Recordset autor = firstRow(db, "Autor");
        data.webAddress = autor.value(QStringLiteral("AutorWebURL")).toString();
        data.email = autor.value(QStringLiteral("AutorEMail")).toString();
        data.name = autor.value(QStringLiteral("Autorname")).toString();
        data.copyright = autor.value(QStringLiteral("Copyright")).toString();
    }
    const Recordset sprache = firstRow(db, "Sprache");
    data.shortDescription = sprache.value(QStringLiteral("Kurzbeschreibung")).toString();
    return data;
}

EntryFiles readEntryFiles(jet::Database& db, qint64 entryId, const QString& collectionPath) {
    EntryFiles files;
    {
        const Recordset entry = openWithEntry(db, "BegriffParam", "lWortID", entryId);
        if (!entry.eof()) {
            files.picture = mediaFile(text(entry, "Bild"), collectionPath);
            files.sound = mediaFile(text(entry, "Klang"), collectionPath);
        }
    }
    Recordset attachments = openWithEntry(db, "BegriffAttachmentParam", "lWortID", entryId);
    for (; !attachments.eof(); attachments.moveNext()) {
        const QString name = attachments.value(QStringLiteral("Attachment")).toString();
        if (name.trimmed().isEmpty())
            continue; // nothing to enclose
        files.attachments.push_back(sizedFile(name, attachmentLocalPath(name, collectionPath)));
    }
    return files;
}

} // namespace lexo::browser
