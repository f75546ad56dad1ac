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
    // Whether the text was read from the file and not written by this program since.
    bool fromFile(const QString& name) const;
    QStringList names() const;
    // The stored spelling of a name, or "" when there is none.
    QString storedName(const QString& name) const;

    void create(StatementCache& statements, const QString& name, const QString& jetSql);
    void remove(StatementCache& statements, const QString& name);
    void setText(StatementCache& statements, const QString& name, const QString& jetSql);
    // The text in memory only; false when it was that already.
    bool setTextInMemory(const QString& name, const QString& jetSql);
    // The program's own text for a name, whatever the file holds under it; kept in memory only
    // (a row is written when the program next sets the text).
    void useProgramText(const QString& name, const QString& jetSql);

    static QString key(const QString& name) { return name.toCaseFolded(); }

private:
    struct Entry {
        qint64 seq; // 0 for a text the file holds no row of
        QString name;
        QString text;
        bool fromFile = false;
    };
    std::vector<Entry> entries_;                            // creation order
    std::vector<std::pair<QString, QString>> programTexts_; // kept over a reload after a rollback
    void applyProgramText(const QString& name, const QString& jetSql);
    QHash<QString, std::size_t> byKey_;
    void reindex();
};

} // namespace lexo::jet
