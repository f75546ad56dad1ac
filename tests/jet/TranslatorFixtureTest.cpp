#include "TranslatorFixtureTest.h"

#include "jet/Collation.h"
#include "jet/JetError.h"
#include "jet/JetFunctions.h"

#include <stdexcept>

namespace lexo::jet::testing {

namespace {

const char* const kTables[] = {
    "CREATE TABLE [Woerterbuch] ([ID_Woerterbuch] COUNTER, [ID_Woerterbuch1] LONG, [Begriff] TEXT(250), "
    "[SortBegriff] TEXT(250), [Ebene] SHORT, [Prioritaet] SHORT, [Aussprache] TEXT(250), [Bemerkung] "
    "LONGTEXT, "
    "[Bild] TEXT(250), [Klang] TEXT(250), [Unterbegriff] BIT, [DatabaseName] LONGTEXT, [DateTimeStamp] "
    "DATETIME, "
    "[DateTimeStampLastChange] TEXT(50))",
    "CREATE TABLE [Wortbedeutung] ([ID_Wortbedeutung] COUNTER, [ID_Woerterbuch] LONG, [Wortbedeutung] "
    "TEXT(250), "
    "[DatabaseName] LONGTEXT)",
    "CREATE TABLE [WortBedBsp] ([ID_WortbedBsp] COUNTER, [ID_Wortbedeutung] LONG, [Beispiel] LONGTEXT, "
    "[Beispieluebersetzung] LONGTEXT)",
    "CREATE TABLE [WKategorie] ([ID_WKategorie] COUNTER, [Kategorie] TEXT(50), [Abkuerzung] TEXT(15))",
    "CREATE TABLE [WSachgebiet] ([ID_Sachgebiet] COUNTER, [Sachgebiet] TEXT(50), [Abkuerzung] TEXT(15))",
    "CREATE TABLE [relWoertWKat] ([ID_Woerterbuch] LONG, [ID_WKategorie] LONG, [KategorieWert] TEXT(50))",
    "CREATE TABLE [relWoertSachgebiet] ([ID_Woerterbuch] LONG, [ID_WSachgebiet] LONG)",
    "CREATE TABLE [relWortbedWKat] ([ID_Wortbedeutung] LONG, [ID_WKategorie] LONG, [KategorieWert] TEXT(50))",
    "CREATE TABLE [relWortbedSachgebiet] ([ID_Wortbedeutung] LONG, [ID_Sachgebiet] LONG)",
    "CREATE TABLE [Querverweis] ([ID_Querverweis] COUNTER, [ID_Woerterbuch] LONG, [ID_WoerterbuchQV] LONG, "
    "[Querverweis] TEXT(250))",
    "CREATE UNIQUE INDEX [PrimaryKey] ON [Woerterbuch] ([ID_Woerterbuch]) WITH PRIMARY",
    "CREATE INDEX [ID_Woerterbuch] ON [Wortbedeutung] ([ID_Woerterbuch])",
};

const char* const kRows[] = {
    "INSERT INTO Woerterbuch (ID_Woerterbuch1, Begriff, SortBegriff, Ebene, Prioritaet, Unterbegriff, "
    "DateTimeStamp) "
    "VALUES (1, 'Apfel', 'apfel', 1, 1, True, #01/05/2023 10:00:00#)",
    "INSERT INTO Woerterbuch (ID_Woerterbuch1, Begriff, SortBegriff, Ebene, Prioritaet, Unterbegriff, "
    "DateTimeStamp) "
    "VALUES (1, 'Apfelbaum', 'apfelbaum', 2, 1, False, #01/06/2023#)",
    "INSERT INTO Woerterbuch (ID_Woerterbuch1, Begriff, SortBegriff, Ebene, Prioritaet, Bemerkung, "
    "DateTimeStamp) "
    "VALUES (3, 'Birne', 'birne', 1, 1, 'rund', #2023-02-01#)",
    "INSERT INTO Woerterbuch (ID_Woerterbuch1, Begriff, SortBegriff, Ebene, Prioritaet, DateTimeStamp) "
    "VALUES (4, 'Zwetschge', 'zwetschge', 1, 1, #2023-03-01#)",
    "UPDATE Woerterbuch SET DateTimeStampLastChange = '05.01.2023 10:00:00' WHERE ID_Woerterbuch = 1",
    "UPDATE Woerterbuch SET DateTimeStampLastChange = '01.02.2023 08:00:00' WHERE ID_Woerterbuch = 3",
    "INSERT INTO Wortbedeutung (ID_Woerterbuch, Wortbedeutung) VALUES (1, 'apple')",
    "INSERT INTO Wortbedeutung (ID_Woerterbuch, Wortbedeutung) VALUES (3, 'pear')",
    "INSERT INTO Wortbedeutung (ID_Woerterbuch, Wortbedeutung) VALUES (1, 'pome')",
    "INSERT INTO WortBedBsp (ID_Wortbedeutung, Beispiel, Beispieluebersetzung) VALUES (1, 'ein Apfel', 'an "
    "apple')",
    "INSERT INTO WortBedBsp (ID_Wortbedeutung, Beispiel, Beispieluebersetzung) VALUES (1, 'zwei', 'two')",
    "INSERT INTO WKategorie (Kategorie, Abkuerzung) VALUES ('Nomen', 'N')",
    "INSERT INTO WKategorie (Kategorie, Abkuerzung) VALUES ('Obst', 'O')",
    "INSERT INTO WSachgebiet (Sachgebiet, Abkuerzung) VALUES ('Botanik', 'Bot')",
    "INSERT INTO relWoertWKat VALUES (1, 1, 'f')",
    "INSERT INTO relWoertWKat VALUES (3, 1, 'f')",
    "INSERT INTO relWoertWKat VALUES (1, 2, 'x')",
    "INSERT INTO relWoertSachgebiet VALUES (1, 1)",
    "INSERT INTO relWoertSachgebiet VALUES (1, 1)", // the same assignment twice
    "INSERT INTO relWoertSachgebiet VALUES (3, 1)",
    "INSERT INTO relWortbedWKat VALUES (1, 2, 'm')",
    "INSERT INTO relWortbedSachgebiet VALUES (2, 1)",
    "INSERT INTO Querverweis (ID_Woerterbuch, ID_WoerterbuchQV, Querverweis) VALUES (1, 3, 'Birne')",
};

} // namespace

TranslatorFixture::TranslatorFixture() {
    sqlite3_open(":memory:", &db_);
    registerJetFunctions(db_);
    registerCollation(db_, QString());
    sqlite3_exec(db_, "ATTACH ':memory:' AS ext1", nullptr, nullptr, nullptr);
    for (const char* t : kTables)
        exec(QString::fromUtf8(t));
    for (const char* r : kRows)
        exec(QString::fromUtf8(r));
    sqlite3_exec(
        db_,
        "CREATE TABLE ext1.Woerterbuch AS SELECT * FROM main.Woerterbuch WHERE 0;"
        "INSERT INTO ext1.Woerterbuch (ID_Woerterbuch, ID_Woerterbuch1, Begriff, SortBegriff, Ebene) "
        "VALUES (7, 7, 'Aprikose', 'aprikose', 1);",
        nullptr, nullptr, nullptr);
}

TranslatorFixture::~TranslatorFixture() {
    sqlite3_close(db_);
}

std::optional<QStringList> TranslatorFixture::tableColumns(const QString& schema,
                                                           const QString& table) const {
    sqlite3_stmt* st = nullptr;
    const QByteArray sql = QStringLiteral("SELECT name FROM pragma_table_info(?1, ?2)").toUtf8();
    sqlite3_prepare_v2(db_, sql.constData(), -1, &st, nullptr);
    const QByteArray t = table.toUtf8(), s = schema.toUtf8();
    sqlite3_bind_text(st, 1, t.constData(), -1, SQLITE_TRANSIENT);
    sqlite3_bind_text(st, 2, s.constData(), -1, SQLITE_TRANSIENT);
    QStringList cols;
    while (sqlite3_step(st) == SQLITE_ROW)
        cols << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)));
    sqlite3_finalize(st);
    if (cols.isEmpty())
        return std::nullopt;
    return cols;
}

