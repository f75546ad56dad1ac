#pragma once

#include "OutputKind.h"
#include "OutputSink.h"

#include <QChar>
#include <QString>

#include <cstdint>

namespace lexo::publish {

class ElementFonts;
class PrintSurface;

// Where the element writers of one run write, and in which form.
struct ElementOutput {
    OutputKind mode = OutputKind::PrinterOrPreview;
    OutputSink* sink = nullptr;          // XML, HTML, delimited text, RSS
    PrintSurface* surface = nullptr;     // printer or preview
    const ElementFonts* fonts = nullptr; // printer or preview
    QChar fieldSeparator;
    QChar recordSeparator;
    qint64 entryId1 = 0; // the main entry being written: last field of delimited-text rows
    QString fontVon;     // font names of source- and target-language text in HTML
    QString fontNach;

    bool printing() const;
    // Text as it stands in the document: escaped for XML, HTML and RSS, raw in delimited text.
    QString text(const QString& value) const;
    // An address in an attribute of HTML: asciiAddress, escaped as text.
    QString address(const QString& link) const;
    // As text(), with each line break (CR LF, LF or CR) written as <BR>: for HTML.
    QString textWithBreaks(const QString& value) const;
    // One delimited-text row: value, field separator, tag, field separator, the main entry's
    // id after one blank, record separator, CR LF.
    QString delimitedRow(const QString& value, const QString& tag) const;
    void writeRow(const QString& value, const QString& tag) const { sink->write(delimitedRow(value, tag)); }
};

// A number as the old Str function wrote it: a blank in front of a positive number.
QString basicStr(qint64 value);

} // namespace lexo::publish
