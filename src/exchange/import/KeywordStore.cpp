#include "KeywordStore.h"

#include "shell/BlankTrim.h"

#include "database/rows/EntrySortKey.h"
#include "jet/Database.h"
#include "jet/JetDate.h"

#include <vector>

namespace lexo::exchange {

qint64 KeywordStore::findOrCreate(const QString& word) {
    if (s_.reuseEntries) {
        const QVariant found =
            db_.scalar(QStringLiteral("PARAMETERS pWord Text; SELECT Min(ID_Woerterbuch) FROM "
                                      "Woerterbuch WHERE Begriff = pWord"),
                       {{QStringLiteral("pWord"), word}});
        if (!found.isNull())
            return found.toLongLong();
    }
    const database::SortKey key =
        database::entrySortKey(word, s_.ignoreAtSort, std::nullopt, database::KeyBlanks::Trimmed);
    const QString now = jet::toIsoDateTime(s_.now);
    db_.execute(
        QStringLiteral("PARAMETERS pWord Text, pPrefix Text, pSort Text, pPath Text, pMeta Text, pNow Text; "
                       "INSERT INTO Woerterbuch (Begriff, PraefixBegriff, SortBegriff, DatabaseName, "
                       "MetaSuche, Ebene, Prioritaet, Unterbegriff, DateTimeStamp, DateTimeStampLastChange) "
                       "VALUES (pWord, pPrefix, pSort, pPath, pMeta, 1, 1, 0, pNow, pNow)"),
        {{QStringLiteral("pWord"), word},
         {QStringLiteral("pPrefix"), key.prefix},
         {QStringLiteral("pSort"), key.key},
         {QStringLiteral("pPath"), s_.dbPath},
         {QStringLiteral("pMeta"), QStringLiteral("////") + word},
         {QStringLiteral("pNow"), now}});
    const qint64 id = db_.lastInsertId();
    db_.execute(QStringLiteral("PARAMETERS pId Long; UPDATE Woerterbuch SET ID_Woerterbuch1 = pId WHERE "
                               "ID_Woerterbuch = pId"),
                {{QStringLiteral("pId"), id}});
    if (s_.autoAssign)
        autoAssign(id);
    return id;
}

// Nothing is assigned when either list is empty, as the entry editor does.
void KeywordStore::autoAssign(qint64 entryId) {
    const auto flagged = [this](const char* query, const char* idField) {
        std::vector<qint64> ids;
        bool any = false;
        jet::Recordset rs = db_.openRecordset(QString::fromLatin1(query), jet::RecordsetType::Snapshot);
        for (; !rs.eof(); rs.moveNext()) {
            any = true;
            if (rs.value(QStringLiteral("AutoZuordnungZuBegriff")).toBool())
                ids.push_back(rs.value(QString::fromLatin1(idField)).toLongLong());
        }
        return std::make_pair(any, ids);
    };
    const auto [anyAttribute, attributes] = flagged("OrderWKategorie", "ID_WKategorie");
    const auto [anySubject, subjects] = flagged("OrderWSachgebiet", "ID_Sachgebiet");
    if (!anyAttribute || !anySubject)
        return;
    for (qint64 a : attributes)
        db_.execute(QStringLiteral("PARAMETERS pE Long, pK Long; INSERT INTO relWoertWKat (ID_Woerterbuch, "
                                   "ID_WKategorie) VALUES (pE, pK)"),
                    {{QStringLiteral("pE"), entryId}, {QStringLiteral("pK"), a}});
    for (qint64 sub : subjects)
        db_.execute(
            QStringLiteral("PARAMETERS pE Long, pS Long; INSERT INTO relWoertSachgebiet (ID_Woerterbuch, "
                           "ID_WSachgebiet) VALUES (pE, pS)"),
            {{QStringLiteral("pE"), entryId}, {QStringLiteral("pS"), sub}});
}

qint64 KeywordStore::occurrenceAttribute() {
    if (occurrenceId_)
        return *occurrenceId_;
    const jet::Params name{{QStringLiteral("pName"), s_.occurrenceName},
                           {QStringLiteral("pAbr"), s_.occurrenceAbbreviation}};
    QVariant id = db_.scalar(
        QStringLiteral(
            "PARAMETERS pName Text; SELECT Max(ID_WKategorie) FROM WKategorie WHERE Kategorie = pName"),
        name);
    if (id.isNull()) {
        db_.execute(
            QStringLiteral("PARAMETERS pName Text, pAbr Text; INSERT INTO WKategorie (Kategorie, Abkuerzung) "
                           "VALUES (pName, pAbr)"),
            name);
        id = db_.lastInsertId();
    }
    occurrenceId_ = id.toLongLong();
    return *occurrenceId_;
}

void KeywordStore::countOccurrence(qint64 entryId) {
    const qint64 attribute = occurrenceAttribute();
    const jet::Params key{{QStringLiteral("pE"), entryId}, {QStringLiteral("pK"), attribute}};
    jet::Recordset rs =
        db_.openRecordset(QStringLiteral("PARAMETERS pE Long, pK Long; SELECT KategorieWert FROM "
                                         "relWoertWKat WHERE ID_Woerterbuch = pE AND ID_WKategorie = pK"),
                          jet::RecordsetType::Snapshot, key);
    if (rs.eof()) {
        db_.execute(QStringLiteral("PARAMETERS pE Long, pK Long; INSERT INTO relWoertWKat (ID_Woerterbuch, "
                                   "ID_WKategorie, KategorieWert) VALUES (pE, pK, '1')"),
                    key);
        return;
    }
    const QVariant value = rs.value(0);
    rs.close();
    if (value.isNull())
        return;
    bool ok = false;
    const qint64 n = value.toString().trimmed().toLongLong(&ok);
    if (!ok)
        throw jet::JetError(jet::ErrorCode::TypeMismatch,
                            QStringLiteral("The occurrence count '%1' is no number.").arg(value.toString()));
    jet::Params p = key;
    p.set(QStringLiteral("pValue"), QString::number(n + 1));
    db_.execute(
        QStringLiteral("PARAMETERS pE Long, pK Long, pValue Text; UPDATE relWoertWKat SET KategorieWert = "
                       "pValue WHERE ID_Woerterbuch = pE AND ID_WKategorie = pK"),
        p);
}

bool KeywordStore::storeText(qint64 entryId, const QString& text, StoredText kind) {
    const jet::Params id{{QStringLiteral("pId"), entryId}};
    if (s_.target == TextTarget::Remark) {
        const QVariant remark = db_.scalar(
            QStringLiteral(
                "PARAMETERS pId Long; SELECT Bemerkung FROM Woerterbuch WHERE ID_Woerterbuch = pId"),
            id);
        const QString r = remark.toString();
        if (!remark.isNull() && r.contains(text, Qt::CaseSensitive))
            return false;
        if (!remark.isNull() && s_.limitTexts && r.count(QChar(13)) > s_.limit)
            return false;
        jet::Params p = id;
        p.set(QStringLiteral("pText"), remark.isNull() ? text : r + QStringLiteral("\r\n") + text);
        db_.execute(
            QStringLiteral("PARAMETERS pId Long, pText Memo; UPDATE Woerterbuch SET Bemerkung = pText WHERE "
                           "ID_Woerterbuch = pId"),
            p);
        return true;
    }
    int meanings = 0;
    jet::Recordset rs = db_.openRecordset(
        QStringLiteral(
            "PARAMETERS pId Long; SELECT Wortbedeutung FROM Wortbedeutung WHERE ID_Woerterbuch = pId"),
        jet::RecordsetType::Snapshot, id);
    for (; !rs.eof(); rs.moveNext()) {
        if (rs.value(0).toString().compare(text, Qt::CaseSensitive) == 0 && !rs.value(0).isNull())
            return false;
        ++meanings;
    }
    rs.close();
    const bool full = kind == StoredText::Sentence ? meanings >= s_.limit : meanings > s_.limit;
    if (s_.limitTexts && full)
        return false;
    jet::Params p = id;
    p.set(QStringLiteral("pText"), text);
    p.set(QStringLiteral("pPath"), s_.dbPath);
    db_.execute(QStringLiteral("PARAMETERS pId Long, pText Text, pPath Text; INSERT INTO Wortbedeutung "
                               "(ID_Woerterbuch, Wortbedeutung, DatabaseName) VALUES (pId, pText, pPath)"),
                p);
    return true;
}

} // namespace lexo::exchange
