#pragma once

#include "Params.h"
#include "Recordset.h"

#include <QString>
#include <QStringList>

namespace lexo::jet {

class Database;

// A saved query opened by name, with its parameters set by name (without regard to case).
class QueryDef {
public:
    QueryDef(Database& db, const QString& name);

    QString name() const { return name_; }
    QString sql() const;
    void setSql(const QString& jetSql);
    // Parameter names in the order they appear (declared ones first).
    QStringList parameterNames() const;
    void setParameter(const QString& name, const QVariant& value);

    Recordset openRecordset(RecordsetType type = RecordsetType::Dynaset);
    int execute();

private:
    Database& db_;
    QString name_;
    Params params_;
};

} // namespace lexo::jet
