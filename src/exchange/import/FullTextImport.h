#pragma once

#include "FullTextCutting.h"
#include "KeywordStore.h"

#include <QStringList>

#include <array>
#include <exception>

namespace lexo::jet {
class Database;
}

namespace lexo::exchange {

// What is stored for each word: a snippet around it, the whole sentence, or nothing.
enum class StoreChoice { Context, Sentence, Nothing };

struct FullTextOptions {
    std::array<QString, 3> marks{QStringLiteral("."), QStringLiteral("?"), QStringLiteral("!")};
    QString ellipsis = QStringLiteral("...");
    int contextLength = 40;
    bool countOccurrences = true; // Check1(0)
    StoreChoice store = StoreChoice::Context;
};

// The window's side of a run.
class FullTextHost {
public:
    virtual ~FullTextHost() = default;
    virtual void sentenceStarted() = 0;
    // Before word `number` (from 1) of a sentence of `count` words.
    virtual void wordProgress(qint64 number, qint64 count) = 0;
    // A word operation failed; the run goes on with the word's next step, or with the next word
    // when its entry could be neither found nor made.
    virtual void operationFailed(const std::exception& error) = 0;
};

// Cuts the lines into sentences and words and stores each word through the store. The whole
// run is one transaction: a failure outside the word operations rolls it back and throws.
// Returns the total word count.
qint64 runFullTextImport(jet::Database& db, KeywordStore& store, const QStringList& lines,
                         const FullTextOptions& options, FullTextHost& host);

} // namespace lexo::exchange
