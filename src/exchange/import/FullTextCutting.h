#pragma once

#include <QString>
#include <QStringList>

#include <array>
#include <vector>

namespace lexo::exchange {

struct Sentence {
    QString text; // as cut, with its end marks
    QChar mark;   // the mark that ended it
};

// A line of the text as the cutting sees it: tabs and line ends become blanks, blanks at both
// ends go.
QString prepareLine(const QString& line);

// The sentences of one prepared line: each ends at the first of the end marks (compared
// exactly), with at most two repeats of its mark; text after the last mark is dropped, and a
// cut shorter than two characters is no sentence. Empty marks are passed over.
std::vector<Sentence> cutSentences(const QString& line, const std::array<QString, 3>& marks);

// ErsetzeZeichen: punctuation to blanks, symbols and digits removed, runs of blanks shortened
// in passes of two to eleven (so three or four blanks end as two).
QString cleanText(QString text);

// The cleaned copy of a sentence: its mark blanked, then cleaned.
QString cleanedSentence(const Sentence& sentence);

// The words of a cleaned copy: the texts before each blank; empty ones and the text after the
// last blank are not words.
QStringList takeWords(const QString& cleaned);

// The blanks of a cleaned copy: the sentence's word count.
int wordCount(const QString& cleaned);

// Half the context length, rounded to the even neighbour on a half (25 gives 12).
int halfContextLength(int length);

// ErmittelnKontext: the snippet around the word, framed by the ellipsis text.
QString contextSnippet(const QString& word, const QString& sentence, int half, const QString& ellipsis,
                       QChar endMark);

} // namespace lexo::exchange
