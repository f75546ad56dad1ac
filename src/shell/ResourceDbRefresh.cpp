#include "ResourceDbRefresh.h"

#include "EscapeSQLText.h"
#include "ShellError.h"

#include "jet/Database.h"
#include "jet/Recordset.h"

#include <QCryptographicHash>
#include <QFile>
#include <QSet>

#include <algorithm>

namespace lexo::shell {

namespace {

const QString kStampTable = QStringLiteral("ResourceBuild");
const QString kStampField = QStringLiteral("ContentHash");
const QString kAlias = QStringLiteral("lexo_program_resources");

// Tables the program writes at run time: their rows stay, the program's rows whose key is
// missing are added (a standard language new in this build, a new print text).
struct RunTimeTable {
    const char* table;
    const char* key;
};
constexpr RunTimeTable kRunTimeTables[] = {
    {"PrintTxt", "ID"},
    {"Standardsprachen", "Sprache"},
    {"StandardsprachenEnglisch", "Sprache"},
};

const RunTimeTable* runTimeTable(const QString& table) {
    for (const RunTimeTable& t : kRunTimeTables)
        if (table.compare(QLatin1String(t.table), Qt::CaseInsensitive) == 0)
            return &t;
    return nullptr;
}

QString bracket(const QString& name) {
    return QLatin1Char('[') + name + QLatin1Char(']');
}

QString recordedStamp(jet::Database& db) {
    if (!db.hasTable(kStampTable))
        return {};
    return db.scalar(QStringLiteral("SELECT %1 FROM %2").arg(bracket(kStampField), bracket(kStampTable)))
        .toString();
}

void writeStamp(jet::Database& db, const QString& stamp) {
    if (!db.hasTable(kStampTable))
        db.execute(
            QStringLiteral("CREATE TABLE %1 (%2 TEXT(64))").arg(bracket(kStampTable), bracket(kStampField)));
    db.execute(QStringLiteral("DELETE FROM %1").arg(bracket(kStampTable)));
    jet::Params params;
    params.set(QStringLiteral("stamp"), stamp);
    db.execute(QStringLiteral("PARAMETERS stamp Text; INSERT INTO %1 (%2) VALUES (stamp);")
                   .arg(bracket(kStampTable), bracket(kStampField)),
               params);
}

QStringList sortedLower(const QStringList& names) {
    QStringList out;
    for (const QString& n : names)
        out << n.toLower();
    out.sort();
    return out;
}

// Copies tables of the attached program copy into the installed one; runs inside the caller's
// transaction.
class TableRefresh {
public:
    TableRefresh(jet::Database& installed, jet::Database& program)
        : installed_(installed), program_(program),
          external_(QStringLiteral(" IN '") + EscapeSQLText(program.path()) + QLatin1Char('\'')) {}

    void run() {
        for (const QString& table : program_.tableNames()) {
            if (table.compare(kStampTable, Qt::CaseInsensitive) == 0)
                continue;
            if (const RunTimeTable* kept = runTimeTable(table); kept && installed_.hasTable(table))
                addMissingRows(table, QLatin1String(kept->key));
            else
                replaceRows(table);
        }
    }

private:
    void replaceRows(const QString& table) {
        const QStringList fields = program_.fieldNames(table);
        if (installed_.hasTable(table) && sortedLower(installed_.fieldNames(table)) == sortedLower(fields)) {
            // Same columns: the table keeps its indexes and field properties.
            QStringList columns;
            for (const QString& f : fields)
                columns << bracket(f);
            const QString list = columns.join(QStringLiteral(", "));
            installed_.execute(QStringLiteral("DELETE FROM %1").arg(bracket(table)));
            installed_.execute(QStringLiteral("INSERT INTO %1 (%2) SELECT %2 FROM %1%3")
                                   .arg(bracket(table), list, external_));
            return;
        }
        if (installed_.hasTable(table))
            installed_.execute(QStringLiteral("DROP TABLE %1").arg(bracket(table)));
        installed_.execute(QStringLiteral("SELECT * INTO %1 FROM %1%2").arg(bracket(table), external_));
    }

    void addMissingRows(const QString& table, const QString& key) {
        QSet<QString> present;
        {
            jet::Recordset rs = installed_.openRecordset(
                QStringLiteral("SELECT %1 FROM %2").arg(bracket(key), bracket(table)),
                jet::RecordsetType::Snapshot);
            for (; !rs.eof(); rs.moveNext())
                present.insert(rs.value(key).toString().trimmed().toLower());
        }
        QStringList shared;
        for (const QString& f : program_.fieldNames(table))
            if (installed_.hasField(table, f))
                shared << f;
        jet::Recordset source = program_.openRecordset(table, jet::RecordsetType::ForwardOnly);
        jet::Recordset target = installed_.openRecordset(table, jet::RecordsetType::Dynaset);
        for (; !source.eof(); source.moveNext()) {
            const QVariant value = source.value(key);
            if (value.isNull() || present.contains(value.toString().trimmed().toLower()))
                continue;
            target.addNew();
            for (const QString& f : shared)
                target.setValue(f, source.value(f));
            target.update();
        }
    }

    jet::Database& installed_;
    jet::Database& program_;
    QString external_;
};

} // namespace

QString resourceDbBuildStamp(const QString& programCopy) {
    QFile file(programCopy);
    QCryptographicHash hash(QCryptographicHash::Sha256);
    if (!file.open(QIODevice::ReadOnly) || !hash.addData(&file))
        throw ShellError(RuntimeError::PathFileAccess,
                         QStringLiteral("The resource database cannot be read: %1 (%2)")
                             .arg(programCopy, file.errorString()));
    return QString::fromLatin1(hash.result().toHex());
}

void recordResourceDbBuildStamp(const QString& programCopy, const QString& installedCopy) {
    const QString stamp = resourceDbBuildStamp(programCopy);
    auto installed = jet::Database::open(installedCopy, jet::OpenMode::ReadWrite);
    jet::Transaction transaction(*installed);
    writeStamp(*installed, stamp);
    transaction.commit();
}

ResourceDbRefresh refreshResourceDb(const QString& programCopy, const QString& installedCopy) {
    const QString stamp = resourceDbBuildStamp(programCopy);
    if (recordedStamp(*jet::Database::open(installedCopy, jet::OpenMode::ReadOnly)) == stamp)
        return ResourceDbRefresh::Unchanged;

    auto program = jet::Database::open(programCopy, jet::OpenMode::ReadOnly);
    const QStringList problems = program->integrityProblems();
    if (!problems.isEmpty())
        throw ShellError(RuntimeError::PathFileAccess,
                         QStringLiteral("The resource database in the program folder is damaged: %1 (%2)")
                             .arg(programCopy, problems.join(QStringLiteral("; "))));

    auto installed = jet::Database::open(installedCopy, jet::OpenMode::ReadWrite);
    installed->attach(programCopy, kAlias);
    try {
        jet::Transaction transaction(*installed);
        TableRefresh(*installed, *program).run();
        writeStamp(*installed, stamp);
        transaction.commit();
    } catch (...) {
        installed->detach(kAlias);
        throw;
    }
    installed->detach(kAlias);
    return ResourceDbRefresh::Refreshed;
}

} // namespace lexo::shell
