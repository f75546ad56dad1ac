#pragma once

#include "LaunchPlan.h"

#include <functional>

class QWidget;

namespace lexo::shell::window {

// The text on one line: line breaks, tabs and direction marks written as \uXXXX.
QString oneLine(const QString& text);
// The question before a program named by the collection runs: the command on one line, each
// part that holds a blank or a quote in quotes.
QString confirmProgramQuestion(const LaunchPlan& plan);
// The question before a file outside the media folder, a program file or a link that is no web
// address opens; it names the file.
QString confirmOpenQuestion(const LaunchPlan& plan);

// StartBrowser: carries out a plan. What needs confirming (a program, a file outside the media
// folder, a program file, a local file link) goes on only when the user says yes; a program is
// started on its own with its argument list. Failures go to the error log as "StartBrowser".
// confirm asks the user; without it the question is a message box.
using ConfirmProgram = std::function<bool(const LaunchPlan&)>;
bool executeLaunchPlan(const LaunchPlan& plan, QWidget* parent = nullptr, const ConfirmProgram& confirm = {});

// StartBrowser as the word browser and the entry editor call it with the picked cell: a link
// opens in the desktop's browser; an attachment with the viewer program of its file type in
// the open collection (after the user confirms it), else with the desktop's default opener.
void StartBrowser(LaunchSource source, const QString& cellText, QWidget* parent = nullptr);

} // namespace lexo::shell::window
