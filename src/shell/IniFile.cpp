#include "IniFile.h"

#include <QFile>
#include <QSaveFile>

#include <algorithm>

namespace lexo::shell {

namespace {

bool isSectionHeader(const QString& line, QString* name = nullptr) {
    const QString t = line.trimmed();
    if (!t.startsWith(QLatin1Char('[')))
        return false;
    const qsizetype close = t.indexOf(QLatin1Char(']'));
    if (close < 0)
        return false;
    if (name)
        *name = t.mid(1, close - 1).trimmed();
    return true;
}

bool sameName(const QString& a, const QString& b) {
    return a.trimmed().compare(b.trimmed(), Qt::CaseInsensitive) == 0;
}

} // namespace

IniFile IniFile::load(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QByteArray bytes = file.read(MaxReadBytes + 1);
    if (bytes.size() > MaxReadBytes) {
        // Only the whole lines within the bound; the program's own lines come first anyway.
        bytes.truncate(MaxReadBytes);
        bytes.truncate(std::max<qsizetype>(0, bytes.lastIndexOf('\n') + 1));
    }
    return fromText(QString::fromUtf8(bytes));
}

IniFile IniFile::fromText(const QString& text) {
    IniFile ini;
    QString normalized = text;
    normalized.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    normalized.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    ini.lines_ = normalized.split(QLatin1Char('\n'));
    if (!ini.lines_.isEmpty() && ini.lines_.last().isEmpty())
        ini.lines_.removeLast();
    return ini;
}

int IniFile::findSection(const QString& section) const {
    QString name;
    for (int i = 0; i < lines_.size(); ++i)
        if (isSectionHeader(lines_[i], &name) && sameName(name, section))
            return i;
    return -1;
}

int IniFile::sectionEnd(int headerLine) const {
    int i = headerLine + 1;
    while (i < lines_.size() && !isSectionHeader(lines_[i]))
        ++i;
    return i;
}

int IniFile::findKey(int headerLine, const QString& key) const {
    const int end = sectionEnd(headerLine);
    for (int i = headerLine + 1; i < end; ++i) {
        const QString& line = lines_[i];
        const qsizetype eq = line.indexOf(QLatin1Char('='));
        if (eq > 0 && !line.trimmed().startsWith(QLatin1Char(';')) && sameName(line.left(eq), key))
            return i;
    }
    return -1;
}

std::optional<QString> IniFile::find(const QString& section, const QString& key) const {
    const int header = findSection(section);
    if (header < 0)
        return std::nullopt;
    const int line = findKey(header, key);
    if (line < 0)
        return std::nullopt;
    const QString& text = lines_[line];
    return text.mid(text.indexOf(QLatin1Char('=')) + 1).trimmed();
}

QString IniFile::value(const QString& section, const QString& key) const {
    return find(section, key).value_or(QString());
}

void IniFile::setValue(const QString& section, const QString& key, const QString& value) {
    const QString keyLine = key.trimmed() + QLatin1Char('=') + value;
    int header = findSection(section);
    if (header < 0) {
        appendSection(section);
        lines_.append(keyLine);
        return;
    }
    const int line = findKey(header, key);
    if (line >= 0) {
        lines_[line] = keyLine;
        return;
    }
    // After the section's last non-blank line, so a blank separator line stays below it.
    int at = sectionEnd(header);
    while (at > header + 1 && lines_[at - 1].trimmed().isEmpty())
        --at;
    lines_.insert(at, keyLine);
}

void IniFile::appendSection(const QString& section) {
    lines_.append(QLatin1Char('[') + section.trimmed() + QLatin1Char(']'));
}

void IniFile::appendKey(const QString& key, const QString& value) {
    lines_.append(key.trimmed() + QLatin1Char('=') + value);
}

QString IniFile::toText() const {
    QString text;
    for (const QString& line : lines_) {
        text += line;
        text += QLatin1String("\r\n");
    }
    return text;
}

bool IniFile::save(const QString& path, QString* errorText) const {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(toText().toUtf8()) < 0 || !file.commit()) {
        if (errorText)
            *errorText = file.errorString();
        return false;
    }
    return true;
}

} // namespace lexo::shell
