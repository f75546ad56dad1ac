#include "SearchIndexes.h"

#include "jet/Database.h"
#include "jet/TextIndex.h"

namespace lexo::database {

namespace {

// Changes folded at an open without a progress window; more take a moment worth showing.
constexpr qint64 kQuietFold = 20000;
constexpr qint64 kFoldStep = 5000;
// Changes to more than one row in this many make the open build the table's index afresh.
constexpr qint64 kRebuildShare = 8;

qint64 rowsOf(jet::Database& db, const QString& table) {
    return db.scalar(QStringLiteral("SELECT Count(*) FROM ") + table).toLongLong();
}

} // namespace

const std::vector<jet::TextIndexLayout>& searchIndexedTables() {
    static const std::vector<jet::TextIndexLayout> kIndexedTables{
        {QStringLiteral("Woerterbuch"),
         QStringLiteral("ID_Woerterbuch"),
         {QStringLiteral("Begriff"), QStringLiteral("Bemerkung"), QStringLiteral("MetaSuche")}},
        {QStringLiteral("Wortbedeutung"),
         QStringLiteral("ID_Wortbedeutung"),
         {QStringLiteral("Wortbedeutung")}},
        {QStringLiteral("WortBedBsp"),
         QStringLiteral("ID_WortbedBsp"),
         {QStringLiteral("Beispiel"), QStringLiteral("Beispieluebersetzung")}},
        {QStringLiteral("URL"),
         QStringLiteral("ID_URL"),
         {QStringLiteral("URLName"), QStringLiteral("URL"), QStringLiteral("URLNotiz")}},
    };
    return kIndexedTables;
}

QString searchIndexLayoutStamp() {
    static const QString stamp = jet::textIndexLayoutStamp(searchIndexedTables());
    return stamp;
}

bool SearchIndexWork::isLarge() const {
    qint64 total = 0;
    for (const qint64 w : waiting) {
        if (w < 0)
            return true;
        total += w;
    }
    return total > kQuietFold;
}

SearchIndexWork searchIndexWork(const jet::Database& db) {
    SearchIndexWork work;
    if (db.isReadOnly())
        return work;
    try {
        work.waiting = db.textIndexBacklogs(searchIndexedTables());
    } catch (const jet::JetError&) {
        work.waiting.clear();
        work.readable = false;
    }
    return work;
}

bool searchIndexesNeedWork(const jet::Database& db) {
    return searchIndexWork(db).isLarge();
}

void ensureSearchIndexes(jet::Database& db, const std::function<void()>& step) {
    ensureSearchIndexes(db, searchIndexWork(db), step);
}

void ensureSearchIndexes(jet::Database& db, const SearchIndexWork& work, const std::function<void()>& step) {
    if (db.isReadOnly() || !work.readable)
        return;
    try {
        // A table with changes to a good part of its rows is indexed afresh, which is quicker.
        const std::vector<jet::TextIndexLayout>& tables = searchIndexedTables();
        qint64 pending = 0;
        for (std::size_t i = 0; i < tables.size() && i < work.waiting.size(); ++i) {
            const qint64 waiting = work.waiting[i];
            if (waiting < 0 ||
                (waiting > kQuietFold && waiting * kRebuildShare > rowsOf(db, tables[i].table)))
                db.buildTextIndex(tables[i], [&step](qint64, qint64) {
                    if (step)
                        step();
                });
            else
                pending += waiting;
        }
        if (db.textIndexLayout() != searchIndexLayoutStamp())
            db.recordTextIndexLayout(searchIndexLayoutStamp());
        // In steps, each its own transaction, so that the window is redrawn between them.
        for (qint64 left = pending; left > 0;) {
            const qint64 after = db.foldTextChanges(kFoldStep);
            if (after >= left)
                break; // put off: another program writes the file
            left = after;
            if (step)
                step();
        }
    } catch (const jet::JetError&) {
        // Locked by another program or not writable: the searches read every row meanwhile.
    }
}

} // namespace lexo::database
