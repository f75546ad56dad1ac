#include "RangeSelection.h"

#include "jet/Collation.h"
#include "jet/Database.h"

#include <QHash>
#include <QSet>
#include <QStringList>

#include <algorithm>
#include <tuple>

namespace lexo::publish {

namespace {

// An attribute or subject area of an entry or a meaning; a meaning's subject areas are told
// apart by their row (none for a missing one), as the selection's grouping tells them apart.
struct Assignment {
    std::optional<qint64> subjectId;
    // A meaning's attribute in the union's order only: its row, and whether its texts equal
    // those of the one before.
    std::optional<qint64> attributeId;
    bool sameTextsAsBefore = false;
    OptText name;
    OptText value;
    OptText abbreviation;
};

struct Meaning {
    qint64 id = 0;
    OptText text;
    int copies = 1; // the selection's rows repeat for each example of distinct text
    std::vector<Assignment> attributes;
    std::vector<Assignment> subjects;
};

struct EntryParts {
    std::vector<Assignment> attributes;
    std::vector<Assignment> subjects;
    std::vector<Meaning> meanings;
};

QString entryFields(const QString& table) {
    QStringList fields;
    for (const char* f : {"ID_Woerterbuch", "ID_Woerterbuch1", "Prioritaet", "DatabaseName", "Begriff",
                          "Aussprache", "Bemerkung", "Bild", "Klang", "DateTimeStamp"})
        fields << table + QLatin1Char('.') + QLatin1String(f);
    return fields.join(QStringLiteral(", "));
}

// The entry's sort key in a row of mainEntriesStatement: its last column, after entryFields.
std::optional<QString> sortKeyOf(const jet::Recordset& rs) {
    const int column = rs.fieldCount() - 1;
    return rs.isNull(column) ? std::nullopt : std::optional<QString>(rs.textValue(column));
}

} // namespace

// A row of the entry's own fields, read as entryFields lists them.
PrintRow RangeSelection::EntryReader::row(const jet::Recordset& rs) {
    PrintRow r;
    r.id = rs.int64Value(0);
    r.id1 = rs.int64Value(1);
    r.prioritaet = rs.int64Value(2);
    const QString name = rs.textValue(3);
    if (name != name_ || upperName_.isNull()) {
        name_ = name;
        upperName_ = name.toUpper();
    }
    r.dbName = upperName_;
    r.begriff = optText(rs, 4);
    r.aussprache = optText(rs, 5);
    r.bemerkung = optText(rs, 6);
    r.bild = optText(rs, 7);
    r.klang = optText(rs, 8);
    // A time in local time costs a look-up of the time zone; entries made together share it.
    const QVariant stamp = rs.value(9);
    if (stamp.typeId() == QMetaType::QString && stampText_ && stamp.toString() == *stampText_) {
        r.created = stamp_;
    } else {
        r.created = stamp.toDateTime();
        stamp_ = r.created;
        stampText_.reset();
        if (stamp.typeId() == QMetaType::QString)
            stampText_ = stamp.toString();
    }
    return r;
}

std::vector<PrintRow> RangeSelection::EntryReader::rows(jet::Recordset& rs) {
    std::vector<PrintRow> rows;
    for (; !rs.eof(); rs.moveNext())
        rows.push_back(row(rs));
    return rows;
}

namespace {

// Owner in column 0; then the subject area's row id, or the attribute's value; then name and
// abbreviation; an attribute's row id last.
enum class Kind { Subject, Attribute };

// A statement reading a table's rows of the owners the list pIds holds, through the index of
// its owner column.
QString ofOwners(const QString& fields, const QString& from, const QString& owner, const QString& orderBy) {
    return QStringLiteral("PARAMETERS pIds LongList; SELECT ") + fields + QStringLiteral(" FROM ") + from +
           QStringLiteral(" WHERE ") + owner + QStringLiteral(" IN (pIds) ORDER BY ") + orderBy;
}

using Order = RangeSelection::Order;

class PartsReader {
public:
    PartsReader(jet::Database& db, const QList<qint64>& entries, Order order)
        : db_(db), entries_(entries), textKey_(db.sortOrderLocale()), order_(order) {}

