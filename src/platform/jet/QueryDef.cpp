#include "QueryDef.h"

#include "Database.h"
#include "DatabaseImpl.h"

namespace lexo::jet {

QueryDef::QueryDef(Database& db, const QString& name) : db_(db), name_(name) {}

QString QueryDef::sql() const {
    return db_.queryDefText(name_);
}

void QueryDef::setSql(const QString& jetSql) {
    db_.setQueryDefText(name_, jetSql);
}

QStringList QueryDef::parameterNames() const {
    QStringList names;
    for (const auto& p : db_.impl_->translate(sql())->translation.parameters)
        names << p.name;
    return names;
}

void QueryDef::setParameter(const QString& name, const QVariant& value) {
    params_.set(name, value);
}

Recordset QueryDef::openRecordset(RecordsetType type) {
    return db_.openRecordset(name_, type, params_);
}

int QueryDef::execute() {
    return db_.impl_->run(sql(), params_,
                          db_.queryDefFromFile(name_) ? TextOrigin::File : TextOrigin::Program);
}

} // namespace lexo::jet
