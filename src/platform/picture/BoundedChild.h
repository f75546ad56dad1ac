#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>

namespace lexo::picture {

// Runs a program with an argument list (no shell) under a time limit and limits on address
// space and processor time, and gives its standard output; nullopt when it did not start, was
// ended at the limit, or did not end with code 0.
std::optional<QByteArray> runBounded(const QString& program, const QStringList& arguments);

} // namespace lexo::picture
