#include "ResourceDbBuilder.h"

#include "CalendarRows.h"
#include "TsvFile.h"

#include "jet/Database.h"
#include "jet/Params.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <algorithm>
#include <filesystem>
#include <map>

namespace lexo::shell::tools {

namespace {

// The Jet type of a column, as written in CREATE TABLE and in the PARAMETERS of its INSERT.
struct ColumnSpec {
    QString name;
    QString ddlType;   // LONG, SHORT, TEXT(255), MEMO, DOUBLE, BIT, DATETIME, DATE, TEXT(n)
    QString paramType; // Long, Short, Text, Double, Bit, DateTime
};

struct TextTableLayout {
    const char* table;
    std::vector<const char*> textColumns; // after ID
};

const std::vector<TextTableLayout>& textTables() {
    static const std::vector<TextTableLayout> kTextTables{
        {"MenuTxt", {"BeschriftungDtsch", "BeschriftungEngl"}},
        {"labelTxt", {"BeschriftungDtsch", "BeschriftungEngl"}},
        {"DialogTxt", {"BeschriftungDtsch", "BeschriftungEngl"}},
        {"PrintTxt", {"DrucktextDtsch"}},
    };
    return kTextTables;
}

QString bracket(const QString& name) {
    return QLatin1Char('[') + name + QLatin1Char(']');
}

// Names of tables and columns come from our own source files; still, only plain names pass.
void checkName(const QString& name, const QString& where) {
    static const QRegularExpression plain(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*$"));
    if (!plain.match(name).hasMatch())
        throw ResourceSourceError(
            QStringLiteral("%1: \"%2\" is not a plain table or column name").arg(where, name));
}

void createTable(jet::Database& db, const QString& table, const std::vector<ColumnSpec>& columns) {
    QStringList defs;
    for (const ColumnSpec& c : columns)
        defs << bracket(c.name) + QLatin1Char(' ') + c.ddlType;
    db.execute(QStringLiteral("CREATE TABLE %1 (%2)").arg(bracket(table), defs.join(QStringLiteral(", "))));
}

// One prepared INSERT for a table; values are bound as parameters p0, p1, ...
class RowInserter {
public:
    RowInserter(jet::Database& db, const QString& table, const std::vector<ColumnSpec>& columns) : db_(db) {
        QStringList decls, names, params;
        for (std::size_t i = 0; i < columns.size(); ++i) {
            const QString p = QStringLiteral("p%1").arg(i);
            decls << p + QLatin1Char(' ') + columns[i].paramType;
            names << bracket(columns[i].name);
            params << p;
        }
        sql_ = QStringLiteral("PARAMETERS %1; INSERT INTO %2 (%3) VALUES (%4);")
                   .arg(decls.join(QStringLiteral(", ")), bracket(table), names.join(QStringLiteral(", ")),
                        params.join(QStringLiteral(", ")));
    }

    void insert(const QVariantList& values) {
        jet::Params params;
        for (int i = 0; i < values.size(); ++i)
            params.set(QStringLiteral("p%1").arg(i), values[i]);
        db_.execute(sql_, params);
        ++rows_;
    }

    int rows() const { return rows_; }

private:
    jet::Database& db_;
    QString sql_;
    int rows_ = 0;
};

int buildTextTable(jet::Database& db, const TextTableLayout& layout, const QString& textsDir) {
    const QString table = QLatin1String(layout.table);
    std::vector<ColumnSpec> columns{{QStringLiteral("ID"), QStringLiteral("LONG"), QStringLiteral("Long")}};
    for (const char* c : layout.textColumns)
        columns.push_back({QLatin1String(c), QStringLiteral("MEMO"), QStringLiteral("Text")});
    createTable(db, table, columns);
    db.execute(QStringLiteral("CREATE UNIQUE INDEX [PrimaryKey] ON %1 ([ID])").arg(bracket(table)));
    // An unused position keeps an empty text rather than Null.
    for (std::size_t c = 1; c < columns.size(); ++c)
        db.setFieldProperty(table, columns[c].name, QStringLiteral("AllowZeroLength"), true);

    const QString path = QDir(textsDir).filePath(table + QStringLiteral(".tsv"));
    if (!QFileInfo::exists(path))
        return 0;
    const TsvFile tsv = TsvFile::read(path);
    std::vector<int> source;
    for (const ColumnSpec& c : columns) {
        const int index = tsv.column(c.name);
        if (index < 0)
            throw ResourceSourceError(QStringLiteral("%1: no column %2").arg(path, c.name));
        source.push_back(index);
    }
    std::map<qint64, QVariantList> byId; // ascending ID order
    for (std::size_t r = 0; r < tsv.rows.size(); ++r) {
        const QStringList& cells = tsv.rows[r];
        const QString where = QStringLiteral("%1:%2").arg(path).arg(tsv.lineNumbers[r]);
        bool ok = false;
        const qint64 id = cells[source[0]].trimmed().toLongLong(&ok);
        if (!ok)
            throw ResourceSourceError(
                QStringLiteral("%1: ID \"%2\" is not a number").arg(where, cells[source[0]]));
        if (byId.count(id))
            throw ResourceSourceError(QStringLiteral("%1: ID %2 appears twice").arg(where).arg(id));
        QVariantList values{id};
        for (std::size_t c = 1; c < source.size(); ++c)
            values << cells[source[c]];
        byId.emplace(id, values);
    }
    RowInserter inserter(db, table, columns);
    for (const auto& [id, values] : byId)
        inserter.insert(values);
    return inserter.rows();
}

ColumnSpec listColumn(const QString& headerCell, const QString& where) {
    const qsizetype colon = headerCell.lastIndexOf(QLatin1Char(':'));
    if (colon <= 0)
        throw ResourceSourceError(QStringLiteral("%1: column \"%2\" has no :TYPE").arg(where, headerCell));
    const QString name = headerCell.left(colon).trimmed();
    const QString type = headerCell.mid(colon + 1).trimmed().toUpper();
    checkName(name, where);
    static const std::map<QString, QString> paramTypes{
        {QStringLiteral("LONG"), QStringLiteral("Long")},
        {QStringLiteral("TEXT"), QStringLiteral("Text")},
        {QStringLiteral("DOUBLE"), QStringLiteral("Double")},
        {QStringLiteral("BIT"), QStringLiteral("Bit")},
        {QStringLiteral("DATETIME"), QStringLiteral("DateTime")},
    };
    const auto it = paramTypes.find(type);
    if (it == paramTypes.end())
        throw ResourceSourceError(
            QStringLiteral("%1: column %2 has the unknown type %3").arg(where, name, type));
    return {name, type, it->second};
}

QVariant listValue(const QString& cell, const ColumnSpec& column, const QString& where) {
    if (cell.isEmpty())
        return {};
    bool ok = true;
    QVariant value;
    if (column.paramType == QLatin1String("Long")) {
        value = cell.trimmed().toLongLong(&ok);
    } else if (column.paramType == QLatin1String("Double")) {
        value = cell.trimmed().toDouble(&ok);
    } else if (column.paramType == QLatin1String("Bit")) {
        const QString t = cell.trimmed().toLower();
        ok = t == QLatin1String("1") || t == QLatin1String("-1") || t == QLatin1String("true") ||
             t == QLatin1String("0") || t == QLatin1String("false");
        value = t == QLatin1String("1") || t == QLatin1String("-1") || t == QLatin1String("true");
    } else if (column.paramType == QLatin1String("DateTime")) {
        const QDateTime dt = QDateTime::fromString(cell.trimmed(), Qt::ISODate);
        ok = dt.isValid();
        value = cell.trimmed().size() <= 10 ? QVariant(dt.date()) : QVariant(dt);
    } else {
        value = cell;
    }
    if (!ok)
        throw ResourceSourceError(
            QStringLiteral("%1: \"%2\" is no %3 value for %4").arg(where, cell, column.ddlType, column.name));
    return value;
}

int buildListTable(jet::Database& db, const QString& path) {
    const QString table = QFileInfo(path).completeBaseName();
    checkName(table, path);
    const TsvFile tsv = TsvFile::read(path);
    std::vector<ColumnSpec> columns;
    for (const QString& cell : tsv.header)
        columns.push_back(listColumn(cell, path));
    // Text columns are TEXT(255) unless a value is longer.
    for (std::size_t c = 0; c < columns.size(); ++c) {
        if (columns[c].ddlType != QLatin1String("TEXT"))
            continue;
        qsizetype longest = 0;
        for (const QStringList& row : tsv.rows)
            longest = std::max(longest, row[static_cast<int>(c)].size());
        columns[c].ddlType = longest > 255 ? QStringLiteral("MEMO") : QStringLiteral("TEXT(255)");
    }
    createTable(db, table, columns);
    RowInserter inserter(db, table, columns);
    for (std::size_t r = 0; r < tsv.rows.size(); ++r) {
        const QString where = QStringLiteral("%1:%2").arg(path).arg(tsv.lineNumbers[r]);
        QVariantList values;
        for (std::size_t c = 0; c < columns.size(); ++c)
            values << listValue(tsv.rows[r][static_cast<int>(c)], columns[c], where);
        inserter.insert(values);
    }
    return inserter.rows();
}

QString calendarParamType(const QString& jetType) {
    if (jetType == QLatin1String("LONG"))
        return QStringLiteral("Long");
    if (jetType == QLatin1String("SHORT"))
        return QStringLiteral("Short");
    if (jetType == QLatin1String("DATE"))
        return QStringLiteral("DateTime");
    return QStringLiteral("Text");
}

int buildCalendar(jet::Database& db) {
    std::vector<ColumnSpec> columns;
    for (const CalendarColumn& c : calendarColumns())
        columns.push_back(
            {QLatin1String(c.name), QLatin1String(c.jetType), calendarParamType(QLatin1String(c.jetType))});
    createTable(db, QStringLiteral("WZeit"), columns);
    db.execute(QStringLiteral("CREATE INDEX [date_key] ON [WZeit] ([date_key])"));
    RowInserter inserter(db, QStringLiteral("WZeit"), columns);
    for (QDate day = calendarFirstDay(); day <= calendarLastDay(); day = day.addDays(1))
        inserter.insert(calendarRow(day));
    return inserter.rows();
}

QStringList listFiles(const QString& listsDir) {
    if (listsDir.isEmpty())
        return {};
    QDir dir(listsDir);
    QStringList files;
    for (const QString& name : dir.entryList({QStringLiteral("*.tsv")}, QDir::Files, QDir::Name))
        files << dir.filePath(name);
    return files;
}

} // namespace

std::vector<TableRowCount> buildResourceDatabase(const ResourceSources& sources, const QString& outputPath) {
    const QString temporary = outputPath + QStringLiteral(".tmp");
    QFile::remove(temporary);
    std::vector<TableRowCount> counts;
    {
        auto db = jet::Database::create(temporary);
        jet::Transaction transaction(*db);
        for (const TextTableLayout& layout : textTables())
            counts.push_back({QLatin1String(layout.table), buildTextTable(*db, layout, sources.textsDir)});
        bool haveCalendar = false;
        for (const QString& file : listFiles(sources.listsDir)) {
            const QString table = QFileInfo(file).completeBaseName();
            const bool isTextTable =
                std::any_of(textTables().begin(), textTables().end(), [&](const auto& s) {
                    return table.compare(QLatin1String(s.table), Qt::CaseInsensitive) == 0;
                });
            if (isTextTable)
                continue;
            haveCalendar = haveCalendar || table.compare(QLatin1String("WZeit"), Qt::CaseInsensitive) == 0;
            counts.push_back({table, buildListTable(*db, file)});
        }
        if (!haveCalendar)
            counts.push_back({QStringLiteral("WZeit"), buildCalendar(*db)});
        transaction.commit();
    }
    std::error_code ec;
    std::filesystem::rename(std::filesystem::path(temporary.toStdString()),
                            std::filesystem::path(outputPath.toStdString()), ec);
    if (ec) {
        QFile::remove(temporary);
        throw ResourceSourceError(QStringLiteral("%1: cannot be written: %2")
                                      .arg(outputPath, QString::fromStdString(ec.message())));
    }
    return counts;
}

} // namespace lexo::shell::tools
