#pragma once

#include "OutputSink.h"

#include <QByteArray>
#include <QString>

#include <memory>

class QFile;
struct UConverter;

namespace lexo::publish {
struct Substitution;
}

namespace lexo::publish {

// What becomes of a character the chosen character set cannot hold.
enum class Unmappable {
    NumericReference, // "&#233;": right for HTML, XML and RSS
    QuestionMark,     // "?": for delimited text, which has no escape
};

// One output file in one character set. The text goes to a temporary file beside the target
// and replaces it only on commit(), so a failed run never leaves a half-written file; without
// commit() the target stays as it was. A UTF-16 or UTF-32 file starts with its byte-order mark,
// so that readers know its byte order; none is written for UTF-8. A character the set lacks
// becomes one reference or one "?" each, invisible ones such as the zero-width joiner included,
// and a TIS-620 file holds only the characters of TIS-620 itself, so that its bytes agree with
// its label for readers that know no extension of it. The file is not
// synced to disk: published output is made again by running it again, and a sync per page kept
// a run of a thousand pages waiting on the disk a thousand times.
class EncodedFileSink : public OutputSink {
public:
    // Throws PublishError when the character set is unknown or the file cannot be opened.
    EncodedFileSink(const QString& path, const QString& charset, Unmappable unmappable);
    ~EncodedFileSink() override;
    EncodedFileSink(const EncodedFileSink&) = delete;
    EncodedFileSink& operator=(const EncodedFileSink&) = delete;

    void write(const QString& piece) override;
    void line(const QString& text) override;
    // How many characters so far the character set could not hold.
    qint64 replacedCount();
    // Flushes and renames the temporary file onto the target; throws PublishError on failure.
    void commit();
    QString path() const { return path_; }

private:
    void convert(const QString& piece, bool flush);
    void convertPending();
    void flushBuffer();
    QString withinRepertoire(const QString& piece);

    QString path_;
    std::unique_ptr<QFile> file_;
    UConverter* converter_ = nullptr;
    QByteArray buffer_;
    // Text of a Unicode set waits here and is converted in large pieces: a page is written in
    // thousands of short ones. A legacy set converts each piece as it comes, composed alone.
    QString pending_;
    bool batched_ = false;
    Unmappable unmappable_;
    bool strictTis620_ = false;
    // A legacy set holds "é" but not "e" with a combining accent: text is composed first.
    bool composed_ = false;
    qint64 replaced_ = 0;
    std::unique_ptr<Substitution> substitution_; // the converter's callback reads it
};

// True when the converter knows the character-set name.
bool isKnownCharset(const QString& charset);
// The character set a run uses: the chosen code when the converter knows it, else "UTF-8".
QString usableCharset(const QString& charset);

} // namespace lexo::publish
