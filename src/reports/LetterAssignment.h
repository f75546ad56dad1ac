#pragma once

#include <QString>

namespace lexo::jet {
class Database;
}
namespace lexo::shell {
struct Shared;
}

namespace lexo::reports {

enum class SetLetter { Yes, No };

// BuchstabenZuweisung: for every row of Buchstaben (in key order) whose Filterbuchstabe1 is the
// letter (exactly, case and all), gFilterBuchstabe2..6 become the row's further initials, a
// single blank where the row has none; with SetLetter::Yes gFilterBuchstabe1 becomes the letter
// too. The last matching row wins; no match changes nothing. gAllLetters is not touched.
void BuchstabenZuweisung(jet::Database& db, const QString& letter, shell::Shared& g, SetLetter setLetter);

} // namespace lexo::reports
