#include "DelimitedTextSource.h"

#include "DelimitedText.h"
#include "ExchangeError.h"
#include "ForeignTextLimit.h"
#include "TextCodec.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>

namespace lexo::exchange {

DelimitedTextSource::DelimitedTextSource(QString folder, QString fileName)
    : folder_(std::move(folder)), fileName_(std::move(fileName)) {}

QStringList DelimitedTextSource::tableNames(TableKind kind) const {
    if (kind == TableKind::Views)
        return {};
    return {fileName_};
}

QByteArray DelimitedTextSource::readFile(const QString& name) const {
    if (name.isEmpty() || name.contains(QLatin1Char('/')) || name.contains(QLatin1Char('\\')) ||
        name == QLatin1String("..") || name == QLatin1String("."))
        throw ExchangeError(
            shell::RuntimeError::PathFileAccess,
            QStringLiteral("The table name %1 is not a file of the source folder.").arg(name));
    QFile file(QDir(folder_).filePath(name));
    if (!file.open(QIODevice::ReadOnly))
        throw ExchangeError(shell::RuntimeError::FileNotFound,
                            QStringLiteral("%1: %2").arg(file.fileName(), file.errorString()));
    return file.readAll();
}

TextLayout DelimitedTextSource::layoutOf(const QString& name) const {
    TextLayout layout;
    layout.separator = QStringLiteral(",");
    if (const std::optional<TextLayout> described = readSchemaIni(folder_, name))
        layout = *described;
    return layout;
}

ForeignTable DelimitedTextSource::readTable(const QString& name) const {
    const QByteArray bytes = readFile(name);
    const TextLayout layout = layoutOf(name);
    const QString text = readAs_ ? decodeWith(bytes, *readAs_) : decodeText(bytes, layout.characterSet);
    // The rows hold the text once, so its size is the table's.
    ForeignTextBudget(name).countBytes(2 * static_cast<qint64>(text.size()));
    return tableFromText(text, layout);
}

std::optional<DelimitedTextSource::Utf8Problem> DelimitedTextSource::declaredUtf8Problem() const {
    if (layoutOf(fileName_).characterSet != CharacterSet::Utf8)
        return std::nullopt;
    const QByteArray bytes = readFile(fileName_);
    if (bytes.startsWith("\xEF\xBB\xBF") || bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF"))
        return std::nullopt;
    const std::optional<qsizetype> bad = firstInvalidUtf8(bytes);
    if (!bad)
        return std::nullopt;
    return Utf8Problem{*bad, detectEncoding(bytes).value_or(QByteArray())};
}

bool DelimitedTextSource::undeclaredUtf8() const {
    const CharacterSet declared = layoutOf(fileName_).characterSet;
    if (declared == CharacterSet::Utf8 || declared == CharacterSet::Unicode)
        return false;
    const QByteArray bytes = readFile(fileName_);
    const bool ascii =
        std::all_of(bytes.begin(), bytes.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
    return !ascii && !firstInvalidUtf8(bytes);
}

ForeignTable tableFromText(const QString& text, const TextLayout& layout) {
    ForeignTable table;
    table.rows = parseDelimited(text, fieldSeparator(layout.separator));
    qsizetype width = 0;
    for (const QVariantList& row : table.rows)
        width = std::max(width, row.size());
    if (layout.colNameHeader && !table.rows.empty()) {
        const QVariantList header = table.rows.front();
        table.rows.erase(table.rows.begin());
        for (qsizetype i = 0; i < width; ++i) {
            const QString n = i < header.size() ? header.at(i).toString().trimmed() : QString();
            table.columns.push_back(n.isEmpty() ? QStringLiteral("F%1").arg(i + 1) : n);
        }
    } else {
        for (qsizetype i = 0; i < width; ++i)
            table.columns.push_back(QStringLiteral("F%1").arg(i + 1));
    }
    for (QVariantList& row : table.rows)
        while (row.size() < width)
            row.push_back(QVariant());
    return table;
}

} // namespace lexo::exchange
