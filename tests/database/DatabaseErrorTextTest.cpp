#include "OpenTestFixture.h"

#include "database/schema/NewLocalDB.h"

#include "jet/JetError.h"
#include "jet/Recordset.h"
#include "shell/DatabaseErrorText.h"

#include <gtest/gtest.h>

#include <functional>

using lexo::jet::ErrorCode;
using lexo::jet::JetError;

namespace {

// Runs a failing step and hands back the error the database layer raised.
JetError raised(const std::function<void()>& step) {
    try {
        step();
    } catch (const JetError& e) {
        return e;
    }
    ADD_FAILURE() << "no error raised";
    return JetError(ErrorCode::None, {});
}

} // namespace

// Each error a write can meet in a real collection reaches the user in the program's words,
// with the field and its size where the error has them, and never the engine's text.
TEST(DatabaseErrorText, EveryTypedErrorBecomesTheProgramsMessage) {
    lexo::shell::Shared& g = freshShared();
    std::unique_ptr<lexo::jet::Database> db =
        lexo::database::NewLocalDB(TestCollections::newPath("Errors.lxd"));
    db->execute("INSERT INTO Woerterbuch (Begriff, SortBegriff, Ebene) VALUES ('Haus', 'haus', 1)");
    db->execute("INSERT INTO Vokabeltraining (Begriff, Wortbedeutung) VALUES ('Haus', 'house')");
    const QString tooLong(251, QLatin1Char('x'));
    const QString damaged = TestCollections::newPath("NotACollection.lxd");
    {
        QFile f(damaged);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QByteArray(4096, 'x'));
    }

    struct Case {
        const char* what;
        std::function<void()> step;
        ErrorCode code;
        QString message;
    };
    const QString tooLongText = "Der Text im Feld „Begriff“ ist zu lang: erlaubt sind höchstens 250 Zeichen.";
    const std::vector<Case> cases = {
        {"UPDATE beyond the size",
         [&] {
             db->execute("UPDATE Woerterbuch SET Begriff = pT", {{"pT", tooLong}});
         },
         ErrorCode::ValueTooLong, tooLongText},
        {"recordset beyond the size",
         [&] {
             lexo::jet::Recordset rs = db->openRecordset("Woerterbuch", lexo::jet::RecordsetType::Dynaset);
             rs.edit();
             rs.setValue("Begriff", tooLong);
         },
         ErrorCode::ValueTooLong, tooLongText},
        {"empty sort key",
         [&] { db->execute("INSERT INTO Woerterbuch (Begriff, SortBegriff, Ebene) VALUES ('Dach', '', 1)"); },
         ErrorCode::ZeroLengthNotAllowed, "Das Feld „SortBegriff“ darf nicht leer sein."},
        {"required field",
         [&] {
             db->setFieldProperty("WKategorie", "Kategorie", "Required", true);
             db->execute("INSERT INTO WKategorie (Abkuerzung) VALUES ('adj.')");
         },
         ErrorCode::FieldRequired, "Das Feld „Kategorie“ braucht einen Wert."},
        {"duplicate key",
         [&] {
             db->execute("INSERT INTO Vokabeltraining (Begriff, Wortbedeutung) VALUES ('Haus', 'house')");
         },
         ErrorCode::DuplicateKey,
         "Der Wert im Feld „Begriff“ ist schon vorhanden und darf nur einmal vorkommen."},
        {"orphan meaning",
         [&] { db->execute("INSERT INTO Wortbedeutung (ID_Woerterbuch, Wortbedeutung) VALUES (999, 'x')"); },
         ErrorCode::RelatedRecordRequired,
         "Der Datensatz verweist auf einen Eintrag, den es nicht (mehr) gibt."},
        {"no current row",
         [&] {
             lexo::jet::Recordset rs = db->openRecordset("select * from Woerterbuch where Begriff = 'fehlt'",
                                                         lexo::jet::RecordsetType::Snapshot);
             rs.value("Begriff");
         },
         ErrorCode::NoCurrentRecord, "Der Eintrag ist nicht mehr vorhanden oder es ist keiner ausgewählt."},
        {"missing table", [&] { db->execute("DELETE FROM Gibtsnicht"); }, ErrorCode::ObjectNotFound,
         "Ein Teil der Datenbank (Tabelle oder Abfrage) fehlt."},
        {"not a collection", [&] { lexo::jet::Database::open(damaged); }, ErrorCode::NotADatabase,
         "Die Datei ist keine Lexomant-Datenbank oder sie ist beschädigt."},
        {"missing file", [&] { lexo::jet::Database::open(damaged + ".fehlt"); }, ErrorCode::CannotOpen,
         "Die Datei kann nicht geöffnet werden."},
        {"read-only",
         [&] {
             auto ro = lexo::jet::Database::open(db->path(), lexo::jet::OpenMode::ReadOnly);
             ro->execute("DELETE FROM Vokabeltraining");
         },
         ErrorCode::NotUpdatable, "Die Datenbank ist schreibgeschützt und kann nicht geändert werden."},
    };
    for (const Case& c : cases) {
        const JetError e = raised(c.step);
        EXPECT_EQ(e.code(), c.code) << c.what << ": " << e.message().toStdString();
        EXPECT_EQ(lexo::shell::databaseErrorText(e, g.gDialogTxt), c.message) << c.what;
    }
}

// Codes no write of this table provokes, and an error that names no field.
TEST(DatabaseErrorText, ErrorsWithoutAFieldStillReadAsTheProgramsOwn) {
    const lexo::shell::Shared& g = freshShared();
    struct Case {
        ErrorCode code;
        const char* message;
    };
    const Case cases[] = {
        {ErrorCode::ValueTooLong, "Ein Text ist zu lang für sein Feld."},
        {ErrorCode::ZeroLengthNotAllowed, "Ein Feld, das nicht leer sein darf, ist leer."},
        {ErrorCode::DuplicateKey, "Dieser Wert ist schon vorhanden und darf nur einmal vorkommen."},
        {ErrorCode::TypeMismatch, "Der Wert passt nicht zur Art des Feldes."},
        {ErrorCode::DatabaseLocked,
         "Die Datenbank wird gerade anderweitig benutzt. Bitte versuchen Sie es gleich noch einmal."},
        {ErrorCode::ObjectExists, "Ein Objekt dieses Namens ist schon vorhanden."},
        {ErrorCode::SyntaxError, "Die Datenbank konnte den Vorgang nicht ausführen."},
        {ErrorCode::Generic, "Die Datenbank konnte den Vorgang nicht ausführen."},
    };
    for (const Case& c : cases)
        EXPECT_EQ(lexo::shell::databaseErrorText(JetError(c.code, "engine text"), g.gDialogTxt),
                  QString::fromUtf8(c.message))
            << int(c.code);
}
