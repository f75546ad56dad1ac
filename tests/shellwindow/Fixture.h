#pragma once

#include "jet/Database.h"

#include <QString>
#include <QTemporaryDir>
#include <QVariantMap>

#include <memory>

namespace lexo::shell::window::test {

// A small collection file made in code: its settings row, languages and viewer table.
inline std::unique_ptr<jet::Database> makeCollection(const QString& path, const QVariantMap& settings) {
    auto db = jet::Database::create(path);
    db->execute(QStringLiteral("CREATE TABLE Sprache (ID_Sprache COUNTER PRIMARY KEY, Kurzbeschreibung "
                               "TEXT(255), UebersetzungVon TEXT(50), "
                               "UebersetzungNach TEXT(50), Sortierreihenfolge TEXT(50), "
                               "VerwendungAbkuerzungen BIT, LastDBSave TEXT(50))"));
    db->execute(QStringLiteral(
        "CREATE TABLE Sprachen (ID_Sprache COUNTER PRIMARY KEY, Sprache TEXT(50), Flagge TEXT(50))"));
    db->execute(QStringLiteral(
        "CREATE TABLE Umgebung (ID_Umgebung COUNTER PRIMARY KEY, Dateityp TEXT(5), Anwendung LONGTEXT)"));
    jet::Recordset rs = db->openRecordset(QStringLiteral("Sprache"), jet::RecordsetType::Dynaset);
    rs.addNew();
    for (auto it = settings.begin(); it != settings.end(); ++it)
        rs.setValue(it.key(), it.value());
    rs.update();
    jet::Recordset langs = db->openRecordset(QStringLiteral("Sprachen"), jet::RecordsetType::Dynaset);
    for (const auto& [name, flag] :
         {std::pair{"Deutsch", "de.png"}, std::pair{"Englisch", "gb.png"}, std::pair{"Thai", "th.png"}}) {
        langs.addNew();
        langs.setValue(QStringLiteral("Sprache"), QString::fromLatin1(name));
        langs.setValue(QStringLiteral("Flagge"), QString::fromLatin1(flag));
        langs.update();
    }
    return db;
}

} // namespace lexo::shell::window::test
