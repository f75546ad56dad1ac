#include "FlatMeaningSource.h"

#include "FlatList.h"
#include "FlatSourceQueries.h"

namespace lexo::database {

using flatsql::Source;

FlatMeaningSource::FlatMeaningSource(jet::Database& db, FlatScope scope)
    : attributes_(db, flatsql::text(Source::MeaningAttributes, scope), flatsql::params(scope)),
      subjects_(db, flatsql::text(Source::MeaningSubjects, scope), flatsql::params(scope)),
      examples_(db, flatsql::text(Source::MeaningExamples, scope), flatsql::params(scope)) {}

WortbedeutungFlatRow FlatMeaningSource::rowFor(std::int32_t id) {
    WortbedeutungFlatRow row;
    row.idWortbedeutung = id;

    const FlatNameLists attributes = readFlatAttributes(attributes_, id);
    row.eigenschaften = attributes.names;
    row.abkEigenschaften = attributes.abbreviations;

    const FlatNameLists subjects = readFlatSubjects(subjects_, id);
    row.sachgebiete = subjects.names;
    row.abkSachgebiete = subjects.abbreviations;

    // One counter for both columns: an example and its translation carry the same number.
    FlatList examples(FlatListKind::NumberedLines);
    FlatList translations(FlatListKind::NumberedLines);
    for (; examples_.at(id); examples_.next()) {
        examples.add(examples_.value(1));
        translations.add(examples_.value(2));
    }
    row.beispiele = examples.text();
    row.uebersetzungen = translations.text();
    return row;
}

} // namespace lexo::database
