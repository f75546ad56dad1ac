#pragma once

#include "jet/JetError.h"

#include <QString>

namespace lexo::database {

// The step of making a new collection file that failed.
enum class CreationStep { CreateFile, Tables, Queries, InfoRow, FieldProperties };

// A collection file could not be made; the half-made file is gone. Carries the engine's error
// (code and message, for the error log), the path and the step.
class CollectionFileError : public jet::JetError {
public:
    CollectionFileError(const jet::JetError& cause, const QString& path, CreationStep step);

    QString path() const { return path_; }
    CreationStep step() const { return step_; }

private:
    QString path_;
    CreationStep step_;
};

} // namespace lexo::database
