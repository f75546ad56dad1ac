#pragma once

#include <QDate>
#include <QString>

#include <cstdint>

class QCoreApplication;

namespace lexo::shell {

// Qt's own texts (standard buttons, file, font and print dialogs) and the locale of what the
// user reads follow the interface language: German loads Qt's German translations and makes
// German the default locale, so month and day names of the date formats are German too.
// Returns false when Qt's translations for the language are not installed.
bool applyInterfaceLanguage(QCoreApplication& app, std::int16_t uiLanguage);

// A date as the user reads it: 27.12.2026 in German, the locale's short form with four-digit
// year otherwise. Files keep their own fixed forms.
QString shownDate(const QDate& date);

} // namespace lexo::shell
