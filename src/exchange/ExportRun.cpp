#include "ExportRun.h"

#include "ExchangeError.h"
#include "ExportSinks.h"

#include "filter/SqlTemp.h"
#include "jet/Database.h"

#include <QFileInfo>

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
    return format == ExportFormat::Text || format == ExportFormat::Csv || format == ExportFormat::Excel;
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

qint64 runExport(jet::Database& db, CollectionKind kind, const ExportTarget& target,
                 const ExportQueryRewrite& rewrite) {
    if (!exportFormatAvailable(target.format))
        throw ExchangeError(shell::RuntimeError::Internal,
                            QStringLiteral("This export format is not available."));
    const QString statement = rewrite(db.queryDefText(exportQueryName(kind)));
    if (statement.isEmpty())
        throw ExchangeError(shell::RuntimeError::Internal,
                            QStringLiteral("The export query could not be prepared."));

    const QFileInfo info(target.path);
    TextLayout layout = target.layout;
    layout.fileName = info.fileName();
    writeSchemaIni(info.absolutePath(), exportSchemaLines(layout));

    jet::Recordset rs = filter::openThroughSqlTemp(db, statement, jet::RecordsetType::ForwardOnly);
    const QStringList columns = exportColumns(kind);
    const std::vector<int> positions = columnPositions(rs, columns);

    std::unique_ptr<ExportSink> sink =
        target.format == ExportFormat::Excel ? makeWorkbookSink(target) : makeTextSink(target);
    QVariantList values;
    for (const QString& c : columns)
        values.push_back(c);
    sink->write(values);
    qint64 rows = 0;
    for (; !rs.eof(); rs.moveNext()) {
        values.clear();
        for (int p : positions)
            values.push_back(rs.value(p));
        sink->write(values);
        ++rows;
    }
    sink->finish();
    return rows;
}

} // namespace lexo::exchange
