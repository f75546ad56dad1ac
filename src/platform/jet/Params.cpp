#include "Params.h"

namespace lexo::jet {

Params::Params(std::initializer_list<std::pair<QString, QVariant>> values) {
    for (const auto& [name, value] : values)
        set(name, value);
}

void Params::set(const QString& name, const QVariant& value) {
    for (auto& entry : values_) {
        if (entry.first.compare(name, Qt::CaseInsensitive) == 0) {
            entry.second = value;
            return;
        }
    }
    values_.emplace_back(name, value);
}

bool Params::contains(const QString& name) const {
    for (const auto& entry : values_)
        if (entry.first.compare(name, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

QVariant Params::value(const QString& name) const {
    for (const auto& entry : values_)
        if (entry.first.compare(name, Qt::CaseInsensitive) == 0)
            return entry.second;
    return {};
}

} // namespace lexo::jet
