#pragma once

#include "shell/TextPositions.h"

// Positions of the interface texts this folder shows. A position is the place of a row when
// its table is sorted by ID, counted from 0.

namespace lexo::reports::ReportLabel {

// entry editor: tooltip of the stop-and-save sound button; report element dialog: OK button
inline constexpr int Save = 83;
// configuration: report element frame; report element dialog caption
inline constexpr int PositionReportElements = 639;

} // namespace lexo::reports::ReportLabel
