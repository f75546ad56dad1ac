#pragma once

#include "filter/FilterState.h"
#include "report/ReportLayout.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>

namespace lexo::jet {
class Database;
}

namespace lexo::reports {

struct StatisticCounts {
    std::int32_t atLoad = 0;     // AllWords, once at load
    std::int32_t firstLevel = 0; // AllWordsErsteEbene: main entries
    std::int32_t all = 0;        // AllWordsOrderByBegriff: main entries and sub-entries
};

// What the description of the statistic reads besides the counts.
struct StatisticFilter {
    filter::FilterState state; // the filter dialog's boxes (ticked criteria, dates)
    QString attributes;        // gFilterKategorie
    QString subjects;          // gFilterSachgebiet
    bool allLetters = true;
    QString letter; // gFilterBuchstabe1
};

using LabelText = std::function<QString(int)>;

// The rows of a rewritten statement (0 when it has none).
std::int32_t countRows(jet::Database& db, const QString& statement);

// The statistic text, one item a line, in the order it is written; indented lines begin with
// ten blanks.
QStringList statisticLines(const LabelText& text, const StatisticCounts& counts,
                           const StatisticFilter& filter);

// The printed page: a bold title block with a rule, the statistic lines and a footer rule with
// the date 1500 twips above the bottom edge; print columns are counted in average character
// widths of the current font. The page has the size of the setup (the printer's paper).
report::LaidOutPage statisticPage(const QString& title, const QStringList& lines, const QString& date,
                                  const report::PageSetup& setup = {});

} // namespace lexo::reports
