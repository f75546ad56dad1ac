#include "FullTextImport.h"

#include "jet/Database.h"

#include <optional>

namespace lexo::exchange {

namespace {

template <typename F> bool attempt(FullTextHost& host, F&& step) {
    try {
        step();
        return true;
    } catch (const std::exception& e) {
        host.operationFailed(e);
        return false;
    }
}

void storeWord(KeywordStore& store, const QString& word, const Sentence& sentence, const FullTextOptions& o,
               int half, FullTextHost& host) {
    std::optional<qint64> entry;
    if (!attempt(host, [&] { entry = store.findOrCreate(word); }))
        return; // never attach this word's steps to the previous word's entry
    if (o.countOccurrences)
        attempt(host, [&] { store.countOccurrence(*entry); });
    if (o.store == StoreChoice::Sentence)
        attempt(host, [&] { store.storeText(*entry, sentence.text, StoredText::Sentence); });
    if (o.store == StoreChoice::Context)
        attempt(host, [&] {
            store.storeText(*entry, contextSnippet(word, sentence.text, half, o.ellipsis, sentence.mark),
                            StoredText::Context);
        });
}

} // namespace

qint64 runFullTextImport(jet::Database& db, KeywordStore& store, const QStringList& lines,
                         const FullTextOptions& options, FullTextHost& host) {
    const int half = halfContextLength(options.contextLength);
    qint64 total = 0;
    jet::Transaction transaction(db);
    for (const QString& line : lines) {
        for (const Sentence& sentence : cutSentences(prepareLine(line), options.marks)) {
            const QString cleaned = cleanedSentence(sentence);
            const int count = wordCount(cleaned);
            total += count;
            host.sentenceStarted();
            qint64 number = 1;
            for (const QString& word : takeWords(cleaned)) {
                host.wordProgress(number++, count);
                storeWord(store, word, sentence, options, half, host);
            }
        }
    }
    transaction.commit();
    return total;
}

} // namespace lexo::exchange
