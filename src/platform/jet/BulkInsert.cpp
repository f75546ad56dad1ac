#include "BulkInsert.h"

#include "DatabaseImpl.h"

#include <sqlite3.h>

#include <algorithm>

namespace lexo::jet {

namespace {

struct Check {
    int position;
    QString field; // "Table.Field", as the trigger names it
    ColumnRule rule;
};

// Characters as SQLite's length() counts them: a surrogate pair is one.
qsizetype codePoints(const QString& text) {
    qsizetype n = text.size();
    for (qsizetype i = 1; i < text.size(); ++i)
        if (text.at(i).isLowSurrogate() && text.at(i - 1).isHighSurrogate())
            --n;
    return n;
}

} // namespace

struct BulkInsert::Impl {
    Database::Impl& db;
    Statement statement;
    int columnCount = 0;
    std::vector<Check> checks;
    std::vector<std::pair<QString, QString>> lifted;
    Statement lengthOf; // length() of a number or blob, as the trigger would compute it

    explicit Impl(Database::Impl& d) : db(d) {}

    qsizetype length(const QVariant& value) {
        if (!lengthOf.valid())
            lengthOf = Statement(db.db, QStringLiteral("SELECT length(?1)"));
        lengthOf.bind(1, value);
        lengthOf.step();
        const qsizetype n = lengthOf.columnInt64(0);
        lengthOf.reset();
        return n;
    }

    // The value as Statement::bind stores it, against the rules the lifted trigger held.
    void check(const Check& c, const QVariant& value) {
        const ColumnRule& rule = c.rule;
        if (!value.isValid() || value.isNull()) {
            if (rule.required)
                throwRuleViolation(ErrorCode::FieldRequired, c.field, 0, statement.sql());
            return;
        }
        QString text;
        switch (value.typeId()) {
        case QMetaType::Bool:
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
        case QMetaType::Double:
        case QMetaType::Float:
        case QMetaType::QByteArray:
            if (rule.maxLength > 0 && length(value) > rule.maxLength)
                throwRuleViolation(ErrorCode::ValueTooLong, c.field, rule.maxLength, statement.sql());
            return;
        case QMetaType::QDate:
            text = value.toDate().toString(Qt::ISODate);
            break;
        case QMetaType::QDateTime:
            text = value.toDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
            break;
        default:
            text = value.toString();
            break;
        }
        if (rule.noZeroLength && text.isEmpty())
            throwRuleViolation(ErrorCode::ZeroLengthNotAllowed, c.field, 0, statement.sql());
        if (rule.maxLength > 0 && codePoints(text) > rule.maxLength)
            throwRuleViolation(ErrorCode::ValueTooLong, c.field, rule.maxLength, statement.sql());
    }
};

BulkInsert::BulkInsert(Database& db, const QString& table, const QStringList& columns)
    : impl_(std::make_unique<Impl>(*db.impl_)) {
    Database::Impl& d = impl_->db;
    const TableInfo* info = d.schema->table(QStringLiteral("main"), table);
    if (!info)
        throw JetError(ErrorCode::ObjectNotFound, QStringLiteral("Table '%1' not found.").arg(table));
    impl_->columnCount = int(columns.size());
    QStringList names, places;
    for (const QString& c : columns) {
        const int index = info->columnIndex(c);
        if (index < 0)
            throw JetError(ErrorCode::ItemNotFound,
                           QStringLiteral("Item '%1.%2' not found in this collection.").arg(table, c));
        names << quoteIdentifier(info->columns[std::size_t(index)].name);
        places << QStringLiteral("?%1").arg(places.size() + 1);
    }
    // Lifted only inside a transaction, so that no commit can leave the table without its rules,
    // and only when every column a rule names is written here (an omitted one takes its default).
    if (d.depth > 0) {
        if (auto rules = d.rules->insertRules(info->name); rules && !rules->triggers.empty()) {
            std::vector<Check> checks;
            for (const ColumnRule& rule : rules->rules) {
                const auto at = std::find_if(columns.cbegin(), columns.cend(), [&](const QString& c) {
                    return c.compare(rule.column, Qt::CaseInsensitive) == 0;
                });
                if (at == columns.cend()) {
                    checks.clear();
                    rules->triggers.clear();
                    break;
                }
                checks.push_back({int(at - columns.cbegin()), info->name + QLatin1Char('.') + rule.column, rule});
            }
            try {
                for (const auto& [name, sql] : rules->triggers) {
                    d.exec(QStringLiteral("DROP TRIGGER %1").arg(quoteIdentifier(name)));
                    d.liftedTriggers.emplace_back(name, sql);
                    impl_->lifted.emplace_back(name, sql);
                }
                if (!impl_->lifted.empty())
                    impl_->checks = std::move(checks);
            } catch (const JetError&) {
                // The engine refused (a reader still open, say): the triggers check, only slower.
                close();
            }
        }
    }
    impl_->statement = Statement(d.db, QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                                           .arg(quoteIdentifier(info->name), names.join(QLatin1String(", ")),
                                                places.join(QLatin1String(", "))));
}

BulkInsert::~BulkInsert() {
    try {
        close();
    } catch (...) {
        // The commit puts back what is still lifted; a rollback has already.
    }
}

qint64 BulkInsert::insert(const QVariantList& values) {
    Impl& i = *impl_;
    for (const Check& c : i.checks)
        i.check(c, c.position < values.size() ? values.at(c.position) : QVariant());
    for (int n = 0; n < i.columnCount; ++n)
        i.statement.bind(n + 1, n < values.size() ? values.at(n) : QVariant());
    i.statement.run();
    i.statement.reset();
    return sqlite3_last_insert_rowid(i.db.db);
}

void BulkInsert::close() {
    if (impl_->lifted.empty())
        return;
    auto lifted = std::move(impl_->lifted);
    impl_->lifted.clear();
    impl_->checks.clear();
    impl_->db.restoreTriggers(lifted);
}

} // namespace lexo::jet
