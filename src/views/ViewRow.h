#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>

#include <vector>

namespace lexo::views {

// One row of a view's row set: the query's field names and the row's values in that order.
// Names match without regard to case.
struct ViewRow {
    QStringList fields;
    std::vector<QVariant> values;

    int indexOf(const QString& field) const;
    // Null when the row has no such field.
    QVariant value(const QString& field) const;
};

} // namespace lexo::views
