#pragma once

#include "TextCodec.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace lexo::exchange {

// The layout of one delimited text file as schema.ini describes it. separator is kept as the
// user typed it (blanks included); the lines decide what it means.
struct TextLayout {
    QString fileName; // without folder, extension included
    bool colNameHeader = true;
    QString separator = QStringLiteral(";");
    CharacterSet characterSet = CharacterSet::Ansi;
    QString decimalSymbol = QStringLiteral(".");
};

// The six lines the text-import options write: a separator that is blank gives tab, one that
// is a comma after trimming gives the CSV form, any other goes between the brackets as typed.
QStringList importSchemaLines(const TextLayout& layout);
// The six lines an export writes: always a header line; a blank separator gives tab, any other
// (a comma too) goes between the brackets as typed.
QStringList exportSchemaLines(const TextLayout& layout);

// Replaces folder/schema.ini as a whole with the lines, in the ANSI code page (in UTF-8 with
// its byte-order mark when a line has characters the page lacks), each ended by CR LF. The folder is always
// named by the caller, never the process's current folder. Throws ExchangeError when the file cannot be
// written.
void writeSchemaIni(const QString& folder, const QStringList& lines);

// The section of folder/schema.ini for fileName (matched without regard to case), or nothing
// when there is no such file or section. Keys it does not know are passed over.
std::optional<TextLayout> readSchemaIni(const QString& folder, const QString& fileName);

// The character the reader and the writer split fields at: tab for a blank separator, else the
// separator's first non-blank character.
QChar fieldSeparator(const QString& separator);

} // namespace lexo::exchange
