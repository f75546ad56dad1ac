#include "SchemaIni.h"

#include "ExchangeError.h"
#include "shell/BlankTrim.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>

namespace lexo::exchange {

namespace {

QString characterSetLine(CharacterSet set) {
    switch (set) {
    case CharacterSet::Utf8:
        return QStringLiteral("CharacterSet = 65001");
    case CharacterSet::Oem:
        return QStringLiteral("CharacterSet = OEM");
    case CharacterSet::Unicode:
        return QStringLiteral("CharacterSet = Unicode");
    case CharacterSet::Ansi:
        break;
    }
    return QStringLiteral("CharacterSet = ANSI");
}

QStringList schemaLines(const TextLayout& layout, const QString& header, const QString& format) {
    return {QLatin1Char('[') + layout.fileName + QLatin1Char(']'),
            header,
            format,
            QStringLiteral("MaxScanRows = 0"),
            characterSetLine(layout.characterSet),
            QStringLiteral("DecimalSymbol=") + layout.decimalSymbol};
}

QString headerLine(bool on) {
    return on ? QStringLiteral("ColNameHeader = True") : QStringLiteral("ColNameHeader = False");
}

QString delimitedLine(const QString& separator) {
    return QStringLiteral("Format=Delimited(") + separator + QLatin1Char(')');
}

std::optional<CharacterSet> characterSetFromName(const QString& value) {
    const QString v = value.trimmed();
    if (v == QLatin1String("65001"))
        return CharacterSet::Utf8;
    if (v.compare(QLatin1String("OEM"), Qt::CaseInsensitive) == 0)
        return CharacterSet::Oem;
    if (v.compare(QLatin1String("Unicode"), Qt::CaseInsensitive) == 0)
        return CharacterSet::Unicode;
    if (v.compare(QLatin1String("ANSI"), Qt::CaseInsensitive) == 0)
        return CharacterSet::Ansi;
    return std::nullopt;
}

// Format=TabDelimited, CSVDelimited or Delimited(x) as the separator text.
std::optional<QString> separatorFromFormat(const QString& value) {
    const QString v = value.trimmed();
    if (v.compare(QLatin1String("TabDelimited"), Qt::CaseInsensitive) == 0)
        return QStringLiteral("\t");
    if (v.compare(QLatin1String("CSVDelimited"), Qt::CaseInsensitive) == 0)
        return QStringLiteral(",");
    if (v.startsWith(QLatin1String("Delimited("), Qt::CaseInsensitive) && v.endsWith(QLatin1Char(')'))) {
        const qsizetype open = value.indexOf(QLatin1Char('('));
        return value.mid(open + 1, value.lastIndexOf(QLatin1Char(')')) - open - 1);
    }
    return std::nullopt;
}

void applyKey(TextLayout& layout, const QString& key, const QString& value) {
    if (key.compare(QLatin1String("ColNameHeader"), Qt::CaseInsensitive) == 0)
        layout.colNameHeader = value.trimmed().compare(QLatin1String("True"), Qt::CaseInsensitive) == 0;
    else if (key.compare(QLatin1String("Format"), Qt::CaseInsensitive) == 0) {
        if (auto sep = separatorFromFormat(value))
            layout.separator = *sep;
    } else if (key.compare(QLatin1String("CharacterSet"), Qt::CaseInsensitive) == 0) {
        if (auto set = characterSetFromName(value))
            layout.characterSet = *set;
    } else if (key.compare(QLatin1String("DecimalSymbol"), Qt::CaseInsensitive) == 0)
        layout.decimalSymbol = value;
}

} // namespace

QStringList importSchemaLines(const TextLayout& layout) {
    const QString trimmed = shell::trimBlanks(layout.separator);
    const QString format = trimmed.isEmpty()               ? QStringLiteral("Format=TabDelimited")
                           : trimmed == QLatin1String(",") ? QStringLiteral("Format=CSVDelimited")
                                                           : delimitedLine(layout.separator);
    return schemaLines(layout, headerLine(layout.colNameHeader), format);
}

QStringList exportSchemaLines(const TextLayout& layout) {
    const QString format = shell::trimBlanks(layout.separator).isEmpty()
                               ? QStringLiteral("Format=TabDelimited")
                               : delimitedLine(layout.separator);
    return schemaLines(layout, headerLine(true), format);
}

void writeSchemaIni(const QString& folder, const QStringList& lines) {
    QSaveFile file(QDir(folder).filePath(QStringLiteral("schema.ini")));
    // A file name the ANSI page cannot hold ("単語.txt") would be written as substitutes and name
    // no file: then the whole file is UTF-8 with its mark, which the reader knows.
    const bool ansi = unwritableCount(lines.join(QString()), CharacterSet::Ansi) == 0;
    QByteArray bytes = ansi ? QByteArray() : QByteArray("\xEF\xBB\xBF");
    for (const QString& line : lines)
        bytes += encodeText(line, ansi ? CharacterSet::Ansi : CharacterSet::Utf8) + "\r\n";
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        throw ExchangeError(
            shell::RuntimeError::PathFileAccess,
            QStringLiteral("schema.ini cannot be written in %1: %2").arg(folder, file.errorString()));
}

std::optional<TextLayout> readSchemaIni(const QString& folder, const QString& fileName) {
    QFile file(QDir(folder).filePath(QStringLiteral("schema.ini")));
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QStringList lines = decodeText(file.readAll(), CharacterSet::Ansi).split(QLatin1Char('\n'));
    std::optional<TextLayout> layout;
    bool inSection = false;
    for (QString line : lines) {
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
        const QString t = line.trimmed();
        if (t.startsWith(QLatin1Char('[')) && t.endsWith(QLatin1Char(']'))) {
            if (layout)
                break;
            inSection = t.mid(1, t.size() - 2).trimmed().compare(fileName, Qt::CaseInsensitive) == 0;
            if (inSection) {
                layout.emplace();
                layout->fileName = fileName;
                layout->separator = QStringLiteral(",");
            }
            continue;
        }
        const qsizetype eq = line.indexOf(QLatin1Char('='));
        if (inSection && layout && eq > 0)
            applyKey(*layout, line.left(eq).trimmed(), line.mid(eq + 1));
    }
    return layout;
}

QChar fieldSeparator(const QString& separator) {
    for (QChar c : separator)
        if (c != QLatin1Char(' '))
            return c;
    return QLatin1Char('\t');
}

} // namespace lexo::exchange
