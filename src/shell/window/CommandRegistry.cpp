#include "CommandRegistry.h"

#include "CommandTable.h"

namespace lexo::shell::window {

void CommandRegistry::add(const QString& target, Handler handler) {
    handlers_[target] = std::move(handler);
}

void CommandRegistry::remove(const QString& target) {
    handlers_.erase(target);
}

bool CommandRegistry::has(const QString& target) const {
    return handlers_.count(target) != 0;
}

bool CommandRegistry::call(const QString& target) const {
    const auto it = handlers_.find(target);
    if (it == handlers_.end() || !it->second)
        return false;
    it->second();
    return true;
}

bool CommandRegistry::isAvailable(const QString& item) const {
    const Command* c = findCommand(item);
    if (!c)
        return false;
    // Commands without a target of their own (menu titles) can always run.
    return c->target.isEmpty() || has(c->target);
}

} // namespace lexo::shell::window
