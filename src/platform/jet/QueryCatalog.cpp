#include "QueryCatalog.h"

#include "JetError.h"
#include "Statement.h"

namespace lexo::jet {

QString QueryCatalog::createTableSql() {
    return QStringLiteral("CREATE TABLE IF NOT EXISTS __jet_queries (seq INTEGER PRIMARY KEY, "
                          "name TEXT NOT NULL, sql TEXT NOT NULL)");
}

void QueryCatalog::load(StatementCache& statements) {
    entries_.clear();
    Statement s = statements.acquire(QStringLiteral("SELECT seq, name, sql FROM __jet_queries ORDER BY seq"));
    while (s.step())
        entries_.push_back({s.columnInt64(0), s.columnText(1), s.columnText(2), true});
    statements.release(std::move(s));
    reindex();
    for (const auto& [name, text] : programTexts_)
        applyProgramText(name, text);
}

void QueryCatalog::reindex() {
    byKey_.clear();
    for (std::size_t i = 0; i < entries_.size(); ++i)
        byKey_.insert(key(entries_[i].name), i);
}

bool QueryCatalog::has(const QString& name) const {
    return byKey_.contains(key(name));
}

std::optional<QString> QueryCatalog::text(const QString& name) const {
    const auto it = byKey_.constFind(key(name));
    if (it == byKey_.constEnd())
        return std::nullopt;
    return entries_[*it].text;
}

bool QueryCatalog::fromFile(const QString& name) const {
    const auto it = byKey_.constFind(key(name));
    return it != byKey_.constEnd() && entries_[*it].fromFile;
}

QString QueryCatalog::storedName(const QString& name) const {
    const auto it = byKey_.constFind(key(name));
    return it == byKey_.constEnd() ? QString() : entries_[*it].name;
}

QStringList QueryCatalog::names() const {
    QStringList out;
    out.reserve(qsizetype(entries_.size()));
    for (const auto& e : entries_)
        out << e.name;
    return out;
}

void QueryCatalog::create(StatementCache& statements, const QString& name, const QString& jetSql) {
    if (name.trimmed().isEmpty())
        throw JetError(ErrorCode::SyntaxError, QStringLiteral("A saved query needs a name."));
    if (has(name))
        throw JetError(ErrorCode::ObjectExists, QStringLiteral("Object '%1' already exists.").arg(name));
    Statement s = statements.acquire(QStringLiteral("INSERT INTO __jet_queries (name, sql) VALUES (?1, ?2)"));
    s.bindText(1, name);
    s.bindText(2, jetSql);
    s.run();
    statements.release(std::move(s));
    Statement id = statements.acquire(QStringLiteral("SELECT max(seq) FROM __jet_queries"));
    id.step();
    entries_.push_back({id.columnInt64(0), name, jetSql});
    statements.release(std::move(id));
    byKey_.insert(key(name), entries_.size() - 1);
}

void QueryCatalog::remove(StatementCache& statements, const QString& name) {
    const auto it = byKey_.constFind(key(name));
    if (it == byKey_.constEnd())
        throw JetError(ErrorCode::ObjectNotFound, QStringLiteral("Query '%1' not found.").arg(name));
    const std::size_t index = *it;
    if (entries_[index].seq > 0) {
        Statement s = statements.acquire(QStringLiteral("DELETE FROM __jet_queries WHERE seq = ?1"));
        s.bindInt64(1, entries_[index].seq);
        s.run();
        statements.release(std::move(s));
    }
    entries_.erase(entries_.begin() + qsizetype(index));
    reindex();
}

void QueryCatalog::setText(StatementCache& statements, const QString& name, const QString& jetSql) {
    const auto it = byKey_.constFind(key(name));
    if (it == byKey_.constEnd())
        throw JetError(ErrorCode::ObjectNotFound, QStringLiteral("Query '%1' not found.").arg(name));
    Entry& entry = entries_[*it];
    if (entry.text == jetSql && !entry.fromFile && entry.seq > 0)
        return;
    if (entry.seq > 0) {
        Statement s = statements.acquire(QStringLiteral("UPDATE __jet_queries SET sql = ?1 WHERE seq = ?2"));
        s.bindText(1, jetSql);
        s.bindInt64(2, entry.seq);
        s.run();
        statements.release(std::move(s));
    } else {
        Statement s =
            statements.acquire(QStringLiteral("INSERT INTO __jet_queries (name, sql) VALUES (?1, ?2)"));
        s.bindText(1, entry.name);
        s.bindText(2, jetSql);
        s.run();
        statements.release(std::move(s));
        Statement id = statements.acquire(QStringLiteral("SELECT max(seq) FROM __jet_queries"));
        id.step();
        entry.seq = id.columnInt64(0);
        statements.release(std::move(id));
    }
    entry.text = jetSql;
    entry.fromFile = false;
    // The row now holds the program's text; a reload reads it from there.
    std::erase_if(programTexts_, [&](const auto& p) { return key(p.first) == key(name); });
}

void QueryCatalog::useProgramText(const QString& name, const QString& jetSql) {
    programTexts_.emplace_back(name, jetSql);
    applyProgramText(name, jetSql);
}

void QueryCatalog::applyProgramText(const QString& name, const QString& jetSql) {
    const auto it = byKey_.constFind(key(name));
    if (it == byKey_.constEnd()) {
        entries_.push_back({0, name, jetSql, false});
        byKey_.insert(key(name), entries_.size() - 1);
        return;
    }
    Entry& entry = entries_[*it];
    entry.text = jetSql;
    entry.fromFile = false;
}

bool QueryCatalog::setTextInMemory(const QString& name, const QString& jetSql) {
    const auto it = byKey_.constFind(key(name));
    if (it == byKey_.constEnd())
        throw JetError(ErrorCode::ObjectNotFound, QStringLiteral("Query '%1' not found.").arg(name));
    Entry& entry = entries_[*it];
    if (entry.text == jetSql && !entry.fromFile)
        return false;
    entry.text = jetSql;
    entry.fromFile = false;
    return true;
}

} // namespace lexo::jet
