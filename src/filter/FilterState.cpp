#include "filter/FilterState.h"

#include <algorithm>

namespace lexo::filter {

std::optional<FilterCheck> exclusivePartner(FilterCheck check) {
    switch (check) {
    case FilterCheck::Remark:
        return FilterCheck::NoRemark;
    case FilterCheck::NoRemark:
        return FilterCheck::Remark;
    case FilterCheck::Sound:
        return FilterCheck::NoSound;
    case FilterCheck::NoSound:
        return FilterCheck::Sound;
    case FilterCheck::Picture:
        return FilterCheck::NoPicture;
    case FilterCheck::NoPicture:
        return FilterCheck::Picture;
    case FilterCheck::Attachment:
        return FilterCheck::NoAttachment;
    case FilterCheck::NoAttachment:
        return FilterCheck::Attachment;
    case FilterCheck::Url:
        return FilterCheck::NoUrl;
    case FilterCheck::NoUrl:
        return FilterCheck::Url;
    case FilterCheck::CrossReference:
        return FilterCheck::NoCrossReference;
    case FilterCheck::NoCrossReference:
        return FilterCheck::CrossReference;
    case FilterCheck::InWork:
        return std::nullopt;
    }
    return std::nullopt;
}

bool IsFilterActive(const FilterState& state) {
    // Texts are compared as they are: a blank typed into a date box counts.
    return !state.attributes.isEmpty() || !state.subjects.isEmpty() || !state.toDate.isEmpty() ||
           !state.fromDate.isEmpty() || state.startRecord != QLatin1String(kNoStartRecord) ||
           std::any_of(state.checks.begin(), state.checks.end(), [](bool on) { return on; });
}

} // namespace lexo::filter
