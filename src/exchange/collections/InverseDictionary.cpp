#include "InverseDictionary.h"

#include "jet/Database.h"
#include "shell/EscapeSQLText.h"

#include <QRegularExpression>

namespace lexo::exchange {

namespace {

const QString kAlias = QStringLiteral("lexo_inverse_source");

// Tables copied whole, keys included.
const char* const kWholeTables[] = {"Sprache",    "Umgebung",    "Autor",           "WZeit",
                                    "WKategorie", "WSachgebiet", "StandardReports", "Sprachen",
                                    "Buchstaben", "Kodierungen", "Druckschriften"};

// The print-font pairs whose fields are exchanged.
const char* const kFontPairs[][2] = {{"Objekt", "Bedeutung"}, {"Beispiel", "Beispieluebersetzung"}};
const char* const kFontFields[] = {"Schriftart",    "Schriftgroesse",       "SchriftFett",
                                   "SchriftKursiv", "SchriftUnterstrichen", "SchriftFarbe"};

class InverseBuild {
public:
    InverseBuild(jet::Database& db, const QString& sourcePath, const InverseTarget& t)
        : db_(db), path_(sourcePath), t_(t) {}

    void run() {
        copyWholeTables();
        entriesAndMeanings();
        db_.execute(
            QStringLiteral("UPDATE Sprache SET UebersetzungVon = UebersetzungNach, UebersetzungNach = "
                           "UebersetzungVon"));
        db_.execute(QStringLiteral("PARAMETERS pM Text; UPDATE Sprache SET Audiopfad = pM"),
                    {{QStringLiteral("pM"), t_.mediaFolder}});
        swapFonts();
        assignments();
        examples();
        db_.execute(QStringLiteral("PARAMETERS pPath Text; UPDATE Info SET DBPath = pPath"),
                    {{QStringLiteral("pPath"), t_.path}});
    }

private:
    // "{S}.Table" reads Table of the attached source.
    QString src(QString sql) const {
        static const QRegularExpression table(QStringLiteral("\\{S\\}\\.(\\w+)"));
        return sql.replace(table,
                           QStringLiteral("\\1 IN '") + shell::EscapeSQLText(path_) + QStringLiteral("'"));
    }

    // The columns both files have, so that a source of an earlier layout still copies.
    void copyWholeTables() {
        std::unique_ptr<jet::Database> source = jet::Database::open(path_, jet::OpenMode::ReadOnly);
        for (const char* name : kWholeTables) {
            const QString table = QString::fromLatin1(name);
            if (!source->hasTable(table) || !db_.hasTable(table))
                continue;
            QStringList columns;
            for (const QString& f : db_.fieldNames(table))
                if (source->hasField(table, f))
                    columns << QLatin1Char('[') + f + QLatin1Char(']');
            if (columns.isEmpty())
                continue;
            db_.execute(QStringLiteral("DELETE FROM [%1]").arg(table));
            const QString list = columns.join(QStringLiteral(", "));
            db_.execute(src(QStringLiteral("INSERT INTO [%1] (%2) SELECT %2 FROM {S}.%1").arg(table, list)));
        }
    }

    void entriesAndMeanings() {
        jet::Recordset rs = db_.openRecordset(
            src(QStringLiteral(
                "SELECT E.Begriff, E.Bemerkung, M.Wortbedeutung FROM {S}.Woerterbuch AS E INNER JOIN "
                "{S}.Wortbedeutung AS M ON E.ID_Woerterbuch = M.ID_Woerterbuch WHERE M.Wortbedeutung "
                "<> '' ORDER BY M.ID_Wortbedeutung")),
            jet::RecordsetType::ForwardOnly);
        qint64 key = 0;
        for (; !rs.eof(); rs.moveNext()) {
            ++key;
            const jet::Params p{
                {QStringLiteral("pKey"), key},          {QStringLiteral("pTerm"), rs.value(2)},
                {QStringLiteral("pNote"), rs.value(1)}, {QStringLiteral("pMeaning"), rs.value(0)},
                {QStringLiteral("pPath"), t_.path},     {QStringLiteral("pDay"), t_.today}};
            db_.execute(QStringLiteral(
                            "PARAMETERS pKey Long, pTerm Text, pNote Text, pPath Text, pDay DateTime; "
                            "INSERT INTO Woerterbuch (ID_Woerterbuch, ID_Woerterbuch1, Begriff, "
                            "SortBegriff, Bemerkung, DatabaseName, Ebene, Unterbegriff, Prioritaet, "
                            "DateTimeStamp) VALUES (pKey, pKey, pTerm, pTerm, pNote, pPath, 1, 0, 1, pDay)"),
                        p);
            db_.execute(
                QStringLiteral("PARAMETERS pKey Long, pMeaning Text, pPath Text; INSERT INTO Wortbedeutung "
                               "(ID_Wortbedeutung, ID_Woerterbuch, Wortbedeutung, DatabaseName) VALUES "
                               "(pKey, pKey, pMeaning, pPath)"),
                p);
        }
    }

