#pragma once

#include <QString>

#include <stdexcept>

namespace lexo::jet {

// Error numbers of the old engine that callers test; the values are the old numbers so that
// the error log keeps them.
enum class ErrorCode : int {
    None = 0,
    Generic = 3000,
    NoCurrentRecord = 3021,       // no current row (BOF/EOF)
    DuplicateKey = 3022,          // unique index or primary key violated
    ObjectNotFound = 3078,        // table or query not found
    ItemNotFound = 3265,          // field or item not in the collection
    FieldRequired = 3314,         // a required field is Null
    ZeroLengthNotAllowed = 3315,  // "" in a field that does not allow it
    ValueTooLong = 3163,          // text longer than the field size
    RelatedRecordRequired = 3201, // orphan refused by a relation
    ObjectExists = 3012,          // object of that name already there
    SyntaxError = 3075,           // malformed SQL
    TypeMismatch = 3464,
    UpdateWithoutEdit = 3020, // Update without AddNew or Edit
    NotUpdatable = 3027,      // read-only recordset or database
    DatabaseLocked = 3008,
    NotADatabase = 3343,     // unrecognised database format
    CannotOpen = 3044,       // not a valid path / cannot open the file
    Interrupted = 3059,      // a statement ran past its time limit and was ended
    DialogCancelled = 32755, // a common dialog cancelled by the user
};

// The one error type of the database layer: a named code, the engine's message, and where it
// came from (the SQL text and the character position, when known).
class JetError : public std::runtime_error {
public:
    JetError(ErrorCode code, const QString& message, const QString& sql = {}, int position = -1);

    ErrorCode code() const { return code_; }
    int number() const { return static_cast<int>(code_); }
    QString message() const { return message_; }
    QString sql() const { return sql_; }
    int position() const { return position_; }
    // The field a rule refused ("Table.Field", or the field alone when the engine gave no table)
    // and, for a text too long, the field's size; empty and 0 when not known.
    QString field() const { return field_; }
    int limit() const { return limit_; }
    JetError& withField(const QString& field, int limit = 0);

private:
    ErrorCode code_;
    QString message_;
    QString sql_;
    int position_;
    QString field_;
    int limit_ = 0;
};

} // namespace lexo::jet
