#include "JetError.h"

namespace lexo::jet {

JetError::JetError(ErrorCode code, const QString& message, const QString& sql, int position)
    : std::runtime_error(message.toStdString()), code_(code), message_(message), sql_(sql),
      position_(position) {}

} // namespace lexo::jet
