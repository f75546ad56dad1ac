#pragma once

// What SQLite runs for a Jet statement: the layer's translation, traced as it is prepared, and
// SQLite's plan of it.
#include "jet/Database.h"

#include <QString>
#include <QStringList>

#include <sqlite3.h>

// The SQLite text of the last statement prepared while the Jet statement is opened.
inline QString translatedSql(lexo::jet::Database& db, const QString& jetSql) {
    QString sql;
    sqlite3_trace_v2(
        db.handle(), SQLITE_TRACE_STMT,
        [](unsigned, void* out, void* stmt, void*) {
            *static_cast<QString*>(out) = QString::fromUtf8(sqlite3_sql(static_cast<sqlite3_stmt*>(stmt)));
            return 0;
        },
        &sql);
    db.openRecordset(jetSql, lexo::jet::RecordsetType::ForwardOnly);
    sqlite3_trace_v2(db.handle(), 0, nullptr, nullptr);
    return sql;
}

// The lines of EXPLAIN QUERY PLAN for SQLite text, one per line; the error when it fails.
inline QString queryPlanOf(lexo::jet::Database& db, const QString& sqliteSql) {
    sqlite3_stmt* stmt = nullptr;
    const QByteArray explain = ("EXPLAIN QUERY PLAN " + sqliteSql).toUtf8();
    if (sqlite3_prepare_v2(db.handle(), explain.constData(), -1, &stmt, nullptr) != SQLITE_OK)
        return QString::fromUtf8(sqlite3_errmsg(db.handle()));
    QString plan;
    while (sqlite3_step(stmt) == SQLITE_ROW)
        plan += QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 3))) + u'\n';
    sqlite3_finalize(stmt);
    return plan;
}

// The plan of a Jet statement.
inline QString jetQueryPlan(lexo::jet::Database& db, const QString& jetSql) {
    return queryPlanOf(db, translatedSql(db, jetSql));
}
