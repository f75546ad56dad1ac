#pragma once

#include <QObject>
#include <QString>

namespace lexo::config {

// The characters the separator boxes accept.
inline constexpr const char16_t* kSeparatorCharacters = u"%$§|;:,-_+*~#'\\{[]}\\&<>^°@";

enum class KeyRule { Digits, Separators };

// True when a typed character passes the rule; Backspace always passes.
bool acceptsCharacter(KeyRule rule, QChar c);

// Swallows typed keys that a box does not accept; control keys (cursor, Delete, Tab) pass.
class KeyFilter : public QObject {
    Q_OBJECT
public:
    KeyFilter(KeyRule rule, QObject* parent) : QObject(parent), rule_(rule) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    KeyRule rule_;
};

} // namespace lexo::config
