#include "ExportRun.h"

#include "ExportSinks.h"
#include "exchange/foreign/DelimitedText.h"
#include "exchange/foreign/ExchangeError.h"
#include "exchange/foreign/TextCodec.h"

#include "database/rows/SortKeyRanges.h"
#include "filter/QueryRewriter.h"
#include "jet/Database.h"
#include "jet/FileOps.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

#include <vector>

namespace lexo::exchange {

namespace {

// The position of each exported column among the query's fields (names match without regard
// to case, as the make-table statement named them).
std::vector<int> columnPositions(const jet::Recordset& rs, const QStringList& columns) {
    const QStringList fields = rs.fieldNames();
    std::vector<int> positions;
    for (const QString& c : columns) {
        int found = -1;
        for (int i = 0; i < fields.size() && found < 0; ++i)
            if (fields.at(i).compare(c, Qt::CaseInsensitive) == 0)
                found = i;
        if (found < 0)
            throw ExchangeError(shell::RuntimeError::Internal,
                                QStringLiteral("The export query has no column %1.").arg(c));
        positions.push_back(found);
    }
    return positions;
}

} // namespace

bool exportFormatAvailable(ExportFormat format) {
    return format != ExportFormat::Access;
}

QString paradoxExportPath(const QString& chosenPath) {
    return QFileInfo(chosenPath).dir().filePath(QString::fromLatin1(kExportTable) + QStringLiteral(".db"));
}

QStringList exportColumns(CollectionKind kind) {
    const char* list =
        kind == CollectionKind::Dictionary
            ? "OBJECT, PRONUNCIATION, NOTE, CATEGORY_OBJECT, CATEGORY_OBJECTABR, CATEGORY_OBJECTVALUE, "
              "FIELD_OBJECT, FIELD_OBJECTABR, MEANING, EXAMPLE, EXAMPLETRANSLATION, CATEGORY_MEANING, "
              "CATEGORY_MEANINGABR, CATEGORIE_MEANINGVALUE, FIELD_MEANING, FIELD_MEANINGABR, CROSSLINKS"
            : "OBJECT, NOTE, OBJECT_CATEGORY, OBJECT_CATEGORYABR, OBJECT_CATEGORYVALUE, OBJECT_FIELD, "
              "OBJECT_FIELDABR, URL_NAME, URL, URL_NOTE, CROSSLINKS";
    return QString::fromLatin1(list).split(QStringLiteral(", "));
}

QString exportQueryName(CollectionKind kind) {
    return kind == CollectionKind::Dictionary ? QStringLiteral("ExportinDBViewAlleInformationen2003")
                                              : QStringLiteral("ExportinDBViewAlleInformationenURL2003");
}

namespace {

// Entries a range of the export reads: the grouping of each range holds its rows only, so a
// large collection is not grouped and sorted in one piece.
constexpr int kEntriesPerRange = 2048;

// The kind's export query, filtered and rewritten, open on its first row.
database::RangedRows openExportRows(jet::Database& db, CollectionKind kind, const ExportTarget& target,
                                    const ExportQueryRewrite& rewrite) {
    if (!exportFormatAvailable(target.format))
        throw ExchangeError(shell::RuntimeError::Internal,
                            QStringLiteral("This export format is not available."));
    const QString statement = rewrite(db.queryDefText(exportQueryName(kind)));
    if (statement.isEmpty())
        throw ExchangeError(shell::RuntimeError::Internal,
                            QStringLiteral("The export query could not be prepared."));
    // Ranges keep only the open collection's SELECT to each range: a union over further
    // collections would give their rows once per range. It is read whole.
    if (filter::splitUnion(statement))
        return db.openRecordset(statement, jet::RecordsetType::ForwardOnly);
    return database::openRangedRows(db, statement, kEntriesPerRange);
}

// The header line and then every row, each as the values of the exported columns.
template <class Write> qint64 forEachLine(database::RangedRows& rs, CollectionKind kind, Write write) {
    const QStringList columns = exportColumns(kind);
    // Every range is the same statement: the first one open names the positions.
    const std::vector<int> positions = columnPositions(rs.current(), columns);
    QVariantList values;
    for (const QString& c : columns)
        values.push_back(c);
    write(values);
    qint64 rows = 0;
    for (; !rs.eof(); rs.moveNext()) {
        values.clear();
        for (int p : positions)
            values.push_back(rs.current().value(p));
        write(values);
        ++rows;
    }
    return rows;
}

} // namespace

bool isExportLeftover(const QString& name) {
    static const QRegularExpression partial(QStringLiteral("^.+\\.(xlsx|xls|db)\\.partial$"),
                                            QRegularExpression::CaseInsensitiveOption);
    return partial.match(name).hasMatch();
}

qint64 runExport(jet::Database& db, CollectionKind kind, const ExportTarget& target,
                 const ExportQueryRewrite& rewrite, qint64* cellsCut, const ExportProgress& progress) {
    database::RangedRows rs = openExportRows(db, kind, target, rewrite);
    std::unique_ptr<jet::FileUseLock> folderRun;
    // An ODBC source has no folder of its own: no schema.ini goes anywhere for it.
    if (target.format != ExportFormat::Odbc) {
        // Workbooks and tables are written as "<name>.partial" first; what a run cut short left
        // in the folder goes now.
        folderRun = jet::beginFolderRun(QFileInfo(target.path).absolutePath(), isExportLeftover);
        const QFileInfo info(target.path);
        TextLayout layout = target.layout;
        layout.fileName = info.fileName();
        writeSchemaIni(info.absolutePath(), exportSchemaLines(layout));
    }

    std::unique_ptr<ExportSink> sink;
    switch (target.format) {
    case ExportFormat::Excel:
        sink = makeWorkbookSink(target);
        break;
    case ExportFormat::Paradox:
        sink = makeParadoxSink(target);
        break;
    case ExportFormat::Odbc:
        sink = makeOdbcSink(target);
        break;
    default:
        sink = makeTextSink(target);
        break;
    }
    qint64 written = 0;
    const qint64 rows = forEachLine(rs, kind, [&](const QVariantList& values) {
        sink->write(values);
        if (progress)
            progress(++written);
    });
    sink->finish();
    if (cellsCut)
        *cellsCut = sink->cellsCut();
    return rows;
}

qint64 unwritableCharacters(jet::Database& db, CollectionKind kind, const ExportTarget& target,
                            const ExportQueryRewrite& rewrite, const ExportProgress& progress) {
    qint64 read = 0;
    const auto step = [&] {
        if (progress)
            progress(++read);
    };
    if (target.format == ExportFormat::Paradox) {
        // Code page 1252 whatever the window's set, and fields of a fixed length.
        database::RangedRows rs = openExportRows(db, kind, target, rewrite);
        qint64 missing = 0;
        forEachLine(rs, kind, [&](const QVariantList& values) {
            step();
            for (const QVariant& v : values) {
                const QString text = v.toString();
                missing += unwritableCount(text.left(kParadoxTextLength), CharacterSet::Ansi) +
                           std::max<qsizetype>(0, text.size() - kParadoxTextLength);
            }
        });
        return missing;
    }
    const CharacterSet set = target.layout.characterSet;
    if (target.format == ExportFormat::Excel || target.format == ExportFormat::Odbc ||
        set == CharacterSet::Utf8 || set == CharacterSet::Unicode)
        return 0;
    database::RangedRows rs = openExportRows(db, kind, target, rewrite);
    const QChar separator = fieldSeparator(target.layout.separator);
    qint64 missing = 0;
    forEachLine(rs, kind, [&](const QVariantList& values) {
        step();
        missing += unwritableCount(delimitedLine(values, separator, target.layout.decimalSymbol), set);
    });
    return missing;
}

} // namespace lexo::exchange
