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

    FlatList attributes(FlatListKind::PerRow);
    FlatList attributeAbbreviations(FlatListKind::PerRow);
    for (; attributes_.at(id); attributes_.next()) {
        const QVariant value = attributes_.value(3);
        attributes.add(flatAttributeItem(attributes_.value(1), value));
        attributeAbbreviations.add(flatAttributeItem(attributes_.value(2), value));
    }
    row.eigenschaften = attributes.text();
    row.abkEigenschaften = attributeAbbreviations.text();

    FlatList subjects(FlatListKind::Sparse);
    FlatList subjectAbbreviations(FlatListKind::Sparse);
    for (; subjects_.at(id); subjects_.next()) {
        subjects.add(subjects_.value(1));
        subjectAbbreviations.add(subjects_.value(2));
    }
    row.sachgebiete = subjects.text();
    row.abkSachgebiete = subjectAbbreviations.text();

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
