#pragma once

#include "shell/window/LaunchPlan.h"

#include "OutputSink.h"
#include "PrintRow.h"
#include "WebPaths.h"

#include <QDate>
#include <QString>

#include <cstdint>

namespace lexo::publish {

// The program maker's address and name in the logo link of every page.
inline constexpr const char* kMakerWebAddress = shell::window::MakerWebSite;
inline constexpr const char* kMakerName = "Lexomant";
// The logo beside the pages, one spelling in the link and on disk.
inline constexpr const char* kLogoPath = "Images/LX_logo.jpg";

// What the frame of a page is made of.
struct HtmlFrameData {
    std::int16_t projektTyp = 0; // 1 dictionary, 2 link collection
    QString programName;         // LabelTxt 1
    QString indexCaption;        // LabelTxt 789
    OptText uebersetzungVon;
    OptText uebersetzungNach;
    OptText kurzbeschreibung;
    QString charset;
    QString filterCaption; // empty when the filter restricts neither attributes nor subjects
    QString outputFolder;
    QDate today;
    WebPathContext web;
};

enum class FramePage { Page, Index };

// PrintHTMLMetaTagsAndTitle: charset and viewport META, then TITLE.
void PrintHTMLMetaTagsAndTitle(const HtmlFrameData& data, OutputSink& out);
// PrintHTMLHeader: the header block. On a page it also makes outputBaseName end in ".HTM",
// sets indexFileName and links to the index page.
void PrintHTMLHeader(const HtmlFrameData& data, FramePage page, QString& outputBaseName,
                     QString& indexFileName, OutputSink& out);
// PrintHTMLFooter: the footer block.
void PrintHTMLFooter(OutputSink& out);

// The index page's file name for an output base name (with or without ".HTM").
QString indexFileNameFor(const QString& outputBaseName);

} // namespace lexo::publish
