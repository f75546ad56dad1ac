#pragma once

#include <QLineEdit>
#include <QRegularExpressionValidator>

namespace lexo::rules {

// The digit filter of the rule assistant's number boxes: the digits 1 to 9 only, also for
// pasted text; maxLength 0 leaves the length free.
inline void digitsOnly(QLineEdit* box, int maxLength) {
    const QString pattern =
        maxLength > 0 ? QStringLiteral("[1-9]{0,%1}").arg(maxLength) : QStringLiteral("[1-9]*");
    box->setValidator(new QRegularExpressionValidator(QRegularExpression(pattern), box));
    if (maxLength > 0)
        box->setMaxLength(maxLength);
}

inline QLineEdit* namedBox(const char* name, QWidget* parent) {
    auto* e = new QLineEdit(parent);
    e->setObjectName(QLatin1String(name));
    return e;
}

} // namespace lexo::rules