    QHash<qint64, EntryParts> read() {
        const jet::Params entries{{QStringLiteral("pIds"), QVariant::fromValue(entries_)}};
        readOwn(
            &EntryParts::subjects, Kind::Subject,
            ofOwners(QStringLiteral("relWoertSachgebiet.ID_Woerterbuch, WSachgebiet.ID_Sachgebiet, "
                                    "WSachgebiet.Sachgebiet, WSachgebiet.Abkuerzung"),
                     QStringLiteral("relWoertSachgebiet LEFT JOIN WSachgebiet ON WSachgebiet.ID_Sachgebiet = "
                                    "relWoertSachgebiet.ID_WSachgebiet"),
                     QStringLiteral("relWoertSachgebiet.ID_Woerterbuch"),
                     QStringLiteral("relWoertSachgebiet.ID_Woerterbuch, WSachgebiet.Sachgebiet, "
                                    "WSachgebiet.Abkuerzung, WSachgebiet.ID_Sachgebiet")),
            entries);
        readOwn(
            &EntryParts::attributes, Kind::Attribute,
            ofOwners(QStringLiteral("relWoertWKat.ID_Woerterbuch, relWoertWKat.KategorieWert, "
                                    "WKategorie.Kategorie, WKategorie.Abkuerzung, WKategorie.ID_WKategorie"),
                     QStringLiteral("relWoertWKat LEFT JOIN WKategorie ON WKategorie.ID_WKategorie = "
                                    "relWoertWKat.ID_WKategorie"),
                     QStringLiteral("relWoertWKat.ID_Woerterbuch"),
                     QStringLiteral("relWoertWKat.ID_Woerterbuch, WKategorie.Kategorie, "
                                    "relWoertWKat.KategorieWert, WKategorie.Abkuerzung")),
            entries);
        QList<qint64> meaningIds;
        forEach(ofOwners(QStringLiteral("Wortbedeutung.ID_Woerterbuch, Wortbedeutung.ID_Wortbedeutung, "
                                        "Wortbedeutung.Wortbedeutung"),
                         QStringLiteral("Wortbedeutung"), QStringLiteral("Wortbedeutung.ID_Woerterbuch"),
                         QStringLiteral("Wortbedeutung.ID_Woerterbuch, Wortbedeutung.Wortbedeutung, "
                                        "Wortbedeutung.ID_Wortbedeutung")),
                entries, [&](const jet::Recordset& rs) {
                    std::vector<Meaning>& meanings = own(rs.int64Value(0)).meanings;
                    meanings.push_back({rs.int64Value(1), optText(rs, 2), 1, {}, {}});
                    meaningAt_.insert(meanings.back().id, {rs.int64Value(0), meanings.size() - 1});
                    meaningIds.push_back(meanings.back().id);
                });
        if (meaningIds.isEmpty())
            return std::move(parts_);
        const jet::Params meanings{{QStringLiteral("pIds"), QVariant::fromValue(meaningIds)}};
        forEach(ofOwners(QStringLiteral("WortBedBsp.ID_Wortbedeutung, WortBedBsp.Beispiel, "
                                        "WortBedBsp.Beispieluebersetzung"),
                         QStringLiteral("WortBedBsp"), QStringLiteral("WortBedBsp.ID_Wortbedeutung"),
                         QStringLiteral("WortBedBsp.ID_Wortbedeutung, WortBedBsp.ID_WortbedBsp")),
                meanings, [this](const jet::Recordset& rs) {
                    examplesOf(rs.int64Value(0)).push_back({optText(rs, 1), optText(rs, 2)});
                });
        for (auto it = examples_.cbegin(); it != examples_.cend(); ++it)
            if (Meaning* m = meaning(it.key()))
                m->copies = distinctTexts(*it);
        forEach(
            ofOwners(QStringLiteral("relWortbedWKat.ID_Wortbedeutung, relWortbedWKat.KategorieWert, "
                                    "WKategorie.Kategorie, WKategorie.Abkuerzung, WKategorie.ID_WKategorie"),
                     QStringLiteral("relWortbedWKat LEFT JOIN WKategorie ON WKategorie.ID_WKategorie = "
                                    "relWortbedWKat.ID_WKategorie"),
                     QStringLiteral("relWortbedWKat.ID_Wortbedeutung"),
                     order_ == Order::Union
                         ? QStringLiteral("relWortbedWKat.ID_Wortbedeutung, WKategorie.Kategorie, "
                                          "relWortbedWKat.KategorieWert, WKategorie.Abkuerzung, "
                                          "WKategorie.ID_WKategorie")
                         : QStringLiteral("relWortbedWKat.ID_Wortbedeutung, WKategorie.ID_WKategorie")),
            meanings, [this](const jet::Recordset& rs) {
                Meaning* m = meaning(rs.int64Value(0));
                if (!m)
                    return;
                Assignment a = assignment(rs, Kind::Attribute);
                if (order_ == Order::Union) {
                    // The union tells a meaning's attributes apart by row and texts alone.
                    if (!rs.isNull(4))
                        a.attributeId = rs.int64Value(4);
                    if (std::any_of(m->attributes.begin(), m->attributes.end(), [&](const Assignment& b) {
                            return b.attributeId == a.attributeId && sameText(b.value, a.value);
                        }))
                        return;
                    const Assignment* before = m->attributes.empty() ? nullptr : &m->attributes.back();
                    a.sameTextsAsBefore = before && sameText(before->name, a.name) &&
                                          sameText(before->value, a.value) &&
                                          sameText(before->abbreviation, a.abbreviation);
                }
                m->attributes.push_back(std::move(a));
            });
        forEach(ofOwners(
                    QStringLiteral("relWortbedSachgebiet.ID_Wortbedeutung, WSachgebiet.ID_Sachgebiet, "
                                   "WSachgebiet.Sachgebiet, WSachgebiet.Abkuerzung"),
                    QStringLiteral("relWortbedSachgebiet LEFT JOIN WSachgebiet ON "
                                   "WSachgebiet.ID_Sachgebiet = relWortbedSachgebiet.ID_Sachgebiet"),
                    QStringLiteral("relWortbedSachgebiet.ID_Wortbedeutung"),
                    order_ == Order::Union
                        ? QStringLiteral("relWortbedSachgebiet.ID_Wortbedeutung, WSachgebiet.Sachgebiet, "
                                         "WSachgebiet.Abkuerzung, WSachgebiet.ID_Sachgebiet")
                        : QStringLiteral("relWortbedSachgebiet.ID_Wortbedeutung, WSachgebiet.ID_Sachgebiet")),
                meanings, [this](const jet::Recordset& rs) {
                    Meaning* m = meaning(rs.int64Value(0));
                    Assignment a = assignment(rs, Kind::Subject);
                    // The union's rows name a meaning's subject area by its texts, not its row.
                    if (m &&
                        !(order_ == Order::Union ? containsText(m->subjects, a) : contains(m->subjects, a)))
                        m->subjects.push_back(std::move(a));
                });
        return std::move(parts_);
    }
    // The examples of the range's meanings, in the order of their rows; read() reads them.
    QHash<qint64, std::vector<ExampleRow>> takeExamples() { return std::move(examples_); }

private:
    // The selection's grouping keeps one row of examples of the same text, as the collation
    // compares texts: without regard to case. A meaning has few examples: each is compared with
    // those kept before it, which stops at the first difference; many take the texts' keys.
    int distinctTexts(const std::vector<ExampleRow>& examples) const {
        if (examples.size() > kComparedOneByOne)
            return distinctKeys(examples);
        std::vector<const ExampleRow*> kept;
        for (const ExampleRow& e : examples)
            if (std::none_of(kept.begin(), kept.end(), [&](const ExampleRow* k) {
                    return sameText(k->beispiel, e.beispiel) && sameText(k->uebersetzung, e.uebersetzung);
                }))
                kept.push_back(&e);
        return int(kept.size());
    }
    int distinctKeys(const std::vector<ExampleRow>& examples) const {
        const auto key = [this](const OptText& t) { return t ? keyOf(*t) : QByteArray(); };
        QSet<std::pair<QByteArray, QByteArray>> texts;
        for (const ExampleRow& e : examples)
            texts.insert({key(e.beispiel), key(e.uebersetzung)});
        return int(texts.size());
    }
    bool sameText(const OptText& a, const OptText& b) const {
        if (!a || !b)
            return !a && !b;
        return textKey_.equal(*a, *b);
    }
    static constexpr std::size_t kComparedOneByOne = 16;
    // Names and values repeat from entry to entry: each text's key is made once a range.
    QByteArray keyOf(const QString& text) const {
        auto it = keys_.find(text);
        if (it == keys_.end())
            it = keys_.insert(text, textKey_(text));
        return *it;
    }

