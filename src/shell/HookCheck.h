#pragma once

#include <QStringList>

#include <initializer_list>

namespace lexo::shell {

// One hook the program must set: its name and whether it is set.
struct HookSlot {
    const char* name;
    bool set;
};

// The names of the hooks left unset, in the order given; start-up logs them and the program's
// test asserts there are none, so a step can never go missing silently.
inline QStringList missingHooks(std::initializer_list<HookSlot> hooks) {
    QStringList missing;
    for (const HookSlot& s : hooks)
        if (!s.set)
            missing << QString::fromLatin1(s.name);
    return missing;
}

} // namespace lexo::shell
