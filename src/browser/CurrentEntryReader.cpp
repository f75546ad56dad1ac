#include "CurrentEntryReader.h"

#include "WordLine.h"

#include "jet/Database.h"
#include "jet/JetError.h"
#include "jet/QueryDef.h"

namespace lexo::browser {

namespace {

QString text(const jet::Recordset& rs, const char* name) {
    const QVariant v = rs.value(QString::fromLatin1(name));
    return v.isNull() ? QString() : v.toString();
}

std::int32_t number(const jet::Recordset& rs, const char* name) {
    const QVariant v = rs.value(QString::fromLatin1(name));
    return v.isNull() ? 0 : static_cast<std::int32_t>(v.toLongLong());
}

bool flag(const jet::Recordset& rs, const char* name) {
    const QVariant v = rs.value(QString::fromLatin1(name));
    return !v.isNull() && v.toLongLong() != 0;
}

jet::Recordset openParam(jet::Database& db, const char* query, std::int32_t id) {
    jet::QueryDef q = db.queryDef(QString::fromLatin1(query));
    q.setParameter(QStringLiteral("LWortID"), id);
    return q.openRecordset(jet::RecordsetType::Snapshot);
}

template <typename T, typename Fill> std::vector<T> readRows(jet::Recordset rs, Fill fill) {
    std::vector<T> rows;
    for (; !rs.eof(); rs.moveNext()) {
        T row;
        fill(rs, row);
        rows.push_back(std::move(row));
    }
    return rows;
}

void readEntryRow(jet::Database& db, std::int32_t id, editor::STWOERTERBUCH& w) {
    jet::Recordset rs =
        db.openRecordset(QStringLiteral("select * from woerterbuch where id_woerterbuch = ") + idText(id),
                         jet::RecordsetType::Snapshot);
    if (rs.eof())
        throw jet::JetError(jet::ErrorCode::NoCurrentRecord, QStringLiteral("No current record."));
    w.ID_Woerterbuch = number(rs, "ID_Woerterbuch");
    w.ID_Woerterbuch1 = number(rs, "ID_Woerterbuch1");
    w.Begriff = text(rs, "Begriff");
    w.SortBegriff = text(rs, "SortBegriff");
    w.PraefixBegriff = text(rs, "PraefixBegriff");
    w.MetaSuche = text(rs, "MetaSuche");
    w.Ebene = static_cast<std::uint8_t>(number(rs, "Ebene"));
    w.Aussprache = text(rs, "Aussprache");
    w.Bemerkung = text(rs, "Bemerkung");
    w.Unterbegriff = flag(rs, "Unterbegriff");
    w.Klang = text(rs, "Klang");
    w.Prioritaet = static_cast<std::uint8_t>(number(rs, "Prioritaet"));
    w.Bild = text(rs, "Bild");
    const QVariant stamp = rs.value(QStringLiteral("DateTimeStamp"));
    w.DateTimeStamp = stamp.isNull() ? QDateTime(QDate(1899, 12, 30), QTime(0, 0)) : stamp.toDateTime();
    w.DatabaseName = text(rs, "DatabaseName");
    w.InBearbeitung = flag(rs, "InBearbeitung");
    w.DateTimeStampLastChange = text(rs, "DateTimeStampLastChange");
}

void readFlatRow(jet::Database& db, std::int32_t id, STWOERTERBUCHFLAT& f) {
    jet::Recordset rs = db.openRecordset(
        QStringLiteral("Select distinct * from WoerterbuchFlat where id_woerterbuch = ") + idText(id),
        jet::RecordsetType::Snapshot);
    if (rs.eof())
        return;
    f.ID_WoerterbuchFlat = number(rs, "ID_WoerterbuchFlat");
    f.ID_Woerterbuch = number(rs, "ID_Woerterbuch");
    f.EigenschaftenZumBegriff = text(rs, "EigenschaftenZumBegriff");
    f.AbkEigenschaftenZumBegriff = text(rs, "AbkEigenschaftenZumBegriff");
    f.SachgebieteZumBegriff = text(rs, "SachgebieteZumBegriff");
    f.AbkSachgebieteZumBegriff = text(rs, "AbkSachgebieteZumBegriff");
    f.Querverweise = text(rs, "Querverweise");
    f.URLs = text(rs, "URLs");
}

} // namespace

CurrentEntry readCurrentEntry(jet::Database& db, std::int32_t id) {
    CurrentEntry e;
    readEntryRow(db, id, e.woerterbuch);
    readFlatRow(db, id, e.flat);
    e.kategorien = readRows<STKATEGORIE>(openParam(db, "KategorieBegriffParam", id), [](auto& rs, auto& r) {
        r.ID_Woerterbuch = number(rs, "ID_Woerterbuch");
        r.Kategorie = text(rs, "Kategorie");
        r.Abkuerzung = text(rs, "Abkuerzung");
        r.Kategoriewert = text(rs, "KategorieWert");
    });
    e.sachgebiete =
        readRows<STSACHGEBIET>(openParam(db, "SachgebietBegriffParam", id), [](auto& rs, auto& r) {
            r.ID_Woerterbuch = number(rs, "ID_Woerterbuch");
            r.Sachgebiet = text(rs, "Sachgebiet");
            r.Abkuerzung = text(rs, "Abkuerzung");
        });
    e.urls = readRows<STURL>(
        db.openRecordset(QStringLiteral("Select distinct * from URL where id_woerterbuch = ") + idText(id) +
                             QLatin1Char(';'),
                         jet::RecordsetType::Snapshot),
        [](auto& rs, auto& r) {
            r.ID_URL = number(rs, "ID_URL");
            r.ID_Woerterbuch = number(rs, "ID_Woerterbuch");
            r.URLName = text(rs, "URLName");
            r.URL = text(rs, "URL");
            r.URLNotiz = text(rs, "URLNotiz");
            r.Rating = number(rs, "Rating");
        });
    e.querverweise =
        readRows<STQUERVERWEIS>(openParam(db, "BegriffQuerverweisParam", id), [](auto& rs, auto& r) {
            r.ID_Querverweis = number(rs, "ID_Querverweis");
            r.ID_Woerterbuch = number(rs, "ID_Woerterbuch");
            r.ID_WoerterbuchQV = number(rs, "ID_WoerterbuchQV");
            r.Querverweis = text(rs, "Querverweis");
        });
    e.attachments =
        readRows<STATTACHMENT>(openParam(db, "BegriffAttachmentParam", id), [](auto& rs, auto& r) {
            r.ID_Attachment = number(rs, "ID_Attachment");
            r.ID_Woerterbuch = number(rs, "ID_Woerterbuch");
            r.AttachmentName = text(rs, "AttachmentName");
            r.Attachment = text(rs, "Attachment");
            r.AttachmentNotiz = text(rs, "AttachmentNotiz");
        });
    e.wortbedBeispiele = readRows<STWORTBEDDETAIL>(openParam(db, "AnzeigeWortBedBeispieleBegriffParam", id),
                                                   [](auto& rs, auto& r) {
                                                       r.ID_Wortbedeutung = number(rs, "ID_Wortbedeutung");
                                                       r.ID_Woerterbuch = number(rs, "ID_Woerterbuch");
                                                       r.Wortbedeutung = text(rs, "Wortbedeutung");
                                                       r.Detail1 = text(rs, "Beispiel");
                                                       r.Detail2 = text(rs, "Beispieluebersetzung");
                                                   });
    e.wortbedKategorien = readRows<STWORTBEDKATEGORIE>(
        openParam(db, "AnzeigeWortBedKategorieBegriffParam", id), [](auto& rs, auto& r) {
            r.ID_Wortbedeutung = number(rs, "ID_Wortbedeutung");
            r.ID_Woerterbuch = number(rs, "ID_Woerterbuch");
            r.Wortbedeutung = text(rs, "Wortbedeutung");
            r.Kategorie = text(rs, "Kategorie");
            r.Abkuerzung = text(rs, "Abkuerzung");
            r.Kategoriewert = text(rs, "Kategoriewert");
        });
    e.wortbedSachgebiete = readRows<STWORTBEDDETAIL>(
        openParam(db, "AnzeigeWortBedSachgebietBegriffParam", id), [](auto& rs, auto& r) {
            r.ID_Wortbedeutung = number(rs, "ID_Wortbedeutung");
            r.ID_Woerterbuch = number(rs, "ID_Woerterbuch");
            r.Wortbedeutung = text(rs, "Wortbedeutung");
            r.Detail1 = text(rs, "Sachgebiet");
            r.Detail2 = text(rs, "Abkuerzung");
        });
    return e;
}

} // namespace lexo::browser
