#include "SearchTextRebuild.h"

#include "jet/Database.h"

#include "shell/SharedCodes.h"

#include <QHash>

#include <vector>

namespace lexo::services {

namespace {

const QString kSep = QStringLiteral("//");

QString textOf(const QVariant& v) {
    return v.isNull() ? QString() : v.toString();
}

// Appends "//" and the item unless the same item was appended before.
void appendOnce(QString& text, QSet<QString>& seen, const QString& item) {
    if (seen.contains(item))
        return;
    seen.insert(item);
    text += kSep + item;
}

void writeSearchText(jet::Database& db, qint64 id, const QString& text) {
    db.execute(QStringLiteral("PARAMETERS pText LongText, pId Long; "
                              "UPDATE Woerterbuch SET MetaSuche = pText WHERE ID_Woerterbuch = pId"),
               jet::Params{{QStringLiteral("pText"), text}, {QStringLiteral("pId"), id}});
}

qint64 countRows(jet::Database& db, const QString& query) {
    return db.scalar(QStringLiteral("SELECT Count(*) FROM ") + query).toLongLong();
}

// The dictionary source is ordered by entry id, so an entry's rows are adjacent and the walk
// writes each entry as it leaves it.
SearchTextRebuildResult rebuildDictionary(jet::Database& db, RebuildProgress& progress) {
    const QString source = QStringLiteral("ViewBuildMetaSearch");
    SearchTextRebuildResult result;
    const qint64 total = countRows(db, source);
    RebuildProgressScope scope(progress, total);
    jet::Recordset rs = db.openRecordset(source, jet::RecordsetType::ForwardOnly);
    SearchTextGatherer gatherer;
    qint64 lastId = 0;
    bool gathering = false;
    for (; !rs.eof(); rs.moveNext()) {
        progress.step(++result.rows, total);
        const qint64 id = rs.value(QStringLiteral("ID_Woerterbuch")).toLongLong();
        if (gathering && id != lastId) {
            writeSearchText(db, lastId, gatherer.dictionaryText());
            ++result.entries;
            gatherer.clear();
        }
        lastId = id;
        gathering = true;
        gatherer.addTerm(rs.value(QStringLiteral("Begriff")));
        gatherer.addMeaning(rs.value(QStringLiteral("Wortbedeutung")));
        gatherer.addExample(rs.value(QStringLiteral("Beispiel")),
                            rs.value(QStringLiteral("Beispieluebersetzung")));
    }
    if (gathering) {
        writeSearchText(db, lastId, gatherer.dictionaryText());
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
    for (const qint64 id : order)
        writeSearchText(db, id, gatherers.value(id).linkText());
    result.entries = static_cast<qint64>(order.size());
    return result;
}

} // namespace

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

void SearchTextGatherer::clear() {
    *this = SearchTextGatherer();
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
