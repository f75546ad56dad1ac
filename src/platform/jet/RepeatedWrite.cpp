#include "RepeatedWrite.h"

#include "DatabaseImpl.h"

#include <sqlite3.h>

namespace lexo::jet {

struct RepeatedWrite::Impl {
    Database::Impl& db;
    std::shared_ptr<const CachedTranslation> entry;
    Statement statement;
};

RepeatedWrite::RepeatedWrite(Database& db, const QString& jetSql) {
    Database::Impl& d = *db.impl_;
    auto entry = d.translate(jetSql);
    const Translation& t = entry->translation;
    if (t.kind == StatementKind::Select || isSchemaStatement(t))
        throw JetError(ErrorCode::Generic, QStringLiteral("A repeated statement must write rows."));
    impl_ = std::make_unique<Impl>(Impl{d, entry, Statement(d.db, t.sql)});
}

RepeatedWrite::~RepeatedWrite() = default;

int RepeatedWrite::run(const QVariantList& values) {
    Impl& i = *impl_;
    i.db.bindValues(i.statement, i.entry->translation, values);
    i.statement.run(); // a failed step has reset the statement
    i.statement.reset();
    return sqlite3_changes(i.db.db);
}

} // namespace lexo::jet
