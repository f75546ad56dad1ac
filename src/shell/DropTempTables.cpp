#include "DropTempTables.h"

#include "LogError.h"

#include "jet/Database.h"
#include "jet/JetError.h"

#include <array>

namespace lexo::shell {

namespace {

const std::array<StagingTable, 17> kStagingTables{{
    {"woertertemp", "drop table [woertertemp];"},
    {"woertertemp1", "drop table [woertertemp1];"},
    {"wkategorietemp", "drop table [wkategorietemp];"},
    {"wkategorietemp1", "drop table [wkategorietemp1];"},
    {"sprachetemp", "drop table [sprachetemp];"},
    {"wortbedsachgebiettemp", "drop table [wortbedsachgebiettemp];"},
    {"wortbedsachgebiettemp1", "drop table [wortbedsachgebiettemp1];"},
    {"wortbedwkattemp", "drop table [wortbedwkattemp];"},
    {"wortbedwkattemp1", "drop table [wortbedwkattemp1];"},
    {"wsachgebiettemp", "drop table [wsachgebiettemp];"},
    {"wsachgebiettemp1", "drop table [wsachgebiettemp1];"},
    {"wortbedbsptemp", "drop table [wortbedbsptemp];"},
    {"wortbedbsptemp1", "drop table [wortbedbsptemp1];"},
    {"urltemp", "drop table [URLtemp];"},
    {"urltemp1", "drop table [URLtemp1];"},
    {"attachmenttemp", "drop table [Attachmenttemp];"},
    {"attachmenttemp1", "drop table [Attachmenttemp1];"},
}};

const StagingTable* findStaging(const QString& name) {
    const QString lower = name.toLower();
    for (const StagingTable& t : kStagingTables)
        if (lower == QLatin1String(t.name))
            return &t;
    return nullptr;
}

} // namespace

std::span<const StagingTable> stagingTables() {
    return kStagingTables;
}

int dropStagingTables(jet::Database& db) {
    int removed = 0;
    for (const QString& table : db.tableNames()) {
        if (const StagingTable* t = findStaging(table)) {
            db.execute(QLatin1String(t->statement));
            ++removed;
        }
    }
    // Two imports leave a saved query of a staging name behind; it goes as a query.
    for (const QString& query : db.queryDefNames()) {
        const QString lower = query.toLower();
        if (lower == QLatin1String("woertertemp1") || lower == QLatin1String("attachmenttemp1")) {
            db.deleteQueryDef(query);
            ++removed;
        }
    }
    return removed;
}

void DropTempTables(jet::Database& db) {
    try {
        dropStagingTables(db);
    } catch (const std::exception& e) {
        LogError(e, QLatin1String(SharedModuleSource));
    }
}

} // namespace lexo::shell
