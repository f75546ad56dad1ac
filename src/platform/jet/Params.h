#pragma once

#include <QString>
#include <QVariant>

#include <initializer_list>
#include <utility>
#include <vector>

namespace lexo::jet {

// Named values for a statement's parameters. Names match without regard to case, as Jet's did.
// A null QVariant is SQL Null.
class Params {
public:
    Params() = default;
    Params(std::initializer_list<std::pair<QString, QVariant>> values);

    void set(const QString& name, const QVariant& value);
    bool contains(const QString& name) const;
    // The value for name, or an invalid QVariant when unset.
    QVariant value(const QString& name) const;
    bool empty() const { return values_.empty(); }
    const std::vector<std::pair<QString, QVariant>>& entries() const { return values_; }

private:
    std::vector<std::pair<QString, QVariant>> values_;
};

} // namespace lexo::jet