std::optional<QString> TranslatorFixture::savedQueryText(const QString& name) const {
    auto it = queries.constFind(name.toLower());
    if (it == queries.constEnd())
        return std::nullopt;
    return it.value();
}

QString TranslatorFixture::aliasForExternalFile(const QString& path) const {
    return path.compare(QLatin1String("c:\\other.lxd"), Qt::CaseInsensitive) == 0 ? QStringLiteral("ext1")
                                                                                  : QString();
}

TranslatorFixture::Result TranslatorFixture::run(const QString& jet, const QVariantMap& params) {
    Result r;
    r.translation = translateJetSql(jet, *this);
    r.columns = r.translation.columnNames;
    sqlite3_stmt* st = nullptr;
    const QByteArray sql = r.translation.sql.toUtf8();
    if (sqlite3_prepare_v2(db_, sql.constData(), -1, &st, nullptr) != SQLITE_OK) {
        r.error = QString::fromUtf8(sqlite3_errmsg(db_)) + QStringLiteral(" in ") + r.translation.sql;
        return r;
    }
    const int count = sqlite3_bind_parameter_count(st);
    for (int i = 0; i < static_cast<int>(r.translation.parameters.size()) && i < count; ++i) {
        QVariant v;
        for (auto it = params.begin(); it != params.end(); ++it) {
            if (it.key().compare(r.translation.parameters[static_cast<size_t>(i)].name,
                                 Qt::CaseInsensitive) == 0)
                v = it.value();
        }
        if (!v.isValid() || v.isNull()) {
            sqlite3_bind_null(st, i + 1);
        } else if (v.typeId() == QMetaType::Int || v.typeId() == QMetaType::LongLong) {
            sqlite3_bind_int64(st, i + 1, v.toLongLong());
        } else {
            const QByteArray b = v.toString().toUtf8();
            sqlite3_bind_text(st, i + 1, b.constData(), -1, SQLITE_TRANSIENT);
        }
    }
    const int visible = r.translation.columnNames.isEmpty()
                            ? sqlite3_column_count(st)
                            : static_cast<int>(r.translation.columnNames.size());
    int rc;
    while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
        QStringList values;
        for (int c = 0; c < visible; ++c) {
            const auto* t = reinterpret_cast<const char*>(sqlite3_column_text(st, c));
            values << (t ? QString::fromUtf8(t) : QStringLiteral("~"));
        }
        r.rows.push_back(values.join(u'|'));
    }
    if (rc != SQLITE_DONE)
        r.error = QString::fromUtf8(sqlite3_errmsg(db_)) + QStringLiteral(" in ") + r.translation.sql;
    sqlite3_finalize(st);
    return r;
}

void TranslatorFixture::exec(const QString& jet) {
    const Result r = run(jet);
    if (!r.error.isEmpty())
        throw std::runtime_error(r.error.toStdString());
}

QString TranslatorFixture::scalar(const QString& sqliteSql) {
    sqlite3_stmt* st = nullptr;
    const QByteArray sql = sqliteSql.toUtf8();
    sqlite3_prepare_v2(db_, sql.constData(), -1, &st, nullptr);
    QString v;
    if (st && sqlite3_step(st) == SQLITE_ROW && sqlite3_column_text(st, 0))
        v = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)));
    sqlite3_finalize(st);
    return v;
}

} // namespace lexo::jet::testing
