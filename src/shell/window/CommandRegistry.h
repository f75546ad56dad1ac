#pragma once

#include <QString>

#include <functional>
#include <map>

namespace lexo::shell::window {

// The windows and procedures that main-window commands reach, by name. Each subsystem
// registers its own; a command whose target is not registered stays disabled.
class CommandRegistry {
public:
    using Handler = std::function<void()>;

    void add(const QString& target, Handler handler);
    void remove(const QString& target);
    bool has(const QString& target) const;
    // Runs the handler; false when none is registered.
    bool call(const QString& target) const;

    // Whether an item's command can run: it has a command whose target is registered.
    bool isAvailable(const QString& item) const;

private:
    std::map<QString, Handler> handlers_;
};

} // namespace lexo::shell::window
