#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace lexo::shell {

// A program INI file read and written as the Windows profile functions did: "[Section]" lines
// and "key=value" lines; section and key names match without regard to case and to blanks
// around them; a change rewrites the whole file, keeping every other line as it was. Lines end
// with CR LF; the text is UTF-8. Values are never cut.
class IniFile {
public:
    IniFile() = default;

    // The program writes a few dozen lines; a larger file is read only this far, so that a
    // file grown by accident cannot keep the program from starting.
    static constexpr qsizetype MaxReadBytes = 1024 * 1024;

    // Reads a file, at most MaxReadBytes of it (whole lines); a missing or unreadable file gives
    // an empty IniFile.
    static IniFile load(const QString& path);
    static IniFile fromText(const QString& text);

    // The value of key in section, trimmed of blanks; nullopt when the section or key is missing.
    std::optional<QString> find(const QString& section, const QString& key) const;
    // As find, with an empty text for a missing section or key.
    QString value(const QString& section, const QString& key) const;
    // Sets a key in place; a new key goes to the end of its section, a new section to the end.
    void setValue(const QString& section, const QString& key, const QString& value);
    void appendSection(const QString& section);
    void appendKey(const QString& key, const QString& value);

    // The whole file as it is written: every line followed by CR LF.
    QString toText() const;
    // Rewrites the whole file through a temporary file, so a failed write keeps the old one.
    // Returns false when the file cannot be written; errorText then says why.
    bool save(const QString& path, QString* errorText = nullptr) const;

    const QStringList& lines() const { return lines_; }

private:
    int findSection(const QString& section) const; // line index of its header, or -1
    int sectionEnd(int headerLine) const;          // line index after its last line
    int findKey(int headerLine, const QString& key) const;

    QStringList lines_;
};

} // namespace lexo::shell
