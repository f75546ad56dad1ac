#include "DialogTextList.h"

namespace lexo::shell {

QString DialogTextList::text(int position) const {
    return contains(position) ? items_[static_cast<std::size_t>(position)].Text : QString();
}

DialogTxtItem DialogTextList::item(int position) const {
    return contains(position) ? items_[static_cast<std::size_t>(position)] : DialogTxtItem{};
}

} // namespace lexo::shell