    // The names of the few attributes and subject areas come with every row that links one:
    // each one's texts are read once, and its rows share them.
    Assignment assignment(const jet::Recordset& rs, Kind kind) {
        const bool subject = kind == Kind::Subject;
        Assignment a;
        if (!subject)
            a.value = optText(rs, 1);
        const int idColumn = subject ? 1 : 4;
        if (rs.isNull(idColumn))
            return a; // no row of that id: no name either
        const qint64 id = rs.int64Value(idColumn);
        if (subject)
            a.subjectId = id;
        auto& names = subject ? subjectNames_ : attributeNames_;
        auto it = names.constFind(id);
        if (it == names.constEnd())
            it = names.insert(id, {optText(rs, 2), optText(rs, 3)});
        a.name = it->first;
        a.abbreviation = it->second;
        return a;
    }

    // Subject areas group by their row: links to the same one, or to none, give one.
    // An entry's own assignments come to the selection as texts, and it keeps one row of
    // equal texts.
    void readOwn(std::vector<Assignment> EntryParts::*list, Kind kind, const QString& sql,
                 const jet::Params& params) {
        forEach(sql, params, [&](const jet::Recordset& rs) {
            Assignment a = assignment(rs, kind);
            std::vector<Assignment>& owned = own(rs.int64Value(0)).*list;
            if (!containsText(owned, a))
                owned.push_back(std::move(a));
        });
    }
    bool containsText(const std::vector<Assignment>& list, const Assignment& a) const {
        for (const Assignment& b : list)
            if (sameText(b.name, a.name) && sameText(b.value, a.value) &&
                sameText(b.abbreviation, a.abbreviation))
                return true;
        return false;
    }
    static bool contains(const std::vector<Assignment>& list, const Assignment& a) {
        for (const Assignment& b : list)
            if (b.subjectId == a.subjectId)
                return true;
        return false;
    }

