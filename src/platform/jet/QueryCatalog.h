#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace lexo::jet {

class StatementCache;

// The saved queries of a file: kept in table __jet_queries and mirrored in memory, so that the
// translator's look-ups and the frequent rewrites of a scratch query stay cheap.
class QueryCatalog {
public:
    static constexpr const char* kTable = "__jet_queries";
    static QString createTableSql();

    void load(StatementCache& statements);
    bool has(const QString& name) const;
    std::optional<QString> text(const QString& name) const;
    QStringList names() const;
    // The stored spelling of a name, or "" when there is none.
    QString storedName(const QString& name) const;

    void create(StatementCache& statements, const QString& name, const QString& jetSql);
    void remove(StatementCache& statements, const QString& name);
    void setText(StatementCache& statements, const QString& name, const QString& jetSql);
    // The text in memory only; false when it was that already.
    bool setTextInMemory(const QString& name, const QString& jetSql);

    static QString key(const QString& name) { return name.toCaseFolded(); }

private:
    struct Entry {
        qint64 seq;
        QString name;
        QString text;
    };
    std::vector<Entry> entries_; // creation order
    QHash<QString, std::size_t> byKey_;
    void reindex();
};

} // namespace lexo::jet
