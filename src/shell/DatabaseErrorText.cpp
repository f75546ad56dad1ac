#include "DatabaseErrorText.h"

#include "DialogTextList.h"

#include "jet/JetError.h"

namespace lexo::shell {

namespace {

namespace T = DatabaseErrorTxt;

// The field as the user knows it: the column name without its table.
QString shownField(const QString& field) {
    return field.mid(field.lastIndexOf(QLatin1Char('.')) + 1);
}

QString withField(const DialogTextList& texts, int withName, int without, const QString& field) {
    return field.isEmpty() ? texts.text(without) : texts.text(withName).arg(field);
}

} // namespace

QString databaseErrorText(const jet::JetError& error, const DialogTextList& texts) {
    using jet::ErrorCode;
    const QString field = shownField(error.field());
    switch (error.code()) {
    case ErrorCode::ValueTooLong:
        if (field.isEmpty() || error.limit() <= 0)
            return texts.text(T::TooLongNoField);
        return texts.text(T::TooLong).arg(field).arg(error.limit());
    case ErrorCode::ZeroLengthNotAllowed:
        return withField(texts, T::Empty, T::EmptyNoField, field);
    case ErrorCode::FieldRequired:
        return withField(texts, T::Required, T::EmptyNoField, field);
    case ErrorCode::DuplicateKey:
        return withField(texts, T::Duplicate, T::DuplicateNoField, field);
    case ErrorCode::RelatedRecordRequired:
        return texts.text(T::RelatedMissing);
    case ErrorCode::TypeMismatch:
        return texts.text(T::TypeMismatch);
    case ErrorCode::NotUpdatable:
        return texts.text(T::ReadOnly);
    case ErrorCode::DatabaseLocked:
        return texts.text(T::Locked);
    case ErrorCode::NotADatabase:
        return texts.text(T::NotADatabase);
    case ErrorCode::CannotOpen:
        return texts.text(T::CannotOpen);
    case ErrorCode::NoCurrentRecord:
        return texts.text(T::NoCurrentRow);
    case ErrorCode::ObjectNotFound:
    case ErrorCode::ItemNotFound:
        return texts.text(T::ObjectMissing);
    case ErrorCode::ObjectExists:
        return texts.text(T::ObjectExists);
    case ErrorCode::Interrupted:
        return texts.text(T::Interrupted);
    default:
        return texts.text(T::Other);
    }
}

} // namespace lexo::shell
