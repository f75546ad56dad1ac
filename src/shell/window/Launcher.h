#pragma once

#include "LaunchPlan.h"

#include <functional>

class QWidget;

namespace lexo::shell::window {

// The question before a program named by the collection runs. The interface-text lists hold
// no text for it yet, so it is kept here, in both languages of the program.
QString confirmProgramQuestion(const LaunchPlan& plan);

// StartBrowser: carries out a plan. A program runs only when the user confirms it; it is
// started on its own with its argument list. Failures go to the error log as "StartBrowser".
// confirm asks the user; without it the question is a message box.
using ConfirmProgram = std::function<bool(const LaunchPlan&)>;
bool executeLaunchPlan(const LaunchPlan& plan, QWidget* parent = nullptr, const ConfirmProgram& confirm = {});

// StartBrowser as the word browser and the entry editor call it with the picked cell: a link
// opens in the desktop's browser; an attachment with the viewer program of its file type in
// the open collection (after the user confirms it), else with the desktop's default opener.
void StartBrowser(LaunchSource source, const QString& cellText, QWidget* parent = nullptr);

} // namespace lexo::shell::window
