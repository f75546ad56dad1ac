#pragma once

#include <QDateTime>
#include <QString>

#include <optional>

namespace lexo::jet {
class Database;
}

namespace lexo::exchange {

// Where the full-text import stores sentences and snippets.
enum class TextTarget { Remark, Meaning };
// A sentence may reach the limit of meanings, a snippet one more.
enum class StoredText { Sentence, Context };

struct KeywordSettings {
    bool reuseEntries = true; // Check1(1): a word with an entry of that term gets no new one
    bool autoAssign = false;  // Check3: the flagged attributes and subject areas go to new entries
    bool limitTexts = true;   // Check2
    int limit = 20;           // Combo2
    TextTarget target = TextTarget::Remark;
    QString ignoreAtSort;
    QString dbPath;
    QString occurrenceName;         // gLabelTxt 755
    QString occurrenceAbbreviation; // gLabelTxt 756
    QDateTime now;
};

// The per-word operations of the full-text import on the open collection. Every value is bound;
// ids are 64-bit.
class KeywordStore {
public:
    KeywordStore(jet::Database& db, KeywordSettings settings) : db_(db), s_(std::move(settings)) {}

    // StichwortHinzufuegen: the entry of the word, found (without regard to case) or made.
    qint64 findOrCreate(const QString& word);
    // AnzahlStichwortVorkommenHinzufuegen: one more in the occurrence attribute's value. An empty
    // value stays empty; a value that is no number throws.
    void countOccurrence(qint64 entryId);
    // SatzHinzufuegen / KontextHinzufuegen. Returns false when the text was not stored (already
    // there, or the limit reached).
    bool storeText(qint64 entryId, const QString& text, StoredText kind);

    const KeywordSettings& settings() const { return s_; }

private:
    void autoAssign(qint64 entryId);
    qint64 occurrenceAttribute();

    jet::Database& db_;
    KeywordSettings s_;
    std::optional<qint64> occurrenceId_; // looked up once per run
};

} // namespace lexo::exchange
