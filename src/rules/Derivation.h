#pragma once

#include "RuleData.h"

#include <QString>

#include <stdexcept>

namespace lexo::rules {

// A variant that cannot turn the term into a form: its search text is not where it is looked
// for, a position lies outside the term, or a value it needs is Null.
class DerivationError : public std::runtime_error {
public:
    enum class Kind { SearchTextNotFound, PositionOutOfRange, NullValue };
    DerivationError(Kind kind, const QString& message);
    Kind kind() const { return kind_; }

private:
    Kind kind_;
};

// The form one variant derives from a term: the inner replacement within the leading
// characters, the position steps at the start, in the middle and at the end, then the front
// and back texts. Text searches are case-sensitive. Throws DerivationError.
QString deriveForm(const QString& term, const RuleVariant& variant);

} // namespace lexo::rules
