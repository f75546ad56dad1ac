#pragma once

#include <QString>

#include <cstdint>

namespace lexo::shell {

// The save dialog's filter for an extension: "XMLs (*.XML)".
QString outputFileFilter(const QString& extension);

// The chosen name with the extension of the output mode (".xml" for XML, ".htm" for HTML, ".std"
// for delimited text) when its file name has no point; other modes leave it as it is. Only the
// file name is tested, so a point in a folder name does not count.
QString withOutputExtension(const QString& fileName, std::int16_t outputMode);

// The save dialog of a print or publishing output. fileName: proposed name in, chosen name out.
// Sets gFileDialogError to 0, or to 32755 when the dialog is cancelled (fileName unchanged).
void AskOutputFileName(QString& fileName, const QString& title, const QString& extension);

} // namespace lexo::shell
