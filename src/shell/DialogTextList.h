#pragma once

#include <QString>

#include <cstdint>
#include <vector>

namespace lexo::shell {

// A row of table DialogTxt: its ID and its text.
struct DialogTxtItem {
    std::int16_t ID = 0;
    QString Text;
};

// gDialogTxt: message texts by position, as TextList but keeping each row's ID.
class DialogTextList {
public:
    DialogTextList() = default;
    explicit DialogTextList(std::vector<DialogTxtItem> items) : items_(std::move(items)) {}

    // The Text at a position; empty outside the list.
    QString operator[](int position) const { return text(position); }
    QString text(int position) const;
    // The item at a position; an empty item outside the list.
    DialogTxtItem item(int position) const;
    bool contains(int position) const { return position >= 0 && position < size(); }
    int size() const { return static_cast<int>(items_.size()); }
    bool isEmpty() const { return items_.empty(); }
    void clear() { items_.clear(); }
    const std::vector<DialogTxtItem>& items() const { return items_; }

private:
    std::vector<DialogTxtItem> items_;
};

} // namespace lexo::shell
