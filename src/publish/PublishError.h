#pragma once

#include <QString>

#include <stdexcept>

namespace lexo::publish {

// A failure of a publishing step that is not the database layer's: a Null where a text must
// stand, an output file that cannot be written, a character set the converter does not know.
class PublishError : public std::runtime_error {
public:
    explicit PublishError(const QString& message) : std::runtime_error(message.toStdString()) {}
    QString message() const { return QString::fromStdString(what()); }
};

} // namespace lexo::publish
