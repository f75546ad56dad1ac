#include "OdbcSource.h"

#include "ExchangeError.h"
#include "ForeignTextLimit.h"

#include <sql.h>
#include <sqlext.h>

#include <algorithm>
#include <string>
#include <vector>

namespace lexo::exchange {

struct OdbcSource::Handles {
    SQLHENV env = SQL_NULL_HENV;
    SQLHDBC dbc = SQL_NULL_HDBC;
    ~Handles() {
        if (dbc != SQL_NULL_HDBC) {
            SQLDisconnect(dbc);
            SQLFreeHandle(SQL_HANDLE_DBC, dbc);
        }
        if (env != SQL_NULL_HENV)
            SQLFreeHandle(SQL_HANDLE_ENV, env);
    }
};

namespace {

bool ok(SQLRETURN r) {
    return r == SQL_SUCCESS || r == SQL_SUCCESS_WITH_INFO;
}

QString diagnostic(SQLSMALLINT type, SQLHANDLE handle) {
    SQLCHAR state[6] = {};
    SQLCHAR text[512] = {};
    SQLINTEGER native = 0;
    SQLSMALLINT length = 0;
    if (ok(SQLGetDiagRec(type, handle, 1, state, &native, text, sizeof text, &length)))
        return QString::fromUtf8(reinterpret_cast<const char*>(text));
    return QStringLiteral("ODBC error");
}

[[noreturn]] void fail(SQLSMALLINT type, SQLHANDLE handle) {
    throw ExchangeError(shell::RuntimeError::Internal, diagnostic(type, handle));
}

class Statement {
public:
    explicit Statement(SQLHDBC dbc) {
        if (!ok(SQLAllocHandle(SQL_HANDLE_STMT, dbc, &stmt_)))
            fail(SQL_HANDLE_DBC, dbc);
    }
    ~Statement() { SQLFreeHandle(SQL_HANDLE_STMT, stmt_); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    SQLHSTMT get() const { return stmt_; }
    void check(SQLRETURN r) const {
        if (!ok(r))
            fail(SQL_HANDLE_STMT, stmt_);
    }

    // Column `column` (from 1) of the current row as text, or Null.
    QVariant text(SQLUSMALLINT column) const {
        QString value;
        std::vector<char16_t> buffer(4096);
        for (;;) {
            SQLLEN indicator = 0;
            const SQLRETURN r = SQLGetData(stmt_, column, SQL_C_WCHAR, buffer.data(),
                                           static_cast<SQLLEN>(buffer.size() * sizeof(char16_t)), &indicator);
            if (r == SQL_NO_DATA)
                break;
            check(r);
            if (indicator == SQL_NULL_DATA)
                return {};
            const qsizetype chars =
                indicator == SQL_NO_TOTAL || indicator >= static_cast<SQLLEN>(buffer.size() * 2)
                    ? static_cast<qsizetype>(buffer.size()) - 1
                    : static_cast<qsizetype>(indicator / 2);
            value += QString::fromUtf16(buffer.data(), chars);
            if (r == SQL_SUCCESS)
                break;
        }
        return value;
    }

private:
    SQLHSTMT stmt_ = SQL_NULL_HSTMT;
};

QByteArray utf8(const QString& s) {
    return s.toUtf8();
}

// Connects to the source the connection string names, without asking.
void connectTo(OdbcSource::Handles& h, const QString& connectionString) {
    if (!ok(SQLAllocHandle(SQL_HANDLE_ENV, SQL_NULL_HANDLE, &h.env)))
        throw ExchangeError(shell::RuntimeError::Internal, QStringLiteral("No ODBC driver manager."));
    SQLSetEnvAttr(h.env, SQL_ATTR_ODBC_VERSION, reinterpret_cast<SQLPOINTER>(SQL_OV_ODBC3), 0);
    if (!ok(SQLAllocHandle(SQL_HANDLE_DBC, h.env, &h.dbc)))
        fail(SQL_HANDLE_ENV, h.env);
    QByteArray text = utf8(connectionString);
    SQLSMALLINT outLength = 0;
    const SQLRETURN r =
        SQLDriverConnect(h.dbc, nullptr, reinterpret_cast<SQLCHAR*>(text.data()),
                         static_cast<SQLSMALLINT>(text.size()), nullptr, 0, &outLength, SQL_DRIVER_NOPROMPT);
    if (!ok(r)) {
        const QString why = diagnostic(SQL_HANDLE_DBC, h.dbc);
        SQLFreeHandle(SQL_HANDLE_DBC, h.dbc);
        h.dbc = SQL_NULL_HDBC;
        throw ExchangeError(shell::RuntimeError::FileNotFound, why);
    }
}

// A name in the driver's identifier quotes.
QString quotedName(SQLHDBC dbc, const QString& name) {
    char quote[8] = {};
    SQLSMALLINT length = 0;
    SQLGetInfo(dbc, SQL_IDENTIFIER_QUOTE_CHAR, quote, sizeof quote, &length);
    QString q = QString::fromLatin1(quote).trimmed();
    if (q.isEmpty())
        q = QStringLiteral("\"");
    QString quoted = name;
    quoted.replace(q, q + q);
    return q + quoted + q;
}

void run(SQLHDBC dbc, const QString& statement) {
    Statement s(dbc);
    QByteArray sql = utf8(statement);
    s.check(
        SQLExecDirect(s.get(), reinterpret_cast<SQLCHAR*>(sql.data()), static_cast<SQLINTEGER>(sql.size())));
}

// The source's type for long texts, by its own name for it.
QString longTextType(SQLHDBC dbc) {
    for (SQLSMALLINT type : {SQL_WLONGVARCHAR, SQL_LONGVARCHAR, SQL_WVARCHAR, SQL_VARCHAR}) {
        Statement s(dbc);
        if (!ok(SQLGetTypeInfo(s.get(), type)) || !ok(SQLFetch(s.get())))
            continue;
        const QString name = s.text(1).toString().trimmed();
        if (!name.isEmpty() && !name.contains(QLatin1Char(';')))
            return type == SQL_WVARCHAR || type == SQL_VARCHAR ? name + QStringLiteral("(255)") : name;
    }
    return QStringLiteral("VARCHAR(255)");
}

} // namespace

OdbcSource::OdbcSource(const QString& connectionString) : h_(std::make_unique<Handles>()) {
    connectTo(*h_, connectionString);
}

OdbcTableWriter::OdbcTableWriter(const QString& connectionString, const QString& table,
                                 const QStringList& columns)
    : h_(std::make_unique<OdbcSource::Handles>()) {
    connectTo(*h_, connectionString);
    if (!ok(SQLSetConnectAttr(h_->dbc, SQL_ATTR_AUTOCOMMIT, reinterpret_cast<SQLPOINTER>(SQL_AUTOCOMMIT_OFF),
                              SQL_IS_UINTEGER)))
        fail(SQL_HANDLE_DBC, h_->dbc);
    const QString type = longTextType(h_->dbc);
    QStringList definitions;
    QStringList names;
    QStringList marks;
    for (const QString& c : columns) {
        names << quotedName(h_->dbc, c);
        definitions << names.back() + QLatin1Char(' ') + type;
        marks << QStringLiteral("?");
    }
    const QString quotedTable = quotedName(h_->dbc, table);
    run(h_->dbc, QStringLiteral("CREATE TABLE ") + quotedTable + QStringLiteral(" (") +
                     definitions.join(QStringLiteral(", ")) + QLatin1Char(')'));
    insert_ = utf8(QStringLiteral("INSERT INTO ") + quotedTable + QStringLiteral(" (") +
                   names.join(QStringLiteral(", ")) + QStringLiteral(") VALUES (") +
                   marks.join(QStringLiteral(", ")) + QLatin1Char(')'));
}

OdbcTableWriter::~OdbcTableWriter() {
    if (!committed_ && h_->dbc != SQL_NULL_HDBC)
        SQLEndTran(SQL_HANDLE_DBC, h_->dbc, SQL_ROLLBACK);
}

void OdbcTableWriter::write(const QVariantList& values) {
    Statement s(h_->dbc);
    std::vector<std::u16string> texts(static_cast<std::size_t>(values.size()));
    std::vector<SQLLEN> lengths(static_cast<std::size_t>(values.size()));
    for (qsizetype i = 0; i < values.size(); ++i) {
        const auto at = static_cast<std::size_t>(i);
        const QVariant& v = values.at(i);
        if (v.isNull()) {
            lengths[at] = SQL_NULL_DATA;
        } else {
            const QString text = v.toString();
            texts[at] = std::u16string(reinterpret_cast<const char16_t*>(text.utf16()),
                                       static_cast<std::size_t>(text.size()));
            lengths[at] = static_cast<SQLLEN>(texts[at].size() * sizeof(char16_t));
        }
        s.check(SQLBindParameter(s.get(), static_cast<SQLUSMALLINT>(i + 1), SQL_PARAM_INPUT, SQL_C_WCHAR,
                                 SQL_WLONGVARCHAR, std::max<SQLULEN>(1, texts[at].size()), 0,
                                 texts[at].data(), std::max<SQLLEN>(sizeof(char16_t), lengths[at]),
                                 &lengths[at]));
    }
    s.check(SQLExecDirect(s.get(), reinterpret_cast<SQLCHAR*>(insert_.data()),
                          static_cast<SQLINTEGER>(insert_.size())));
}

void OdbcTableWriter::commit() {
    if (!ok(SQLEndTran(SQL_HANDLE_DBC, h_->dbc, SQL_COMMIT)))
        fail(SQL_HANDLE_DBC, h_->dbc);
    committed_ = true;
}

OdbcSource::~OdbcSource() = default;

QStringList OdbcSource::tableNames(TableKind kind) const {
    Statement s(h_->dbc);
    QByteArray type = kind == TableKind::Views ? QByteArray("VIEW") : QByteArray("TABLE");
    s.check(SQLTables(s.get(), nullptr, 0, nullptr, 0, nullptr, 0, reinterpret_cast<SQLCHAR*>(type.data()),
                      static_cast<SQLSMALLINT>(type.size())));
    QStringList names;
    SQLRETURN r = SQL_SUCCESS;
    while (ok(r = SQLFetch(s.get())))
        names << s.text(3).toString(); // TABLE_NAME
    if (r != SQL_NO_DATA)
        s.check(r); // a failed fetch is no end of the list
    return names;
}

ForeignTable OdbcSource::readTable(const QString& name) const {
    QByteArray sql = utf8(QStringLiteral("SELECT * FROM ") + quotedName(h_->dbc, name));
    Statement s(h_->dbc);
    s.check(
        SQLExecDirect(s.get(), reinterpret_cast<SQLCHAR*>(sql.data()), static_cast<SQLINTEGER>(sql.size())));
    SQLSMALLINT columns = 0;
    s.check(SQLNumResultCols(s.get(), &columns));
    ForeignTable table;
    for (SQLUSMALLINT c = 1; c <= static_cast<SQLUSMALLINT>(columns); ++c) {
        SQLCHAR columnName[256] = {};
        SQLSMALLINT nameLength = 0, dataType = 0, digits = 0, nullable = 0;
        SQLULEN size = 0;
        s.check(SQLDescribeCol(s.get(), c, columnName, sizeof columnName, &nameLength, &dataType, &size,
                               &digits, &nullable));
        table.columns << QString::fromUtf8(reinterpret_cast<const char*>(columnName));
    }
    ForeignTextBudget budget(name);
    SQLRETURN r = SQL_SUCCESS;
    while (ok(r = SQLFetch(s.get()))) {
        QVariantList row;
        for (SQLUSMALLINT c = 1; c <= static_cast<SQLUSMALLINT>(columns); ++c)
            row.push_back(s.text(c));
        budget.countRow(row);
        table.rows.push_back(std::move(row));
    }
    // A failed fetch would otherwise pass for the end of the table and import part of it.
    if (r != SQL_NO_DATA)
        s.check(r);
    return table;
}

QString dataSourceConnection(const QString& name) {
    static const QString forbidden = QStringLiteral("[]{}(),;?*=!@\\");
    if (name.trimmed().isEmpty() ||
        std::any_of(name.begin(), name.end(), [](QChar c) { return forbidden.contains(c) || c < QChar(32); }))
        throw ExchangeError(shell::RuntimeError::FileNotFound,
                            QStringLiteral("%1 is no name of an ODBC data source.").arg(name));
    return QStringLiteral("DSN=") + name;
}

QStringList odbcDataSourceNames() {
    SQLHENV env = SQL_NULL_HENV;
    if (!ok(SQLAllocHandle(SQL_HANDLE_ENV, SQL_NULL_HANDLE, &env)))
        return {};
    SQLSetEnvAttr(env, SQL_ATTR_ODBC_VERSION, reinterpret_cast<SQLPOINTER>(SQL_OV_ODBC3), 0);
    QStringList names;
    SQLCHAR name[256] = {};
    SQLCHAR description[256] = {};
    SQLSMALLINT nameLength = 0, descriptionLength = 0;
    SQLUSMALLINT direction = SQL_FETCH_FIRST;
    while (ok(SQLDataSources(env, direction, name, sizeof name, &nameLength, description, sizeof description,
                             &descriptionLength))) {
        names << QString::fromUtf8(reinterpret_cast<const char*>(name));
        direction = SQL_FETCH_NEXT;
    }
    SQLFreeHandle(SQL_HANDLE_ENV, env);
    return names;
}

} // namespace lexo::exchange