    // Each statement's rows come by owner: an owner's rows follow each other, and the look-up
    // is made once for them. Only the newest owner is kept, so an insertion that moves the
    // table's items leaves nothing stale.
    EntryParts& own(qint64 id) {
        if (!last_.parts || last_.partsId != id)
            last_.parts = &parts_[id], last_.partsId = id;
        return *last_.parts;
    }
    std::vector<ExampleRow>& examplesOf(qint64 meaningId) {
        if (!last_.examples || last_.examplesId != meaningId)
            last_.examples = &examples_[meaningId], last_.examplesId = meaningId;
        return *last_.examples;
    }
    Meaning* meaning(qint64 id) {
        if (last_.meaningId != id || !last_.meaningRead) {
            const auto it = meaningAt_.constFind(id);
            last_.meaning = it == meaningAt_.constEnd() ? nullptr : &parts_[it->first].meanings[it->second];
            last_.meaningId = id;
            last_.meaningRead = true;
        }
        return last_.meaning;
    }

    template <class Visit> void forEach(const QString& sql, const jet::Params& params, Visit visit) {
        for (jet::Recordset rs = db_.openRecordset(sql, jet::RecordsetType::ForwardOnly, params); !rs.eof();
             rs.moveNext())
            visit(rs);
        last_ = {};
    }

