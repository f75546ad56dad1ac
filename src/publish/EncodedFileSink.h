#pragma once

#include "OutputSink.h"

#include <QByteArray>
#include <QString>

#include <memory>

class QFile;
struct UConverter;

namespace lexo::publish {

// What becomes of a character the chosen character set cannot hold.
enum class Unmappable {
    NumericReference, // "&#233;": right for HTML, XML and RSS
    QuestionMark,     // "?": for delimited text, which has no escape
};

// One output file in one character set. The text goes to a temporary file beside the target
// and replaces it only on commit(), so a failed run never leaves a half-written file; without
// commit() the target stays as it was. No byte-order mark is written for UTF-8. The file is not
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
    // Flushes and renames the temporary file onto the target; throws PublishError on failure.
    void commit();
    QString path() const { return path_; }

private:
    void convert(const QString& piece, bool flush);
    void flushBuffer();

    QString path_;
    std::unique_ptr<QFile> file_;
    UConverter* converter_ = nullptr;
    QByteArray buffer_;
};

// True when the converter knows the character-set name.
bool isKnownCharset(const QString& charset);
// The character set a run uses: the chosen code when the converter knows it, else "UTF-8".
QString usableCharset(const QString& charset);

} // namespace lexo::publish
