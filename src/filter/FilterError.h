#pragma once

#include <QString>

#include <stdexcept>

namespace lexo::filter {

// A query that cannot be rewritten, or filter criteria that cannot be turned into SQL.
class FilterError : public std::runtime_error {
public:
    explicit FilterError(const QString& message) : std::runtime_error(message.toStdString()) {}
    QString message() const { return QString::fromStdString(what()); }
};

} // namespace lexo::filter
