#pragma once

#include "PrintRow.h"

#include <QDateTime>
#include <QHash>
#include <QString>

#include <array>
#include <cstdint>
#include <deque>
#include <vector>

namespace lexo::publish {

class MainRows;
struct LetterSkip;

// The main-entry rows of a run read once, in the selection's order, without the rows the letter
// filter leaves out: the page numbering and the pages both walk them, so the selection (two
// groupings and a full sort) runs once. A large collection has hundreds of thousands of rows,
// so the texts share one buffer, and a text repeated from the row before is kept once.
class StoredRows {
public:
    StoredRows(MainRows& rs, const LetterSkip& letters);

    std::size_t size() const { return rows_.size(); }
    // The row as readPrintRow read it.
    PrintRow row(std::size_t k) const;
    // What the page numbering needs, without building the row.
    const QString& dbName(std::size_t k) const { return names_[rows_[k].name]; }
    qint64 id(std::size_t k) const { return rows_[k].id; }

private:
    struct Text {
        std::uint32_t offset = 0;
        std::int32_t length = -1; // -1: Null
    };
    static constexpr std::size_t kTexts = 16;
    struct Row {
        qint64 id = 0;
        qint64 id1 = 0;
        qint64 prioritaet = 0;
        qint64 meaningId = 0;
        QDateTime created;
        std::uint32_t name = 0; // in names_
        bool hasMeaning = false;
        std::array<Text, kTexts> texts;
    };
    void add(const PrintRow& r);
    Text keep(const OptText& text, const Text* before);
    OptText textOf(Text t) const;
    std::uint32_t nameIndex(const QString& name);

    std::deque<Row> rows_;
    std::vector<char16_t> chars_;
    std::vector<QString> names_; // the collections' names, upper case
    QHash<QString, std::uint32_t> nameIndex_;
};

} // namespace lexo::publish
