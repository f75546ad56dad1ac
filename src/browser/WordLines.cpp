#include "WordLines.h"

#include <algorithm>

namespace lexo::browser {

void WordLines::clear() {
    lines_.clear();
    current_ = -1;
}

void WordLines::append(WordLine line) {
    lines_.push_back(std::move(line));
}

void WordLines::insert(int index, WordLine line) {
    index = std::clamp(index, 0, size());
    lines_.insert(lines_.begin() + index, std::move(line));
    if (current_ >= index)
        ++current_;
}

void WordLines::removeAt(int index) {
    if (index < 0 || index >= size())
        return;
    lines_.erase(lines_.begin() + index);
    if (current_ > index || current_ >= size())
        current_ = std::min(current_ - (current_ > index ? 1 : 0), size() - 1);
}

void WordLines::setCurrent(int index) {
    current_ = (index >= 0 && index < size()) ? index : -1;
}

const WordLine* WordLines::currentLine() const {
    return current_ >= 0 ? &lines_[static_cast<size_t>(current_)] : nullptr;
}

} // namespace lexo::browser
