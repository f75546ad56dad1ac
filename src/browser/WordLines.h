#pragma once

#include "WordLine.h"

#include <vector>

namespace lexo::browser {

// The word list of one browser window: its lines and the current one (-1 for none).
class WordLines {
public:
    int size() const { return static_cast<int>(lines_.size()); }
    bool empty() const { return lines_.empty(); }
    const WordLine& at(int index) const { return lines_.at(static_cast<size_t>(index)); }
    void setText(int index, const QString& text) { lines_.at(static_cast<size_t>(index)).text = text; }

    void clear();
    void append(WordLine line);
    void insert(int index, WordLine line);
    void removeAt(int index);

    int current() const { return current_; }
    void setCurrent(int index);
    const WordLine* currentLine() const;

private:
    std::vector<WordLine> lines_;
    int current_ = -1;
};

} // namespace lexo::browser
