#include "FlatEntrySource.h"

#include "FlatList.h"
#include "FlatSourceQueries.h"

namespace lexo::database {

using flatsql::Source;

FlatEntrySource::FlatEntrySource(jet::Database& db, FlatScope scope)
    : subjects_(db, flatsql::text(Source::EntrySubjects, scope), flatsql::params(scope)),
      attributes_(db, flatsql::text(Source::EntryAttributes, scope), flatsql::params(scope)),
      crossReferences_(db, flatsql::text(Source::EntryCrossReferences, scope), flatsql::params(scope)),
      urls_(db, flatsql::text(Source::EntryUrls, scope), flatsql::params(scope)) {}

WoerterbuchFlatRow FlatEntrySource::rowFor(std::int32_t id) {
    WoerterbuchFlatRow row;
    row.idWoerterbuch = id;

    const FlatNameLists subjects = readFlatSubjects(subjects_, id);
    row.sachgebiete = subjects.names;
    row.abkSachgebiete = subjects.abbreviations;

    const FlatNameLists attributes = readFlatAttributes(attributes_, id);
    row.eigenschaften = attributes.names;
    row.abkEigenschaften = attributes.abbreviations;

    FlatList crossReferences(FlatListKind::SparseSkipEmpty);
    for (; crossReferences_.at(id); crossReferences_.next())
        crossReferences.add(crossReferences_.value(1));
    row.querverweise = crossReferences.text();

    FlatList urls(FlatListKind::PerRowUrl);
    for (; urls_.at(id); urls_.next())
        urls.add(flatUrlItem(urls_.value(1), urls_.value(2), urls_.value(3)));
    row.urls = urls.text();
    return row;
}

} // namespace lexo::database
