#include "JetError.h"

namespace lexo::jet {

JetError::JetError(ErrorCode code, const QString& message, const QString& sql, int position)
    : std::runtime_error(message.toStdString()), code_(code), message_(message), sql_(sql),
      position_(position) {}

JetError& JetError::withField(const QString& field, int limit) {
    field_ = field;
    limit_ = limit;
    return *this;
}

} // namespace lexo::jet
