#pragma once

#include <QString>

namespace lexo::publish {

// Where published text goes, piece by piece. A piece adds no separator of its own.
class OutputSink {
public:
    virtual ~OutputSink() = default;
    virtual void write(const QString& piece) = 0;
    // The piece followed by carriage return and line feed.
    virtual void line(const QString& text) { write(text + QStringLiteral("\r\n")); }
};

// Collects the output in memory; the tests and the clipboard use it.
class StringSink : public OutputSink {
public:
    void write(const QString& piece) override { text_ += piece; }
    const QString& text() const { return text_; }
    void clear() { text_.clear(); }

private:
    QString text_;
};

} // namespace lexo::publish
