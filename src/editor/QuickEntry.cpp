#include "QuickEntry.h"

#include "DerivedData.h"

#include "database/rows/EntrySortKey.h"

#include "jet/Database.h"
#include "jet/JetDate.h"
#include "jet/JetError.h"

#include <algorithm>

namespace lexo::editor {

namespace {

bool isKnown(jet::Database& db, const QString& term) {
    return !db.scalar(QStringLiteral("SELECT ID_Woerterbuch FROM Woerterbuch WHERE Begriff = pTerm"),
                      {{QStringLiteral("pTerm"), term.trimmed()}})
                .isNull();
}

void storeRow(jet::Database& db, DerivedData& derived, const QuickEntryRow& row,
              const QuickEntrySettings& s) {
    jet::Transaction t(db);
    const QString now = jet::toIsoDateTime(s.now);
    const database::SortKey key = database::entrySortKey(row.term, s.ignoreAtSort);
    db.execute(
        QStringLiteral("INSERT INTO Woerterbuch (Begriff, DatabaseName, Ebene, Unterbegriff, Prioritaet, "
                       "DateTimeStamp, DateTimeStampLastChange, MetaSuche, PraefixBegriff, SortBegriff) "
                       "VALUES (pTerm, pPath, 1, 0, 1, pNow, pNow, pMeta, pPrefix, pSort)"),
        {{QStringLiteral("pTerm"), row.term},
         {QStringLiteral("pPath"), s.dbPath},
         {QStringLiteral("pNow"), now},
         {QStringLiteral("pMeta"), quickSearchText(row)},
         {QStringLiteral("pPrefix"), key.prefix},
         {QStringLiteral("pSort"), key.key}});
    const auto id = static_cast<std::int32_t>(db.lastInsertId());
    db.execute(QStringLiteral("UPDATE Woerterbuch SET ID_Woerterbuch1 = pId WHERE ID_Woerterbuch = pId"),
               {{QStringLiteral("pId"), id}});
    for (const QString& meaning : row.meanings)
        if (!meaning.trimmed().isEmpty())
            db.execute(
                QStringLiteral("INSERT INTO Wortbedeutung (ID_Woerterbuch, Wortbedeutung, DatabaseName) "
                               "VALUES (pId, pText, pPath)"),
                {{QStringLiteral("pId"), id},
                 {QStringLiteral("pText"), meaning},
                 {QStringLiteral("pPath"), s.dbPath}});
    derived.updateSortBegriff(db, id);
    t.commit();
}

} // namespace

QString quickSearchText(const QuickEntryRow& row) {
    QString text;
    for (const QString& meaning : row.meanings)
        if (!meaning.trimmed().isEmpty())
            text += QStringLiteral("//") + meaning;
    return text + QStringLiteral("////") + row.term;
}

int QuickEntryResult::storedCount() const {
    return static_cast<int>(std::count(rows.begin(), rows.end(), QuickRowStatus::Stored));
}

QuickEntryResult storeQuickEntries(jet::Database& db, DerivedData& derived,
                                   const std::vector<QuickEntryRow>& rows,
                                   const QuickEntrySettings& settings) {
    QuickEntryResult result;
    for (const QuickEntryRow& row : rows) {
        try {
            if (row.term.trimmed().isEmpty()) {
                result.rows.push_back(QuickRowStatus::Empty);
            } else if (settings.knownTerms == KnownTerms::Skip && isKnown(db, row.term)) {
                result.rows.push_back(QuickRowStatus::Skipped);
            } else {
                storeRow(db, derived, row, settings);
                result.rows.push_back(QuickRowStatus::Stored);
            }
        } catch (const std::exception& e) {
            result.rows.push_back(QuickRowStatus::Failed);
            const auto* jetError = dynamic_cast<const jet::JetError*>(&e);
            result.errorText = jetError ? jetError->message() : QString::fromLocal8Bit(e.what());
            if (jetError)
                result.databaseError = *jetError;
            break;
        }
    }
    return result;
}

} // namespace lexo::editor
