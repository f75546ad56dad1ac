#include "WordListPaging.h"

#include "WordLine.h"

#include "filter/CountKeyRule.h"
#include "jet/Recordset.h"

#include <cmath>

namespace lexo::browser {

namespace {

QString textOf(const QVariant& v) {
    return v.isNull() ? QString() : v.toString();
}

bool flagSet(const QVariant& v) {
    return !v.isNull() && v.toLongLong() != 0;
}

} // namespace

WordLine wordLineFromRow(const jet::Recordset& rs) {
    WordLine line;
    line.id = static_cast<std::int32_t>(rs.value(QString::fromLatin1(kListIdColumn)).toLongLong());
    line.mainId = static_cast<std::int32_t>(rs.value(QStringLiteral("ID_Woerterbuch1")).toLongLong());
    line.file = textOf(rs.value(QStringLiteral("DATABASENAME")));
    const SubEntries sub =
        flagSet(rs.value(QStringLiteral("UNTERBEGRIFF"))) ? SubEntries::Some : SubEntries::None;
    const InWork work = flagSet(rs.value(QStringLiteral("INBEARBEITUNG"))) ? InWork::Yes : InWork::No;
    line.text = mainEntryLineText(textOf(rs.value(QStringLiteral("BEGRIFF"))), sub, work);
    return line;
}

void WordListPaging::reset(const QString& pageSizeText) {
    pageNo_ = 1;
    pageOffset_ = 0;
    pageRows_ = filter::pageSizeOf(pageSizeText) + 1;
}

PageButtons WordListPaging::buildPage(jet::Recordset& rs, const LetterSet& letters,
                                      const QString& startSetting, WordLines& lines) {
    PageButtons buttons;
    lines.clear();
    int listed = 1;
    if (pageOffset_ > 0) {
        rs.findFirst(QStringLiteral("woerterbuch.ID_Woerterbuch =") + idText(pageStartId_));
        // A page start deleted since: fall back to the first page.
        if (rs.noMatch()) {
            pageOffset_ = 0;
            pageNo_ = 1;
            rs.moveFirst();
        }
        buttons.previousEnabled = pageNo_ > 1;
    } else {
        if (startSetting.compare(QStringLiteral("---"), Qt::CaseInsensitive) != 0) {
            rs.moveLast();
            const qint64 count = rs.recordCount();
            const qint64 n = leadingNumber(startSetting);
            if (n < count)
                rs.move(1 - n);
            else
                rs.moveFirst();
        } else {
            rs.moveFirst();
        }
        pageNo_ = 1;
        buttons.previousEnabled = false;
    }
    while (!rs.eof() && listed != pageRows_) {
        const QVariant level = rs.value(QStringLiteral("EBENE"));
        if (!level.isNull() && level.toInt() == 1 &&
            letters.admits(textOf(rs.value(QStringLiteral("SORTBEGRIFF"))))) {
            ++listed;
            lines.append(wordLineFromRow(rs));
        }
        rs.moveNext();
    }
    buttons.nextEnabled = !rs.eof();
    return buttons;
}

// The steps of the walk above without the walk: the start row found by its key, the page's
// main entries read from there, the row after the last one listed looked up when the page is
// full (the walk stops there), none when the main entries ran out (the walk reads on to the end).
PageButtons WordListPaging::buildPage(const KeyedWordList& list, const LetterSet& letters, WordLines& lines,
                                      std::optional<std::int32_t>& nextRow) {
    PageButtons buttons;
    lines.clear();
    std::optional<ListPosition> from;
    if (pageOffset_ > 0) {
        from = list.positionOf(pageStartId_);
        if (!from) {
            pageOffset_ = 0;
            pageNo_ = 1;
        }
        buttons.previousEnabled = pageNo_ > 1;
    } else {
        pageNo_ = 1;
    }
    int listed = 1;
    std::optional<ListPosition> last;
    if (listed != pageRows_) {
        list.readMainEntries(from, [&](const jet::Recordset& rs) {
            const QVariant key = rs.value(QStringLiteral("SORTBEGRIFF"));
            if (letters.admits(textOf(key))) {
                ++listed;
                lines.append(wordLineFromRow(rs));
                last = ListPosition{key.toString(), lines.at(lines.size() - 1).id, key.isNull()};
            }
            return listed != pageRows_;
        });
    }
    if (listed != pageRows_)
        nextRow.reset();
    else if (last)
        nextRow = list.rowAfter(last);
    else // a page of no lines: the walk did not move
        nextRow = from ? std::optional<std::int32_t>(from->id) : list.rowAfter(std::nullopt);
    buttons.nextEnabled = nextRow.has_value();
    return buttons;
}

bool WordListPaging::prepareNextPage(jet::Recordset& rs, const WordLines& shown) {
    if (rs.eof())
        return false;
    return prepareNextPage(
        static_cast<std::int32_t>(rs.value(QString::fromLatin1(kListIdColumn)).toLongLong()), shown);
}

bool WordListPaging::prepareNextPage(std::optional<std::int32_t> nextRow, const WordLines& shown) {
    if (!nextRow)
        return false;
    if (!shown.empty())
        rememberPageStart(pageNo_, shown.at(0).id);
    pageStartId_ = *nextRow;
    pageOffset_ += pageRows_;
    ++pageNo_;
    return true;
}

bool WordListPaging::preparePreviousPage() {
    if (pageNo_ <= 1)
        return false;
    --pageNo_;
    pageOffset_ -= pageRows_;
    if (pageNo_ <= 1 || pageOffset_ <= 0) {
        pageNo_ = 1;
        pageOffset_ = 0;
        return true;
    }
    pageStartId_ = pageStartIds_[static_cast<size_t>(pageNo_)];
    return true;
}

void WordListPaging::positionAt(jet::Recordset& rs, const WordLines& shown, std::int32_t startId) {
    pageOffset_ = static_cast<std::int32_t>(rs.absolutePosition() + 1);
    pageStartId_ = startId;
    if (pageRows_ > 1)
        pageNo_ = pageOffset_ / (pageRows_ - 1);
    if (!shown.empty())
        rememberPageStart(pageNo_, shown.at(0).id);
    ++pageNo_;
}

void WordListPaging::rememberPageStart(std::int32_t page, std::int32_t id) {
    if (page < 0)
        return;
    // The old stack held 501 pages; this one grows with the list.
    if (static_cast<size_t>(page) >= pageStartIds_.size())
        pageStartIds_.resize(static_cast<size_t>(page) * 2 + 1, 0);
    pageStartIds_[static_cast<size_t>(page)] = id;
}

QString WordListPaging::rangeText(const QString& caption) const {
    const qint64 size = pageRows_ - 1;
    const qint64 first = size * (pageNo_ - 1) + 1;
    const qint64 last = size * pageNo_;
    return caption + QStringLiteral("\r\n") + QLatin1Char(' ') + QString::number(first) +
           QStringLiteral(" -") + QLatin1Char(' ') + QString::number(last);
}

} // namespace lexo::browser