    jet::Database& db_;
    const QList<qint64>& entries_;
    const jet::EqualTextKey textKey_;
    Order order_;
    mutable QHash<QString, QByteArray> keys_;
    QHash<qint64, EntryParts> parts_;
    QHash<qint64, std::vector<ExampleRow>> examples_;
    QHash<qint64, std::pair<qint64, std::size_t>> meaningAt_;                  // meaning -> entry, position
    QHash<qint64, std::pair<OptText, OptText>> subjectNames_, attributeNames_; // by row: name, abbreviation
    struct {
        EntryParts* parts = nullptr;
        qint64 partsId = 0;
        std::vector<ExampleRow>* examples = nullptr;
        qint64 examplesId = 0;
        Meaning* meaning = nullptr;
        qint64 meaningId = 0;
        bool meaningRead = false;
    } last_;
};

// One row of the entry: a meaning (none where withMeaning is false) with one of each list.
PrintRow combined(const PrintRow& entry, bool withMeaning, const Meaning& m, const Assignment& a,
                  const Assignment& s, const Assignment& ma, const Assignment& ms) {
    PrintRow r = entry;
    if (withMeaning) {
        r.meaningId = m.id;
        r.wortbedeutung = m.text;
    }
    r.sachgebiet = s.name;
    r.abkObjSach = s.abbreviation;
    r.kategorie = a.name;
    r.kategorieWert = a.value;
    r.abkObjKat = a.abbreviation;
    r.meaningKategorie = ma.name;
    r.meaningKategorieWert = ma.value;
    r.meaningAbkKat = ma.abbreviation;
    r.meaningSachgebiet = ms.name;
    r.meaningAbkSach = ms.abbreviation;
    return r;
}

// The entry's rows: its meanings in order, within each the combinations of its own and the
// meaning's assignments (a missing list counts as one empty item), in the order the
// selection's grouping gives them: its own by name, the meaning's by row; or in the union's.
EntryRows entryRows(const PrintRow& entry, const EntryParts* parts, Order order) {
    static const std::vector<Assignment> none(1);
    static const std::vector<Meaning> noMeaning{Meaning{0, std::nullopt, 1, {}, {}}};
    const auto orNone = [](const std::vector<Assignment>* list) -> const std::vector<Assignment>& {
        return list && !list->empty() ? *list : none;
    };
    const std::vector<Assignment>& subjects = orNone(parts ? &parts->subjects : nullptr);
    const std::vector<Assignment>& attributes = orNone(parts ? &parts->attributes : nullptr);
    const std::vector<Meaning>& meanings = parts && !parts->meanings.empty() ? parts->meanings : noMeaning;
    std::size_t count = 0;
    for (const Meaning& m : meanings)
        count += orNone(&m.attributes).size() * orNone(&m.subjects).size() * std::size_t(m.copies);
    EntryRows out;
    out.reserve(count * attributes.size() * subjects.size());
    const bool withMeaning = &meanings != &noMeaning;
    if (order == Order::Union) {
        // Within a meaning the union orders by the example's texts first, then the entry's
        // assignments, then the meaning's attributes and subject areas by their texts; a
        // meaning's attributes of equal texts come together under each subject area.
        for (const Meaning& m : meanings) {
            const std::vector<Assignment>& mAttributes = orNone(&m.attributes);
            const std::vector<Assignment>& mSubjects = orNone(&m.subjects);
            for (int copy = 0; copy < m.copies; ++copy)
                for (const Assignment& a : attributes)
                    for (const Assignment& s : subjects)
                        for (std::size_t g = 0; g < mAttributes.size();) {
                            std::size_t end = g + 1;
                            while (end < mAttributes.size() && mAttributes[end].sameTextsAsBefore)
                                ++end;
                            for (const Assignment& ms : mSubjects)
                                for (std::size_t i = g; i < end; ++i)
                                    out.push_back(combined(entry, withMeaning, m, a, s, mAttributes[i], ms));
                            g = end;
                        }
        }
        return out;
    }
    for (const Meaning& m : meanings) {
        const std::vector<Assignment>& mAttributes = orNone(&m.attributes);
        const std::vector<Assignment>& mSubjects = orNone(&m.subjects);
        for (const Assignment& a : attributes)
            for (const Assignment& s : subjects)
                for (const Assignment& ma : mAttributes)
                    for (const Assignment& ms : mSubjects)
                        for (int copy = 0; copy < m.copies; ++copy)
                            out.push_back(combined(entry, withMeaning, m, a, s, ma, ms));
    }
    return out;
}

} // namespace

namespace {

// The filter's clause as the rewriting adds it: the main entry's id in the list.
const QString kInFilterList =
    QStringLiteral("AND Woerterbuch.ID_Woerterbuch1 IN (SELECT ID_Woerterbuch FROM FilterSelektion1) ");

} // namespace

QString mainEntriesStatement(const QString& condition, bool inFilterList) {
    return QStringLiteral("PARAMETERS pNach Text, pBis Text; SELECT ") +
           entryFields(QStringLiteral("Woerterbuch")) +
           QStringLiteral(", Woerterbuch.SortBegriff FROM Woerterbuch WHERE (") + condition +
           QStringLiteral(") AND Woerterbuch.ID_Woerterbuch = Woerterbuch.ID_Woerterbuch1 ") +
           (inFilterList ? kInFilterList : QString()) +
           QStringLiteral("ORDER BY Woerterbuch.SortBegriff, Woerterbuch.ID_Woerterbuch");
}

RangeSelection::RangeSelection(jet::Database& db, Reads reads, int entriesPerRange,
                               std::shared_ptr<SubEntryMap> subEntries, RelatedRows* related,
                               bool inFilterList, Order order)
    : db_(db), reads_(reads),
      ranges_(
          db,
          [inFilterList](const QString& condition) { return mainEntriesStatement(condition, inFilterList); },
          entriesPerRange),
      subEntries_(std::move(subEntries)), related_(related), inFilterList_(inFilterList), order_(order),
      entriesPerRange_(std::max(1, entriesPerRange)) {}

namespace {

// The rows of an entry that several files hold under the same name and id: the first file's,
// then those of the others it lacks, in the order of their meanings.
void addRowsOf(EntryRows& into, EntryRows&& more, const jet::EqualTextKey& key) {
    if (more == into)
        return;
    for (PrintRow& r : more)
        if (std::find(into.begin(), into.end(), r) == into.end())
            into.push_back(std::move(r));
    const auto meaningKey = [&key](const PrintRow& r) {
        return std::make_pair(
            r.wortbedeutung ? std::optional<QByteArray>(key(*r.wortbedeutung)) : std::nullopt, r.meaningId);
    };
    std::stable_sort(into.begin(), into.end(),
                     [&](const PrintRow& a, const PrintRow& b) { return meaningKey(a) < meaningKey(b); });
}

// Sub-entries of one main entry from another file, by id as the union orders them.
void addSubEntriesOf(std::vector<EntryRows>& into, std::vector<EntryRows>&& more,
                     const jet::EqualTextKey& key) {
    for (EntryRows& sub : more) {
        const PrintRow& first = sub.front();
        const auto same = std::find_if(into.begin(), into.end(), [&first](const EntryRows& e) {
            return e.front().id == first.id && e.front().dbName == first.dbName;
        });
        if (same != into.end()) {
            addRowsOf(*same, std::move(sub), key);
            continue;
        }
        const auto after = std::find_if(into.begin(), into.end(),
                                        [&first](const EntryRows& e) { return e.front().id > first.id; });
        into.insert(after, std::move(sub));
    }
}

} // namespace

MergedSelection::MergedSelection(std::vector<std::unique_ptr<RangeSelection>> collections,
                                 std::vector<std::shared_ptr<SubEntryMap>> subEntriesOf,
                                 std::shared_ptr<SubEntryMap> subEntries, const QString& sortOrderLocale)
    : collections_(std::move(collections)), subEntriesOf_(std::move(subEntriesOf)),
      subEntries_(std::move(subEntries)), textKey_(std::make_unique<jet::EqualTextKey>(sortOrderLocale)),
      heads_(collections_.size()) {}

MergedSelection::~MergedSelection() = default;

bool MergedSelection::eof() {
    return std::all_of(collections_.begin(), collections_.end(),
                       [](const std::unique_ptr<RangeSelection>& c) { return c->eof(); });
}

EntryRows MergedSelection::take() {
    // Each head's order: entries without a key first, then by key, collection name and id.
    struct Key {
        std::optional<QByteArray> sortKey;
        QByteArray name;
        qint64 id = 0;
        bool operator<(const Key& o) const {
            return std::tie(sortKey, name, id) < std::tie(o.sortKey, o.name, o.id);
        }
        bool operator==(const Key& o) const { return sortKey == o.sortKey && name == o.name && id == o.id; }
    };
    std::vector<std::optional<Key>> keys(collections_.size());
    std::optional<Key> least;
    for (std::size_t i = 0; i < collections_.size(); ++i) {
        RangeSelection& c = *collections_[i];
        if (c.eof())
            continue;
        if (!heads_[i])
            heads_[i] = c.sortKey() ? (*textKey_)(*c.sortKey()) : QByteArray();
        const EntryRows& head = c.peek();
        if (head.front().dbName != lastName_) {
            lastName_ = head.front().dbName;
            lastNameKey_ = (*textKey_)(lastName_);
        }
        const Key key{c.sortKey() ? heads_[i] : std::nullopt, lastNameKey_, head.front().id};
        if (!least || key < *least)
            least = key;
        keys[i] = key;
    }
    if (!least)
        return {};
    const Key first = *least;
    EntryRows rows;
    for (std::size_t i = 0; i < collections_.size(); ++i) {
        const std::optional<Key>& key = keys[i];
        if (!key || !(*key == first))
            continue;
        heads_[i].reset();
        if (rows.empty())
            rows = collections_[i]->take();
        else
            addRowsOf(rows, collections_[i]->take(), *textKey_);
    }
    // The entry's sub-entries in every file, as the union gathers them by name and parent.
    const std::pair<QString, qint64> parent{rows.front().dbName, rows.front().id};
    for (const std::shared_ptr<SubEntryMap>& of : subEntriesOf_) {
        if (!of)
            continue;
        const auto it = of->find(parent);
        if (it == of->end())
            continue;
        addSubEntriesOf((*subEntries_)[parent], std::move(it->second), *textKey_);
        of->erase(it);
    }
    return rows;
}

bool RangeSelection::eof() {
    while (at_ >= entries_.size()) {
        if (!readRange())
            return true;
    }
    return false;
}

bool RangeSelection::readRange() {
    entries_.clear();
    keys_.clear();
    at_ = 0;
    if (reads_ == Reads::Entries) {
        // The entries alone need no range to bound a grouping: one statement in the ranges'
        // order (the entries without a key first) reads them, a range's worth at a time.
        if (!whole_.isOpen() && !wholeRead_) {
            whole_ = db_.openRecordset(mainEntriesStatement(QStringLiteral("1 = 1"), inFilterList_),
                                       jet::RecordsetType::ForwardOnly);
            wholeRead_ = true;
        }
        for (int n = 0; n < entriesPerRange_ && whole_.isOpen() && !whole_.eof(); ++n, whole_.moveNext()) {
            entries_.push_back(EntryRows{entryReader_.row(whole_)});
            keys_.push_back(sortKeyOf(whole_));
        }
        if (whole_.isOpen() && whole_.eof())
            whole_.close();
        return !entries_.empty();
    }
    while (ranges_.openNext()) {
        std::vector<PrintRow> entries;
        for (jet::Recordset& rs = ranges_.rows(); !rs.eof(); rs.moveNext()) {
            entries.push_back(entryReader_.row(rs));
            keys_.push_back(sortKeyOf(rs));
        }
        ranges_.rows().close();
        if (entries.empty())
            continue;
        if (reads_ == Reads::Entries) {
            for (PrintRow& e : entries)
                entries_.push_back(EntryRows{std::move(e)});
            return true;
        }
        // The range's sub-entries: those whose main entry is in it.
        std::vector<PrintRow> subs;
        if (reads_ == Reads::WithSubEntries && subEntries_) {
            jet::Recordset rs = db_.openRecordset(
                QStringLiteral("PARAMETERS pNach Text, pBis Text; SELECT ") +
                    entryFields(QStringLiteral("Eintrag")) +
                    QStringLiteral(
                        " FROM Woerterbuch INNER JOIN Woerterbuch AS Eintrag ON Eintrag.ID_Woerterbuch1 = "
                        "Woerterbuch.ID_Woerterbuch WHERE (") +
                    ranges_.condition() +
                    QStringLiteral(") AND Woerterbuch.ID_Woerterbuch = Woerterbuch.ID_Woerterbuch1 AND "
                                   "Eintrag.ID_Woerterbuch <> Eintrag.ID_Woerterbuch1 ") +
                    (inFilterList_ ? kInFilterList : QString()) +
                    QStringLiteral("ORDER BY Eintrag.ID_Woerterbuch1, Eintrag.ID_Woerterbuch"),
                jet::RecordsetType::ForwardOnly, ranges_.params());
            subs = entryReader_.rows(rs);
        }
        // Their rows are read by their ids, each table through its owner's index.
        QList<qint64> ids;
        ids.reserve(qsizetype(entries.size()) + qsizetype(subs.size()));
        for (const std::vector<PrintRow>* list : {&entries, &subs})
            for (const PrintRow& e : *list)
                ids.push_back(e.id);
        PartsReader reader(db_, ids, order_);
        const QHash<qint64, EntryParts> parts = reader.read();
        const auto partsOf = [&parts](qint64 id) {
            const auto it = parts.constFind(id);
            return it == parts.constEnd() ? nullptr : &*it;
        };
        entries_.reserve(entries.size());
        for (const PrintRow& e : entries)
            entries_.push_back(entryRows(e, partsOf(e.id), order_));
        for (const PrintRow& sub : subs)
            (*subEntries_)[{sub.dbName, sub.id1}].push_back(entryRows(sub, partsOf(sub.id), order_));
        if (related_)
            related_->readRange(ids, reader.takeExamples());
        return true;
    }
    return false;
}

} // namespace lexo::publish
