#include "StoredRows.h"

#include "PrintSelection.h"
#include "PublishError.h"

#include <algorithm>
#include <limits>

namespace lexo::publish {

namespace {

// The text fields of a row, in the order they are stored.
constexpr OptText PrintRow::*kTextFields[] = {&PrintRow::begriff,
                                              &PrintRow::aussprache,
                                              &PrintRow::bemerkung,
                                              &PrintRow::bild,
                                              &PrintRow::klang,
                                              &PrintRow::wortbedeutung,
                                              &PrintRow::kategorie,
                                              &PrintRow::kategorieWert,
                                              &PrintRow::abkObjKat,
                                              &PrintRow::sachgebiet,
                                              &PrintRow::abkObjSach,
                                              &PrintRow::meaningKategorie,
                                              &PrintRow::meaningKategorieWert,
                                              &PrintRow::meaningAbkKat,
                                              &PrintRow::meaningSachgebiet,
                                              &PrintRow::meaningAbkSach};

} // namespace

StoredRows::StoredRows(MainRows& rs, const LetterSkip& letters) {
    static_assert(std::size(kTextFields) == kTexts);
    EntryWalker walker(rs, letters);
    for (EntryRows entry = walker.next(); !entry.empty(); entry = walker.next())
        for (const PrintRow& row : entry)
            add(row);
}

void StoredRows::add(const PrintRow& r) {
    const Row* before = rows_.empty() ? nullptr : &rows_.back();
    Row row;
    row.id = r.id;
    row.id1 = r.id1;
    row.prioritaet = r.prioritaet;
    row.hasMeaning = r.meaningId.has_value();
    row.meaningId = r.meaningId.value_or(0);
    row.created = r.created;
    row.name = nameIndex(r.dbName);
    for (std::size_t i = 0; i < kTexts; ++i)
        row.texts[i] = keep(r.*kTextFields[i], before ? &before->texts[i] : nullptr);
    rows_.push_back(std::move(row));
}

StoredRows::Text StoredRows::keep(const OptText& text, const Text* before) {
    if (!text)
        return {};
    const auto* data = reinterpret_cast<const char16_t*>(text->utf16());
    const qsizetype length = text->size();
    // The entry's own texts repeat on each of its rows.
    if (before && before->length == length &&
        std::equal(data, data + length, chars_.begin() + before->offset))
        return *before;
    if (chars_.size() + std::size_t(length) > std::numeric_limits<std::uint32_t>::max())
        throw PublishError(QStringLiteral("The selection is too large to be published at once"));
    const Text kept{std::uint32_t(chars_.size()), std::int32_t(length)};
    chars_.insert(chars_.end(), data, data + length);
    return kept;
}

OptText StoredRows::textOf(Text t) const {
    if (t.length < 0)
        return std::nullopt;
    // An empty text stays an empty text, not a Null one.
    static const char16_t empty[] = u"";
    const char16_t* data = t.length == 0 ? empty : chars_.data() + t.offset;
    return QString(reinterpret_cast<const QChar*>(data), t.length);
}

std::uint32_t StoredRows::nameIndex(const QString& name) {
    if (!rows_.empty() && names_[rows_.back().name] == name)
        return rows_.back().name;
    if (const auto it = nameIndex_.constFind(name); it != nameIndex_.constEnd())
        return *it;
    const auto index = std::uint32_t(names_.size());
    names_.push_back(name);
    nameIndex_.insert(name, index);
    return index;
}

PrintRow StoredRows::row(std::size_t k) const {
    const Row& s = rows_[k];
    PrintRow r;
    r.id = s.id;
    r.id1 = s.id1;
    r.prioritaet = s.prioritaet;
    r.dbName = names_[s.name];
    r.created = s.created;
    if (s.hasMeaning)
        r.meaningId = s.meaningId;
    for (std::size_t i = 0; i < kTexts; ++i)
        r.*kTextFields[i] = textOf(s.texts[i]);
    return r;
}

} // namespace lexo::publish
