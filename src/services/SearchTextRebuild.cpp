#include "SearchTextRebuild.h"

#include "jet/Database.h"
#include "jet/RepeatedWrite.h"

#include "shell/SharedCodes.h"

#include <QHash>

#include <algorithm>
#include <vector>

namespace lexo::services {

namespace {

const QString kSep = QStringLiteral("//");

QString textOf(const QVariant& v) {
    return v.isNull() ? QString() : v.toString();
}

// Beyond this many items an entry's list of them is hashed.
constexpr std::size_t kFewItems = 24;

const QString kWrite = QStringLiteral("PARAMETERS pText LongText, pId Long; UPDATE Woerterbuch SET MetaSuche "
                                      "= pText WHERE ID_Woerterbuch = pId");

qint64 countRows(jet::Database& db, const QString& query) {
    return db.scalar(QStringLiteral("SELECT Count(*) FROM ") + query).toLongLong();
}

// The columns of ViewBuildMetaSearch the walk reads, in its order: every entry, with its
// meanings and their examples, by entry id.
const QString kDictionaryRows = QStringLiteral(
    "SELECT Woerterbuch.ID_Woerterbuch, Woerterbuch.Begriff, Wortbedeutung.Wortbedeutung, "
    "WortBedBsp.Beispiel,"
    " WortBedBsp.Beispieluebersetzung, Woerterbuch.MetaSuche"
    " FROM (Woerterbuch LEFT JOIN Wortbedeutung ON Woerterbuch.ID_Woerterbuch = Wortbedeutung.ID_Woerterbuch)"
    " LEFT JOIN WortBedBsp ON Wortbedeutung.ID_Wortbedeutung = WortBedBsp.ID_Wortbedeutung"
    " ORDER BY Woerterbuch.ID_Woerterbuch, Woerterbuch.SortBegriff;");

// Writes an entry's text unless it holds that text already.
class SearchTextWrite {
public:
    explicit SearchTextWrite(jet::Database& db) : write_(db, kWrite) {}
    void write(qint64 id, const QString& text, const QVariant& stored) {
        if (stored.typeId() != QMetaType::QString || stored.toString() != text)
            write_.run({text, id});
    }

private:
    jet::RepeatedWrite write_;
};

// The dictionary source is ordered by entry id, so an entry's rows are adjacent and the walk
// writes each entry as it leaves it. Every entry has at least one row: the progress counts
// entries, which the table gives without a pass over the join.
SearchTextRebuildResult rebuildDictionary(jet::Database& db, RebuildProgress& progress) {
    SearchTextRebuildResult result;
    const qint64 total = countRows(db, QStringLiteral("Woerterbuch;"));
    RebuildProgressScope scope(progress, total);
    SearchTextWrite writer(db);
    jet::Recordset rs = db.openRecordset(kDictionaryRows, jet::RecordsetType::ForwardOnly);
    SearchTextGatherer gatherer;
    qint64 lastId = 0;
    QVariant stored;
    bool gathering = false;
    for (; !rs.eof(); rs.moveNext()) {
        ++result.rows;
        const qint64 id = rs.int64Value(0);
        if (!gathering || id != lastId) {
            if (gathering) {
                writer.write(lastId, gatherer.dictionaryText(), stored);
                ++result.entries;
                gatherer.clear();
            }
            progress.step(std::min(result.entries + 1, total), total);
            // The entry's own columns are the same on each of its rows.
            stored = rs.value(5);
            gatherer.addTerm(rs.value(1));
        }
        lastId = id;
        gathering = true;
        gatherer.addMeaning(rs.value(2));
        gatherer.addExample(rs.value(3), rs.value(4));
    }
    if (gathering) {
        writer.write(lastId, gatherer.dictionaryText(), stored);
        ++result.entries;
    }
    return result;
}

// The link source is ordered by sort key, where two entries with the same key can alternate:
// the rows are gathered per entry and written after the walk, in the order entries first came.
SearchTextRebuildResult rebuildLinks(jet::Database& db, RebuildProgress& progress) {
    const QString source = QStringLiteral("ViewBegriffURL");
    SearchTextRebuildResult result;
    const qint64 total = countRows(db, source);
    RebuildProgressScope scope(progress, total);
    jet::Recordset rs = db.openRecordset(source, jet::RecordsetType::ForwardOnly);
    QHash<qint64, SearchTextGatherer> gatherers;
    std::vector<qint64> order;
    for (; !rs.eof(); rs.moveNext()) {
        progress.step(++result.rows, total);
        const qint64 id = rs.value(QStringLiteral("ID_Woerterbuch")).toLongLong();
        auto it = gatherers.find(id);
        if (it == gatherers.end()) {
            it = gatherers.insert(id, SearchTextGatherer());
            order.push_back(id);
        }
        it->addTerm(rs.value(QStringLiteral("Begriff")));
        it->addLink(rs.value(QStringLiteral("URLName")), rs.value(QStringLiteral("URL")),
                    rs.value(QStringLiteral("URLNotiz")));
    }
    rs.close();
    jet::RepeatedWrite write(db, kWrite);
    for (const qint64 id : order)
        write.run({gatherers.value(id).linkText(), id});
    result.entries = static_cast<qint64>(order.size());
    return result;
}

} // namespace

bool SearchTextGatherer::Seen::insert(const QString& item) {
    if (!many_.isEmpty()) {
        if (many_.contains(item))
            return false;
        many_.insert(item);
        return true;
    }
    if (std::find(few_.begin(), few_.end(), item) != few_.end())
        return false;
    few_.push_back(item);
    if (few_.size() > kFewItems) {
        many_ = QSet<QString>(few_.begin(), few_.end());
        few_.clear();
    }
    return true;
}

void SearchTextGatherer::Seen::clear() {
    few_.clear();
    many_.clear();
}

void SearchTextGatherer::appendOnce(QString& text, Seen& seen, const QString& item) {
    if (!seen.insert(item))
        return;
    text += kSep;
    text += item;
}

void SearchTextGatherer::addTerm(const QVariant& term) {
    if (hasTerm_ || term.isNull())
        return;
    hasTerm_ = true;
    term_ = kSep + term.toString();
}

void SearchTextGatherer::addMeaning(const QVariant& meaning) {
    if (!meaning.isNull())
        appendOnce(meanings_, seenMeanings_, meaning.toString());
}

void SearchTextGatherer::addExample(const QVariant& example, const QVariant& translation) {
    if (example.isNull() && translation.isNull())
        return;
    appendOnce(examples_, seenExamples_, textOf(example) + kSep + textOf(translation));
}

void SearchTextGatherer::addLink(const QVariant& name, const QVariant& url, const QVariant& note) {
    if (name.isNull() && url.isNull() && note.isNull())
        return;
    appendOnce(links_, seenLinks_, textOf(name) + kSep + textOf(url) + kSep + textOf(note));
}

QString SearchTextGatherer::dictionaryText() const {
    return meanings_ + examples_ + kSep + term_;
}

QString SearchTextGatherer::linkText() const {
    return links_ + kSep + term_;
}

// The texts keep their room for the next entry.
void SearchTextGatherer::clear() {
    term_.truncate(0);
    meanings_.truncate(0);
    examples_.truncate(0);
    links_.truncate(0);
    seenMeanings_.clear();
    seenExamples_.clear();
    seenLinks_.clear();
    hasTerm_ = false;
}

SearchTextRebuildResult rebuildSearchText(jet::Database& db, std::int16_t projektTyp,
                                          RebuildProgress& progress) {
    jet::Transaction transaction(db);
    const SearchTextRebuildResult result = projektTyp == shell::DictionaryKind::Dictionary
                                               ? rebuildDictionary(db, progress)
                                               : rebuildLinks(db, progress);
    transaction.commit();
    return result;
}

} // namespace lexo::services
