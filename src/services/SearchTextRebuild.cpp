#include "SearchTextRebuild.h"

#include "jet/Database.h"
#include "jet/RepeatedWrite.h"

#include "shell/SharedCodes.h"
#include "shell/Utf8Text.h"

#include <QHash>

#include <algorithm>
#include <array>
#include <initializer_list>
#include <string>
#include <vector>

namespace lexo::services {

namespace {

constexpr QByteArrayView kSep("//");

QByteArray textOf(const QVariant& v) {
    return v.isNull() ? QByteArray() : v.toString().toUtf8();
}

QString joined(std::initializer_list<QByteArrayView> parts) {
    QByteArray bytes;
    for (const QByteArrayView part : parts)
        bytes.append(part);
    return QString::fromUtf8(bytes);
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

// A column as the gatherer takes it: its text's bytes as stored, or nothing for Null; a value of
// another type by its text.
class ColumnText {
public:
    SearchTextGatherer::Item operator()(const jet::Recordset& rs, int column) {
        if (const std::optional<QByteArrayView> text = rs.utf8Text(column))
            return text;
        const QVariant v = rs.value(column);
        if (v.isNull())
            return std::nullopt;
        other_[std::size_t(column)] = v.toString().toUtf8();
        return QByteArrayView(other_[std::size_t(column)]);
    }

private:
    std::array<QByteArray, 6> other_;
};

// The text an entry holds, kept while its rows are gathered; the write is left out where the
// stored text reads as the one gathered.
class SearchTextWrite {
public:
    explicit SearchTextWrite(jet::Database& db) : write_(db, kWrite) {}
    void keep(std::optional<QByteArrayView> stored) {
        holdsText_ = stored.has_value();
        stored_.assign(stored ? stored->data() : "", std::size_t(stored ? stored->size() : 0));
    }
    void write(qint64 id, const SearchTextGatherer& gathered) {
        if (!holdsText_ ||
            !gathered.holdsDictionaryText(QByteArrayView(stored_.data(), qsizetype(stored_.size()))))
            write_.run({gathered.dictionaryText(), id});
    }

private:
    jet::RepeatedWrite write_;
    std::string stored_; // keeps its room from entry to entry
    bool holdsText_ = false;
};

// The dictionary source is ordered by entry id, so an entry's rows are adjacent and the walk
// writes each entry as it leaves it. Every entry has at least one row: the progress counts
// entries, which the table gives without a pass over the join. The texts stay UTF-8 throughout.
SearchTextRebuildResult rebuildDictionary(jet::Database& db, RebuildProgress& progress) {
    SearchTextRebuildResult result;
    const qint64 total = countRows(db, QStringLiteral("Woerterbuch;"));
    RebuildProgressScope scope(progress, total);
    SearchTextWrite writer(db);
    jet::Recordset rs = db.openRecordset(kDictionaryRows, jet::RecordsetType::ForwardOnly);
    ColumnText column;
    SearchTextGatherer gatherer;
    qint64 lastId = 0;
    bool gathering = false;
    for (; !rs.eof(); rs.moveNext()) {
        ++result.rows;
        const qint64 id = rs.int64Value(0);
        if (!gathering || id != lastId) {
            if (gathering) {
                writer.write(lastId, gatherer);
                ++result.entries;
                gatherer.clear();
            }
            progress.step(std::min(result.entries + 1, total), total);
            // The entry's own columns are the same on each of its rows.
            writer.keep(rs.utf8Text(5));
            gatherer.addTerm(column(rs, 1));
        }
        lastId = id;
        gathering = true;
        gatherer.addMeaning(column(rs, 2));
        gatherer.addExample(column(rs, 3), column(rs, 4));
    }
    if (gathering) {
        writer.write(lastId, gatherer);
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

bool SearchTextGatherer::Seen::contains(const QByteArray& text, QByteArrayView item) const {
    if (!many_.isEmpty())
        return many_.contains(item.toByteArray());
    return std::any_of(few_.begin(), few_.end(), [&](const Span& s) {
        return s.size == item.size() && QByteArrayView(text.constData() + s.at, s.size) == item;
    });
}

void SearchTextGatherer::Seen::add(const QByteArray& text, qsizetype at, qsizetype size) {
    if (!many_.isEmpty()) {
        many_.insert(text.mid(at, size));
        return;
    }
    few_.push_back({at, size});
    if (few_.size() > kFewItems) {
        for (const Span& s : few_)
            many_.insert(text.mid(s.at, s.size));
        few_.clear();
    }
}

void SearchTextGatherer::Seen::clear() {
    few_.clear();
    many_.clear();
}

void SearchTextGatherer::appendOnce(QByteArray& text, Seen& seen, QByteArrayView item) {
    if (seen.contains(text, item))
        return;
    text.append(kSep);
    const qsizetype at = text.size();
    text.append(item);
    seen.add(text, at, item.size());
}

QByteArrayView SearchTextGatherer::readable(QByteArrayView bytes) {
    return shell::readableUtf8(bytes, scratch_);
}

void SearchTextGatherer::appendPart(Item part) {
    if (part)
        pair_.append(readable(*part));
}

void SearchTextGatherer::addTerm(Item term) {
    if (!hasTerm_ && term)
        takeTerm(readable(*term));
}

void SearchTextGatherer::addMeaning(Item meaning) {
    if (meaning)
        appendOnce(meanings_, seenMeanings_, readable(*meaning));
}

void SearchTextGatherer::addExample(Item example, Item translation) {
    if (!example && !translation)
        return;
    pair_.truncate(0);
    appendPart(example);
    pair_.append(kSep);
    appendPart(translation);
    appendOnce(examples_, seenExamples_, pair_);
}

void SearchTextGatherer::addLink(Item name, Item url, Item note) {
    if (!name && !url && !note)
        return;
    pair_.truncate(0);
    appendPart(name);
    pair_.append(kSep);
    appendPart(url);
    pair_.append(kSep);
    appendPart(note);
    appendOnce(links_, seenLinks_, pair_);
}

// A value's text is its UTF-8 as it stands: it was read already.
void SearchTextGatherer::addTerm(const QVariant& term) {
    if (!hasTerm_ && !term.isNull())
        takeTerm(textOf(term));
}

void SearchTextGatherer::addMeaning(const QVariant& meaning) {
    if (!meaning.isNull())
        appendOnce(meanings_, seenMeanings_, textOf(meaning));
}

void SearchTextGatherer::addExample(const QVariant& example, const QVariant& translation) {
    if (example.isNull() && translation.isNull())
        return;
    pair_ = textOf(example);
    pair_.append(kSep).append(textOf(translation));
    appendOnce(examples_, seenExamples_, pair_);
}

void SearchTextGatherer::addLink(const QVariant& name, const QVariant& url, const QVariant& note) {
    if (name.isNull() && url.isNull() && note.isNull())
        return;
    pair_ = textOf(name);
    pair_.append(kSep).append(textOf(url)).append(kSep).append(textOf(note));
    appendOnce(links_, seenLinks_, pair_);
}

void SearchTextGatherer::takeTerm(QByteArrayView read) {
    hasTerm_ = true;
    term_.append(kSep);
    term_.append(read);
}

QString SearchTextGatherer::dictionaryText() const {
    return joined({meanings_, examples_, kSep, term_});
}

QString SearchTextGatherer::linkText() const {
    return joined({links_, kSep, term_});
}

bool SearchTextGatherer::holdsDictionaryText(QByteArrayView stored) const {
    QByteArrayView rest = stored;
    const auto take = [&rest](QByteArrayView piece) {
        if (!rest.startsWith(piece))
            return false;
        rest = rest.sliced(piece.size());
        return true;
    };
    if (take(meanings_) && take(examples_) && take(kSep) && take(term_) && rest.isEmpty())
        return true;
    // The text gathered is plain UTF-8: other plain bytes are another text.
    return !shell::isPlainUtf8(stored) && QString::fromUtf8(stored) == dictionaryText();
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
