#pragma once

#include <QChar>
#include <QString>
#include <QVariant>

#include <vector>

namespace lexo::exchange {

// Fields of delimited text as the text driver read them: a field may be put in double quotes
// (a doubled quote inside stands for one, and the separator and line breaks lose their
// meaning); an empty field outside quotes is Null, "" is the empty text.
std::vector<QVariantList> parseDelimited(const QString& text, QChar separator);

// One line for the writer, without its line end: texts in double quotes (quotes doubled),
// numbers bare with decimalSymbol for the point, Null as an empty field.
QString delimitedLine(const QVariantList& values, QChar separator, const QString& decimalSymbol);

} // namespace lexo::exchange
