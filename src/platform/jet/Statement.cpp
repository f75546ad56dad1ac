#include "Statement.h"

#include "JetError.h"

#include <QDate>
#include <QDateTime>
#include <QRegularExpression>

#include <sqlite3.h>

#include <chrono>

namespace lexo::jet {

QString quoteIdentifier(const QString& name) {
    QString quoted = name;
    quoted.replace(QLatin1Char('"'), QLatin1String("\"\""));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

QString quoteLiteral(const QString& text) {
    QString quoted = text;
    quoted.replace(QLatin1Char('\''), QLatin1String("''"));
    return QLatin1Char('\'') + quoted + QLatin1Char('\'');
}

namespace {

// Field rules raise "jet-rule:<number>:<table>.<field>" (see FieldRules); checks that carry the
// same marker in their constraint name map the same way.
struct RuleMarker {
    ErrorCode code;
    QString field;
    int limit;
};

std::optional<RuleMarker> ruleMarker(const QString& message) {
    static const QRegularExpression re(QStringLiteral("jet-rule:(\\d+):([^'\":]*)(?::(\\d+))?"));
    const auto m = re.match(message);
    if (!m.hasMatch())
        return std::nullopt;
    return RuleMarker{static_cast<ErrorCode>(m.captured(1).toInt()), m.captured(2), m.captured(3).toInt()};
}

// The field and size an engine constraint names: "CHECK constraint failed: length("Begriff") <= 250",
// "NOT NULL constraint failed: Woerterbuch.Begriff", "UNIQUE constraint failed: T.a, T.b".
std::pair<QString, int> constraintField(const QString& message) {
    static const QRegularExpression check(QStringLiteral("length\\(\"?([^\")]+)\"?\\)\\s*<=\\s*(\\d+)"));
    if (const auto m = check.match(message); m.hasMatch())
        return {m.captured(1), m.captured(2).toInt()};
    static const QRegularExpression named(QStringLiteral("constraint failed: ([^,\\s]+)"));
    if (const auto m = named.match(message); m.hasMatch())
        return {m.captured(1), 0};
    return {};
}

QString ruleMessage(ErrorCode code, const QString& field) {
    switch (code) {
    case ErrorCode::ZeroLengthNotAllowed:
        return QStringLiteral("Field '%1' cannot be a zero-length string.").arg(field);
    case ErrorCode::FieldRequired:
        return QStringLiteral("You must enter a value in the '%1' field.").arg(field);
    case ErrorCode::ValueTooLong:
        return QStringLiteral(
                   "The field '%1' is too small to accept the amount of data you attempted to add.")
            .arg(field);
    default:
        return QStringLiteral("Validation rule of field '%1' violated.").arg(field);
    }
}

ErrorCode codeFor(int extended, const QString& message) {
    switch (extended) {
    case SQLITE_CONSTRAINT_UNIQUE:
    case SQLITE_CONSTRAINT_PRIMARYKEY:
    case SQLITE_CONSTRAINT_ROWID:
        return ErrorCode::DuplicateKey;
    case SQLITE_CONSTRAINT_FOREIGNKEY:
        return ErrorCode::RelatedRecordRequired;
    case SQLITE_CONSTRAINT_NOTNULL:
        return ErrorCode::FieldRequired;
    case SQLITE_CONSTRAINT_CHECK:
        return message.contains(QLatin1String("length"), Qt::CaseInsensitive) ? ErrorCode::ValueTooLong
                                                                              : ErrorCode::Generic;
    default:
        break;
    }
    switch (extended & 0xff) {
    case SQLITE_INTERRUPT:
        return ErrorCode::Interrupted;
    case SQLITE_TOOBIG:
        return ErrorCode::ValueTooLong;
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        return ErrorCode::DatabaseLocked;
    case SQLITE_NOTADB:
    case SQLITE_CORRUPT:
        return ErrorCode::NotADatabase;
    case SQLITE_CANTOPEN:
        return ErrorCode::CannotOpen;
    case SQLITE_READONLY:
        return ErrorCode::NotUpdatable;
    case SQLITE_MISMATCH:
        return ErrorCode::TypeMismatch;
    case SQLITE_CONSTRAINT:
        return ErrorCode::Generic;
    default:
        break;
    }
    if (message.startsWith(QLatin1String("no such table")) ||
        message.startsWith(QLatin1String("no such view")))
        return ErrorCode::ObjectNotFound;
    if (message.contains(QLatin1String("syntax error")) ||
        message.startsWith(QLatin1String("incomplete input")))
        return ErrorCode::SyntaxError;
    if (message.contains(QLatin1String("already exists")))
        return ErrorCode::ObjectExists;
    return ErrorCode::Generic;
}

} // namespace

void throwSqliteError(sqlite3* db, int rc, const QString& sql) {
    const int extended = db ? sqlite3_extended_errcode(db) : rc;
    const QString message =
        db ? QString::fromUtf8(sqlite3_errmsg(db)) : QString::fromUtf8(sqlite3_errstr(rc));
    const int offset = db ? sqlite3_error_offset(db) : -1;
    if (const auto marker = ruleMarker(message))
        throw JetError(marker->code, ruleMessage(marker->code, marker->field), sql, offset)
            .withField(marker->field, marker->limit);
    const auto [field, limit] = constraintField(message);
    throw JetError(codeFor(extended, message), message, sql, offset).withField(field, limit);
}

void checkSqlite(sqlite3* db, int rc, const QString& sql) {
    if (rc != SQLITE_OK)
        throwSqliteError(db, rc, sql);
}

Statement::Statement(sqlite3* db, const QString& sql) : db_(db), sql_(sql) {
    const QByteArray utf8 = sql.toUtf8();
    const char* tail = nullptr;
    const int rc =
        sqlite3_prepare_v3(db, utf8.constData(), int(utf8.size()), SQLITE_PREPARE_PERSISTENT, &stmt_, &tail);
    if (rc != SQLITE_OK) {
        sqlite3_finalize(stmt_);
        stmt_ = nullptr;
        throwSqliteError(db, rc, sql);
    }
    if (!stmt_)
        throw JetError(ErrorCode::SyntaxError, QStringLiteral("The statement is empty."), sql);
    if (tail && QByteArray(tail).trimmed().size() > 0 && QByteArray(tail).trimmed() != ";") {
        sqlite3_finalize(stmt_);
        stmt_ = nullptr;
        throw JetError(ErrorCode::SyntaxError, QStringLiteral("Characters found after end of SQL statement."),
                       sql);
    }
}

Statement::~Statement() {
    finalize();
}

Statement::Statement(Statement&& other) noexcept
    : db_(other.db_), stmt_(other.stmt_), sql_(std::move(other.sql_)) {
    other.stmt_ = nullptr;
}

Statement& Statement::operator=(Statement&& other) noexcept {
    if (this != &other) {
        finalize();
        db_ = other.db_;
        stmt_ = other.stmt_;
        sql_ = std::move(other.sql_);
        other.stmt_ = nullptr;
    }
    return *this;
}

void Statement::finalize() {
    if (stmt_) {
        sqlite3_finalize(stmt_);
        stmt_ = nullptr;
    }
}

int Statement::parameterCount() const {
    return sqlite3_bind_parameter_count(stmt_);
}

void Statement::bindNull(int index) {
    checkSqlite(db_, sqlite3_bind_null(stmt_, index), sql_);
}

void Statement::bindInt64(int index, qint64 value) {
    checkSqlite(db_, sqlite3_bind_int64(stmt_, index, value), sql_);
}

void Statement::bindText(int index, const QString& value) {
    // The file holds UTF-8: Qt's conversion is cheaper than SQLite's own from UTF-16. A null
    // text still binds "", never Null (constData() is then "").
    const QByteArray utf8 = value.toUtf8();
    checkSqlite(db_, sqlite3_bind_text(stmt_, index, utf8.constData(), int(utf8.size()), SQLITE_TRANSIENT),
                sql_);
}

void Statement::bind(int index, const QVariant& value) {
    if (!value.isValid() || value.isNull())
        return bindNull(index);
    switch (value.typeId()) {
    case QMetaType::Bool:
        return bindInt64(index, value.toBool() ? -1 : 0);
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::Char:
    case QMetaType::SChar:
    case QMetaType::UChar:
        return bindInt64(index, value.toLongLong());
    case QMetaType::Double:
    case QMetaType::Float:
        return checkSqlite(db_, sqlite3_bind_double(stmt_, index, value.toDouble()), sql_);
    case QMetaType::QDate:
        return bindText(index, value.toDate().toString(Qt::ISODate));
    case QMetaType::QDateTime:
        return bindText(index, value.toDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")));
    case QMetaType::QByteArray: {
        const QByteArray bytes = value.toByteArray();
        return checkSqlite(
            db_, sqlite3_bind_blob(stmt_, index, bytes.constData(), int(bytes.size()), SQLITE_TRANSIENT),
            sql_);
    }
    default:
        return bindText(index, value.toString());
    }
}

namespace {

// When the outermost step now running on this thread began; the progress handler reads it.
thread_local std::chrono::steady_clock::time_point stepStarted;
thread_local int stepDepth = 0;

struct StepClock {
    StepClock() {
        if (stepDepth++ == 0)
            stepStarted = std::chrono::steady_clock::now();
    }
    ~StepClock() { --stepDepth; }
    StepClock(const StepClock&) = delete;
    StepClock& operator=(const StepClock&) = delete;
};

} // namespace

qint64 runningStepMs() {
    if (stepDepth == 0)
        return 0;
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() -
                                                                 stepStarted)
        .count();
}

bool Statement::step() {
    const StepClock clock;
    const int rc = sqlite3_step(stmt_);
    if (rc == SQLITE_ROW)
        return true;
    if (rc == SQLITE_DONE)
        return false;
    sqlite3_reset(stmt_);
    throwSqliteError(db_, rc, sql_);
}

void Statement::run() {
    while (step()) {
    }
}

void Statement::reset() {
    sqlite3_reset(stmt_);
}
void Statement::clearBindings() {
    sqlite3_clear_bindings(stmt_);
}

int Statement::columnCount() const {
    return sqlite3_column_count(stmt_);
}

QString Statement::columnName(int index) const {
    return QString::fromUtf8(sqlite3_column_name(stmt_, index));
}

QVariant Statement::column(int index) const {
    // One look-up of the column's value serves its type and its contents.
    sqlite3_value* v = sqlite3_column_value(stmt_, index);
    switch (sqlite3_value_type(v)) {
    case SQLITE_INTEGER:
        return QVariant(qlonglong(sqlite3_value_int64(v)));
    case SQLITE_FLOAT:
        return QVariant(sqlite3_value_double(v));
    case SQLITE_TEXT: {
        const auto* text = reinterpret_cast<const char*>(sqlite3_value_text(v));
        return QVariant(text ? QString::fromUtf8(text, sqlite3_value_bytes(v)) : QString());
    }
    case SQLITE_BLOB: {
        const auto* data = static_cast<const char*>(sqlite3_value_blob(v));
        return QVariant(QByteArray(data, sqlite3_value_bytes(v)));
    }
    default:
        return QVariant();
    }
}

qint64 Statement::columnInt64(int index) const {
    return sqlite3_column_int64(stmt_, index);
}

QString Statement::columnText(int index) const {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt_, index));
    return text ? QString::fromUtf8(text, sqlite3_column_bytes(stmt_, index)) : QString();
}

bool Statement::columnIsNull(int index) const {
    return sqlite3_column_type(stmt_, index) == SQLITE_NULL;
}

StatementCache::StatementCache(sqlite3* db, std::size_t capacity) : db_(db), capacity_(capacity) {}

Statement StatementCache::acquire(const QString& sql) {
    const auto found = index_.find(sql);
    if (found == index_.end())
        return Statement(db_, sql);
    Statement statement = std::move(*found->second);
    lru_.erase(found->second);
    index_.erase(found);
    return statement;
}

void StatementCache::release(Statement&& statement) {
    if (!statement.valid())
        return;
    statement.reset();
    statement.clearBindings();
    lru_.push_front(std::move(statement));
    index_.emplace(lru_.front().sql(), lru_.begin());
    while (lru_.size() > capacity_) {
        auto last = std::prev(lru_.end());
        const auto range = index_.equal_range(last->sql());
        for (auto it = range.first; it != range.second; ++it) {
            if (it->second == last) {
                index_.erase(it);
                break;
            }
        }
        lru_.erase(last);
    }
}

void StatementCache::clear() {
    index_.clear();
    lru_.clear();
}

} // namespace lexo::jet
