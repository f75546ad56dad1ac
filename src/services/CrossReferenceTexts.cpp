#include "CrossReferenceTexts.h"

#include "jet/Database.h"
#include "jet/JetDate.h"

#include "shell/SharedCodes.h"

namespace lexo::services {

namespace {

const char* const kDictionaryRows =
    "SELECT Woerterbuch.ID_Woerterbuch, Woerterbuch.ID_Woerterbuch1, Woerterbuch.Begriff, "
    "Woerterbuch.Bemerkung,"
    " Wortbedeutung.Wortbedeutung, WortBedBsp.Beispiel, WortBedBsp.Beispieluebersetzung"
    " FROM (Woerterbuch LEFT JOIN Wortbedeutung ON Woerterbuch.ID_Woerterbuch = Wortbedeutung.ID_Woerterbuch)"
    " LEFT JOIN WortBedBsp ON Wortbedeutung.ID_Wortbedeutung = WortBedBsp.ID_Wortbedeutung"
    " ORDER BY Woerterbuch.ID_Woerterbuch, Wortbedeutung.ID_Wortbedeutung, WortBedBsp.ID_WortbedBsp;";

const char* const kLinkRows =
    "SELECT Woerterbuch.ID_Woerterbuch, Woerterbuch.ID_Woerterbuch1, Woerterbuch.Begriff, "
    "Woerterbuch.Bemerkung,"
    " URL.URLName, URL.URL, URL.URLNotiz"
    " FROM Woerterbuch LEFT JOIN URL ON Woerterbuch.ID_Woerterbuch = URL.ID_Woerterbuch"
    " ORDER BY Woerterbuch.ID_Woerterbuch, URL.ID_URL;";

std::int32_t idOf(const QVariant& v) {
    return static_cast<std::int32_t>(v.toLongLong());
}

std::int32_t mainIdOf(const QVariant& main, std::int32_t own) {
    return main.isNull() || main.toLongLong() == 0 ? own : idOf(main);
}

} // namespace

ChangeStamp changeStampOf(const QVariant& value) {
    if (value.isNull())
        return std::nullopt;
    if (ChangeStamp when = jet::parseJetDate(value.toString()))
        return when;
    return jet::makeJetDateTime(QDate(9999, 12, 31), QTime(23, 59, 59));
}

std::vector<int> searchedSlots(const CrossReferenceOptions& o, std::int16_t kind) {
    std::vector<int> fieldSlots;
    if (o.searchTerm)
        fieldSlots.push_back(0);
    if (o.searchRemark)
        fieldSlots.push_back(1);
    if (kind == shell::DictionaryKind::LinkCollection) {
        if (o.searchLinks)
            fieldSlots.insert(fieldSlots.end(), {2, 3, 4});
        return fieldSlots;
    }
    if (o.searchMeanings)
        fieldSlots.push_back(2);
    if (o.searchExamples)
        fieldSlots.push_back(3);
    if (o.searchTranslations)
        fieldSlots.push_back(4);
    return fieldSlots;
}

CrossReferenceTexts CrossReferenceTexts::load(jet::Database& db, std::int16_t kind) {
    CrossReferenceTexts t;
    jet::Recordset walk = db.openRecordset(
        QStringLiteral(
            "SELECT ID_Woerterbuch, ID_Woerterbuch1, Begriff, DateTimeStampLastChange FROM Woerterbuch"
            " ORDER BY ID_Woerterbuch;"),
        jet::RecordsetType::ForwardOnly);
    for (; !walk.eof(); walk.moveNext()) {
        const std::int32_t id = idOf(walk.value(0));
        t.entries_.push_back({id, mainIdOf(walk.value(1), id), walk.value(2).toString()});
        t.stamps_.insert(id, changeStampOf(walk.value(3)));
    }
    jet::Recordset rs = db.openRecordset(
        QString::fromLatin1(kind == shell::DictionaryKind::LinkCollection ? kLinkRows : kDictionaryRows),
        jet::RecordsetType::ForwardOnly);
    for (; !rs.eof(); rs.moveNext()) {
        SearchRow row;
        row.entryId = idOf(rs.value(0));
        row.mainId = mainIdOf(rs.value(1), row.entryId);
        for (int slot = 0; slot < SearchRow::Slots; ++slot) {
            const QVariant v = rs.value(2 + slot);
            row.present[slot] = !v.isNull();
            row.text[slot] = v.toString();
            row.folded[slot] = row.text[slot].toCaseFolded();
        }
        t.rows_.push_back(std::move(row));
    }
    return t;
}

std::vector<const SearchRow*> CrossReferenceTexts::hits(const QString& term,
                                                        const std::vector<int>& fieldSlots, bool restrictLast,
                                                        const QDateTime& mark) const {
    std::vector<const SearchRow*> found;
    if (fieldSlots.empty())
        return found;
    const QString folded = term.toCaseFolded();
    const int last = fieldSlots.back();
    const auto changedAfterMark = [&](const SearchRow& row) {
        const ChangeStamp changed = stamp(row.entryId);
        return changed && *changed > mark;
    };
    if (index_ && index_->contains(folded)) {
        const auto lastBit = static_cast<std::uint8_t>(1u << last);
        for (const auto& at : index_->occurrences(folded)) {
            const SearchRow& row = rows_[at.row];
            if ((at.fieldSlots & ~lastBit) != 0 || !restrictLast || changedAfterMark(row))
                found.push_back(&row);
        }
        return found;
    }
    for (const SearchRow& row : rows_) {
        for (const int slot : fieldSlots) {
            if (!row.present[slot] || !row.folded[slot].contains(folded))
                continue;
            if (slot == last && restrictLast && !changedAfterMark(row))
                continue;
            found.push_back(&row);
            break;
        }
    }
    return found;
}

void CrossReferenceTexts::indexTerms(const QStringList& terms, const std::vector<int>& fieldSlots) {
    QStringList folded;
    folded.reserve(terms.size());
    for (const QString& t : terms)
        folded << t.toCaseFolded();
    index_ = std::make_unique<CrossReferenceTermIndex>(rows_, fieldSlots, folded);
}

bool termStartsInsideWord(const SearchRow& row, const std::vector<int>& fieldSlots, const QString& term) {
    QString joined;
    for (const int slot : fieldSlots)
        if (row.present[slot])
            joined += row.text[slot] + QLatin1Char('/');
    const qsizetype at = joined.indexOf(term, 0, Qt::CaseSensitive);
    if (at < 1)
        return false;
    const QChar before = joined.at(at - 1);
    return before.toUpper() != before.toLower();
}

} // namespace lexo::services
