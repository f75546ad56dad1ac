#pragma once

#include <QString>
#include <QStringList>

namespace lexo::shell {
class TextList;
}

namespace lexo::config {

// The names of the 20 sort orders in the order the dialog lists them (interface texts).
QStringList sortOrderNames(const shell::TextList& labelTxt);

// The list row of a stored name: the first whose trimmed text equals the trimmed name, with
// letter case; -1 when none does.
int sortOrderRow(const QStringList& listed, const QString& storedName);

} // namespace lexo::config
