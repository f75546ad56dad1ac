#pragma once

#include <QString>
#include <QVariant>

#include <cstdint>
#include <vector>

namespace lexo::jet {
class Database;
}

namespace lexo::services {

// The fields search and replace works on, in the order of the window's choices.
enum class ReplaceField {
    Term,
    Remark,
    Meaning,
    Example,
    ExampleTranslation,
    LinkName,
    LinkAddress,
    LinkNote
};

inline constexpr int kReplaceFieldCount = 8;

// Which of the collection's fonts the text boxes take for a field.
enum class ReplaceFont { Source, Target, Remark };

struct ReplaceFieldInfo {
    const char* table;
    const char* key;   // the table's id column
    const char* field; // the column read and written
    int caption;       // label text
    ReplaceFont font;
    std::int16_t onlyKind; // the DictionaryKind it is offered for, 0 for both
};

const ReplaceFieldInfo& replaceFieldInfo(ReplaceField field);
bool replaceFieldOffered(ReplaceField field, std::int16_t projektTyp);

// The value with every occurrence of search replaced, compared without regard to case, in one
// pass from the left; the inserted text is not searched again.
QString replaceIgnoringCase(const QString& value, const QString& search, const QString& replacement);

// A Like pattern that finds the text itself anywhere in a value: the pattern characters of the
// typed text are bracketed so that they stand for themselves.
QString containsPattern(const QString& text);

struct ReplaceRow {
    qint64 id = 0;
    QString value;
};

// The rows whose field contains the search text (without regard to case); a Null or empty
// field is never found. The text is bound, never part of the statement.
std::vector<ReplaceRow> findReplaceRows(jet::Database& db, ReplaceField field, const QString& search);

// Writes the replaced value into every row, in one transaction; returns the rows written. On a
// failure (a value too long for the field) nothing is written and jet::JetError is thrown.
qint64 replaceInRows(jet::Database& db, ReplaceField field, const std::vector<ReplaceRow>& rows,
                     const QString& search, const QString& replacement);

} // namespace lexo::services
