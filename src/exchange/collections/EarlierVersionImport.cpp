#include "EarlierVersionImport.h"

#include "jet/Database.h"
#include "jet/JetDate.h"

namespace lexo::exchange {

namespace {

struct CopiedTable {
    const char* name;
    const char* columns;
};

// The tables in their order: entries first, so that every reference finds its row.
constexpr CopiedTable kTables[] = {
    {"Woerterbuch", "ID_Woerterbuch ID_Woerterbuch1 Begriff Ebene Aussprache Bemerkung Unterbegriff "
                    "Prioritaet DateTimeStamp Klang Bild"},
    {"Wortbedeutung", "ID_Wortbedeutung ID_Woerterbuch Wortbedeutung"},
    {"WortBedBsp", "ID_WortbedBsp ID_Wortbedeutung Beispiel Beispieluebersetzung"},
    {"Querverweis", "ID_Querverweis ID_Woerterbuch Querverweis"},
    {"URL", "ID_URL ID_Woerterbuch URLName URL URLNotiz"},
    {"WKategorie",
     "ID_WKategorie Kategorie Abkuerzung Symbol AutoZuordnungZuBegriff AutoZuordnungZuWortbedeutung"},
    {"WSachgebiet",
     "ID_Sachgebiet Sachgebiet Abkuerzung Symbol AutoZuordnungZuBegriff AutoZuordnungZuWortbedeutung"},
    {"relWoertWKat", "ID_Woerterbuch ID_WKategorie"},
    {"relWoertSachgebiet", "ID_Woerterbuch ID_WSachgebiet"},
    {"relWortbedWKat", "ID_Wortbedeutung ID_WKategorie"},
    {"relWortbedSachgebiet", "ID_Wortbedeutung ID_Sachgebiet"},
    {"Sprache",
     "UebersetzungVon UebersetzungNach Kurzbeschreibung VerwendungAbkuerzungen khz11 khz22 khz44 bit8 bit16 "
     "EinKanal ZweiKanal Audiopfad Anwendungssprache Sortierreihenfolge Lautschrift SchriftVon SchriftNach "
     "BegriffPruefung ProjektTyp"},
    {"Sprachen", "ID_Sprache Sprache Flagge"},
};

QString findName(const QStringList& names, const QString& wanted) {
    for (const QString& n : names)
        if (n.compare(wanted, Qt::CaseInsensitive) == 0)
            return n;
    return {};
}

// An empty text from the reader is no value: the old engine's empty fields were Null.
QVariant value(const QVariant& v) {
    return v.toString().isEmpty() ? QVariant() : v;
}

void copyTable(jet::Database& target, const ForeignSource& source, const QStringList& sourceTables,
               const CopiedTable& t) {
    const QString name = findName(sourceTables, QString::fromLatin1(t.name));
    if (name.isEmpty())
        return;
    const ForeignTable rows = source.readTable(name);
    QStringList targetColumns;
    std::vector<int> positions;
    for (const QString& c : QString::fromLatin1(t.columns).split(QLatin1Char(' '))) {
        const int at = static_cast<int>(rows.columns.indexOf(findName(rows.columns, c)));
        if (at < 0 || !target.hasField(QString::fromLatin1(t.name), c))
            continue;
        targetColumns << c;
        positions.push_back(at);
    }
    if (targetColumns.isEmpty())
        return;
    QStringList params;
    QStringList declared;
    for (int i = 0; i < targetColumns.size(); ++i) {
        params << QStringLiteral("p%1").arg(i);
        declared << QStringLiteral("p%1 Text").arg(i);
    }
    const QString sql = QStringLiteral("PARAMETERS %1; INSERT INTO %2 (%3) VALUES (%4)")
                            .arg(declared.join(QStringLiteral(", ")), QString::fromLatin1(t.name),
                                 targetColumns.join(QStringLiteral(", ")), params.join(QStringLiteral(", ")));
    for (const QVariantList& row : rows.rows) {
        jet::Params p;
        for (std::size_t i = 0; i < positions.size(); ++i)
            p.set(params.at(static_cast<int>(i)), value(row.value(positions[i])));
        target.execute(sql, p);
    }
}

} // namespace

QString earlierVersionOf(const ForeignSource& source) {
    const QString info = findName(source.tableNames(TableKind::Tables), QStringLiteral("Info"));
    if (info.isEmpty())
        return {};
    const ForeignTable t = source.readTable(info);
    const qsizetype at = t.columns.indexOf(findName(t.columns, QStringLiteral("Version")));
    if (at < 0 || t.rows.empty())
        return {};
    return t.rows.front().value(at).toString();
}

void importEarlierVersion(jet::Database& target, const ForeignSource& source, const QString& targetPath,
                          const QDate& today, const MediaPlan& media) {
    const QStringList tables = source.tableNames(TableKind::Tables);
    jet::Transaction transaction(target);
    target.execute(QStringLiteral("DELETE FROM Sprache"));
    for (const CopiedTable& t : kTables) {
        copyTable(target, source, tables, t);
        if (QLatin1String(t.name) == QLatin1String("Sprache"))
            target.execute(
                QStringLiteral("PARAMETERS pDay Text; UPDATE Sprache SET LastReportTableUpdate = pDay"),
                {{QStringLiteral("pDay"),
                  today.toString(QStringLiteral("dd.MM.yyyy")) + QStringLiteral(" 00:00:00")}});
    }
    const jet::Params p{{QStringLiteral("pPath"), targetPath},
                        {QStringLiteral("pDay"), jet::toIsoDateTime(today.startOfDay())}};
    target.execute(
        QStringLiteral("PARAMETERS pPath Text, pDay Text; UPDATE Woerterbuch SET DatabaseName = pPath, "
                       "DateTimeStampLastChange = pDay, SortBegriff = Begriff"),
        p);
    target.execute(QStringLiteral("PARAMETERS pPath Text; UPDATE Wortbedeutung SET DatabaseName = pPath"), p);
    // From the last name back, so that a row renamed to another file's name is not renamed again.
    for (auto it = media.files.rbegin(); it != media.files.rend(); ++it) {
        const auto& [from, to] = *it;
        if (from == to)
            continue;
        const jet::Params r{{QStringLiteral("pFrom"), from}, {QStringLiteral("pTo"), to}};
        target.execute(
            QStringLiteral("PARAMETERS pFrom Text, pTo Text; UPDATE Woerterbuch SET Klang = pTo WHERE "
                           "Klang = pFrom"),
            r);
        target.execute(
            QStringLiteral("PARAMETERS pFrom Text, pTo Text; UPDATE Woerterbuch SET Bild = pTo WHERE "
                           "Bild = pFrom"),
            r);
    }
    transaction.commit();
}

} // namespace lexo::exchange
