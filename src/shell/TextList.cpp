#include "TextList.h"

namespace lexo::shell {

QString TextList::at(int position) const {
    return contains(position) ? texts_.at(position) : QString();
}

} // namespace lexo::shell
