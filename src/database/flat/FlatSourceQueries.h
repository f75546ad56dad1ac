#pragma once

#include "FlatRowTexts.h"

#include "jet/Params.h"

#include <QString>

namespace lexo::database::flatsql {

// The ordered statements behind the flat columns. Each reads the same join as the saved
// parameter query it stands for, with the owner id first and a total order, so that a
// build and a single refresh join the items in the same order. The texts are fixed, so the
// layer keeps them prepared.
enum class Source {
    EntrySubjects,
    EntryAttributes,
    EntryCrossReferences,
    EntryUrls,
    MeaningAttributes,
    MeaningSubjects,
    MeaningExamples,
};

QString text(Source source, const FlatScope& scope);
// The owner parameter of a single-owner text.
jet::Params params(const FlatScope& scope);

} // namespace lexo::database::flatsql
