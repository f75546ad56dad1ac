#pragma once

#include "EntryWriter.h"
#include "HtmlFrame.h"
#include "OutputKind.h"
#include "PrintSelection.h"
#include "WebPaths.h"

#include <QChar>
#include <QString>

#include <cstdint>
#include <functional>

namespace lexo::publish {

// Everything one output run reads, gathered before it starts.
struct RunSettings {
    OutputKind mode = OutputKind::PrinterOrPreview; // from gOutputMode
    QString outputPath;                             // the chosen output file (published modes)
    QString charset = QStringLiteral("UTF-8");
    int entriesPerPage = 20; // HTML
    EntryOptions options;
    EntryTexts texts;
    LetterSkip letters;
    HtmlFrameData frame; // its charset, folder and links are set by the run
    WebPathContext web;
    QString authorUrl;
    QString mediaFolderPath; // the collection's media folder, no trailing separator
    bool showUrlSeparate = false;
    QChar fieldSeparator = QLatin1Char(';');
    QChar recordSeparator = QLatin1Char('|');
    QString fontVon;
    QString fontNach;
    QString styleSheetPath;    // of HTML pages; "" for none
    QString xmlStyleSheetPath; // of XML documents; "" for none
    QString programFolder;     // gAppPath: its Images and Stylesheets are copied beside pages
    QString newIconPath;       // gNewIconPath: "" for no new-entry icon
    int newNumberOfDays = 0;   // gNewNumberOfDays
    bool showRating = false;   // gShowRating
    std::function<QString(int)> labelText;
    bool printTitle = true; // printed pages start with the title block
    // Asked before delimited text in which this many characters were written as "?" replaces
    // its file: false keeps the file as it was. Unset writes it.
    std::function<bool(qint64 replaced)> confirmReplaced;
};

// What a run did.
struct RunResult {
    qint64 entries = 0;
    int pages = 0;
    QStringList files;              // files written, in order
    QStringList problems;           // folders that could not be copied beside the output
    QStringList refusedStyleSheets; // named by the settings but no style sheet: linked, not copied
    QStringList outsideStyleSheets; // a style sheet outside the collection's and program's folders
                                    // or no regular file there: linked, not copied
    QStringList skippedFiles;       // media entries left out of the copy: links, pipes, devices
    qint64 replacedCharacters = 0;  // written as "?" in delimited text
};

// Called after each entry; false cancels the run.
using RunProgress = std::function<bool(qint64 entriesWritten)>;

} // namespace lexo::publish
