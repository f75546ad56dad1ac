#include "ViewRow.h"

namespace lexo::views {

int ViewRow::indexOf(const QString& field) const {
    for (int i = 0; i < fields.size(); ++i)
        if (fields.at(i).compare(field, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

QVariant ViewRow::value(const QString& field) const {
    const int i = indexOf(field);
    return i >= 0 && i < static_cast<int>(values.size()) ? values[static_cast<std::size_t>(i)] : QVariant();
}

} // namespace lexo::views
