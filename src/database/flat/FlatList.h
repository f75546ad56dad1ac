#pragma once

#include <QString>
#include <QVariant>

namespace lexo::database {

// How one column of a flat report row joins the rows it is built from.
enum class FlatListKind {
    Sparse,          // a Null item adds nothing; any other item, even "", adds itself and ", "
    SparseSkipEmpty, // as Sparse, and an empty item adds nothing either
    PerRow,          // every row adds its item, even an empty one, and ", "
    PerRowUrl,       // as PerRow; a text that starts with ": " loses it once at the end
    NumberedLines,   // " n. text" and CR LF for every row whose text is not empty
};

// The text of one flat column, built row by row; "" when no row contributed (never Null).
class FlatList {
public:
    explicit FlatList(FlatListKind kind) : kind_(kind) {}

    // One row's item; for NumberedLines the row's text (the rows are counted from 1).
    void add(const QVariant& item);
    QString text() const;

private:
    FlatListKind kind_;
    QString text_;
    int rows_ = 0;
};

// "name: value", leaving out an empty or Null part (so ": value" when there is no name).
QString flatAttributeItem(const QVariant& name, const QVariant& value);
// "name: url: note", leaving out empty or Null parts with their ": ".
QString flatUrlItem(const QVariant& name, const QVariant& url, const QVariant& note);

} // namespace lexo::database
