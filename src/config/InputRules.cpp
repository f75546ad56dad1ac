#include "InputRules.h"

#include <QKeyEvent>

namespace lexo::config {

bool acceptsCharacter(KeyRule rule, QChar c) {
    if (c == QChar(u'\b'))
        return true;
    if (rule == KeyRule::Digits)
        return c >= QChar(u'0') && c <= QChar(u'9');
    return QStringView(kSeparatorCharacters).contains(c);
}

bool KeyFilter::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress)
        return QObject::eventFilter(watched, event);
    const auto* key = static_cast<QKeyEvent*>(event);
    const QString text = key->text();
    // Keys without a printable character (cursor keys, Delete, Tab, shortcuts) are no typing.
    if (text.isEmpty() || !text.front().isPrint() || (key->modifiers() & Qt::ControlModifier))
        return false;
    for (QChar c : text)
        if (!acceptsCharacter(rule_, c))
            return true;
    return false;
}

} // namespace lexo::config
