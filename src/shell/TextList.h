#pragma once

#include <QString>
#include <QStringList>

namespace lexo::shell {

// One interface-text list (gMenuTxt, gLabelTxt, gPrintTxt): the texts of a table of the resource
// database at positions 0..n-1 in ascending ID order. A position outside the list gives an empty
// text rather than a crash, so a short resource database leaves a caption blank instead.
class TextList {
public:
    TextList() = default;
    explicit TextList(QStringList texts) : texts_(std::move(texts)) {}

    QString operator[](int position) const { return at(position); }
    QString at(int position) const;
    bool contains(int position) const { return position >= 0 && position < texts_.size(); }
    int size() const { return static_cast<int>(texts_.size()); }
    bool isEmpty() const { return texts_.isEmpty(); }
    void clear() { texts_.clear(); }
    const QStringList& texts() const { return texts_; }

private:
    QStringList texts_;
};

} // namespace lexo::shell
