#pragma once

namespace lexo::filter {

// The windows that show the filter dialog; each shows the frames that make sense for it.
enum class FilterOpener { WordBrowser, Print, Statistics, StandardReports, WordTrainer };

struct FilterFrames {
    bool pageSettings = false; // Frame1
    bool lists = false;        // Frame2
    bool dates = false;        // Frame3
    bool presence = false;     // Frame4
    bool reports = false;      // Frame5, over Frame1
};

constexpr FilterFrames framesFor(FilterOpener opener) {
    switch (opener) {
    case FilterOpener::WordBrowser:
        return {true, true, true, true, false};
    case FilterOpener::Print:
        return {false, true, true, true, false};
    case FilterOpener::Statistics:
        return {false, true, true, false, false};
    case FilterOpener::StandardReports:
        return {false, true, true, true, true};
    case FilterOpener::WordTrainer:
        return {false, true, true, false, false};
    }
    return {};
}

} // namespace lexo::filter