    void swapFonts() {
        QStringList sets;
        for (const auto& pair : kFontPairs)
            for (const char* field : kFontFields) {
                const QString a = QLatin1String(pair[0]) + QLatin1String(field);
                const QString b = QLatin1String(pair[1]) + QLatin1String(field);
                sets << a + QStringLiteral(" = ") + b << b + QStringLiteral(" = ") + a;
            }
        db_.execute(QStringLiteral("UPDATE Druckschriften SET ") + sets.join(QStringLiteral(", ")));
    }

    void assignments() {
        // The source entry's attributes and subject areas go to the new meanings of its term.
        db_.execute(src(QStringLiteral(
            "INSERT INTO relWortbedWKat (ID_Wortbedeutung, ID_WKategorie, KategorieWert) SELECT DISTINCT "
            "Wortbedeutung.ID_Wortbedeutung, R.ID_WKategorie, R.KategorieWert FROM ({S}.relWoertWKat AS R "
            "INNER JOIN "
            "{S}.Woerterbuch AS E ON E.ID_Woerterbuch = R.ID_Woerterbuch) INNER JOIN Wortbedeutung ON "
            "Wortbedeutung.Wortbedeutung = E.Begriff")));
        db_.execute(src(QStringLiteral(
            "INSERT INTO relWortbedSachgebiet (ID_Wortbedeutung, ID_Sachgebiet) SELECT DISTINCT "
            "Wortbedeutung.ID_Wortbedeutung, R.ID_WSachgebiet FROM ({S}.relWoertSachgebiet AS R INNER JOIN "
            "{S}.Woerterbuch AS E ON E.ID_Woerterbuch = R.ID_Woerterbuch) INNER JOIN Wortbedeutung ON "
            "Wortbedeutung.Wortbedeutung = E.Begriff")));
        // The source meaning's ones go to the new entries whose term is that meaning.
        db_.execute(src(QStringLiteral(
            "INSERT INTO relWoertWKat (ID_Woerterbuch, ID_WKategorie, KategorieWert) SELECT DISTINCT "
            "Woerterbuch.ID_Woerterbuch, R.ID_WKategorie, R.KategorieWert FROM ({S}.relWortbedWKat AS R "
            "INNER JOIN "
            "{S}.Wortbedeutung AS M ON M.ID_Wortbedeutung = R.ID_Wortbedeutung) INNER JOIN Woerterbuch ON "
            "Woerterbuch.Begriff = M.Wortbedeutung")));
        db_.execute(src(QStringLiteral(
            "INSERT INTO relWoertSachgebiet (ID_Woerterbuch, ID_WSachgebiet) SELECT DISTINCT "
            "Woerterbuch.ID_Woerterbuch, R.ID_Sachgebiet FROM ({S}.relWortbedSachgebiet AS R INNER JOIN "
            "{S}.Wortbedeutung AS M ON M.ID_Wortbedeutung = R.ID_Wortbedeutung) INNER JOIN Woerterbuch ON "
            "Woerterbuch.Begriff = M.Wortbedeutung")));
    }

    // A new meaning has its entry's key; example and translation change places.
    void examples() {
        db_.execute(src(QStringLiteral(
            "INSERT INTO WortBedBsp (ID_Wortbedeutung, Beispiel, Beispieluebersetzung) SELECT "
            "Woerterbuch.ID_Woerterbuch, X.Beispieluebersetzung, X.Beispiel FROM ({S}.WortBedBsp AS X INNER "
            "JOIN "
            "{S}.Wortbedeutung AS M ON M.ID_Wortbedeutung = X.ID_Wortbedeutung) INNER JOIN Woerterbuch ON "
            "Woerterbuch.Begriff = M.Wortbedeutung")));
    }

    jet::Database& db_;
    QString path_;
    const InverseTarget& t_;
};

} // namespace

void buildInverseDictionary(jet::Database& target, const QString& sourcePath, const InverseTarget& settings) {
    target.attach(sourcePath, kAlias);
    try {
        jet::Transaction transaction(target);
        InverseBuild(target, sourcePath, settings).run();
        transaction.commit();
    } catch (...) {
        target.detach(kAlias);
        throw;
    }
    target.detach(kAlias);
}

} // namespace lexo::exchange
