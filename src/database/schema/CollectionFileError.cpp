#include "CollectionFileError.h"

namespace lexo::database {

CollectionFileError::CollectionFileError(const jet::JetError& cause, const QString& path, CreationStep step)
    : jet::JetError(cause.code(), cause.message(), cause.sql(), cause.position()), path_(path), step_(step) {
    withField(cause.field(), cause.limit());
}

} // namespace lexo::database
