#pragma once

#include "jet/SqlTranslator.h"

#include <QMap>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <sqlite3.h>

#include <ostream>
#include <vector>

inline void PrintTo(const QString& s, std::ostream* os) {
    *os << '"' << s.toStdString() << '"';
}

namespace lexo::jet::testing {

// A small collection in memory with the registered functions and collation (tables made by the
// translator's own DDL), a second file attached as "ext1" for `IN 'c:\other.lxd'`, and a
// catalogue of saved queries.
class TranslatorFixture : public SchemaProvider {
public:
    TranslatorFixture();
    ~TranslatorFixture() override;

    std::optional<QStringList> tableColumns(const QString& schema, const QString& table) const override;
    std::optional<QString> savedQueryText(const QString& name) const override;
    QString aliasForExternalFile(const QString& path) const override;

    struct Result {
        Translation translation;
        QStringList columns;       // Jet names
        std::vector<QString> rows; // visible values joined by "|", Null as "~"
        QString error;             // SQLite's message when the translated text failed
    };
    // Translates, binds the named parameters and runs the statement to its end.
    Result run(const QString& jet, const QVariantMap& params = {});
    void exec(const QString& jet);
    QString scalar(const QString& sqliteSql);

    QMap<QString, QString> queries; // lower-case name -> text

private:
    sqlite3* db_ = nullptr;
};

} // namespace lexo::jet::testing
