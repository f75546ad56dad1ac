#include "ServicesHubFixture.h"

#include "services/SearchTextRebuild.h"
#include "services/SortKeyRebuild.h"

#include "shell/SharedCodes.h"

#include <gtest/gtest.h>

namespace lexo::services {
namespace {

using namespace testing;

// Umlauts, case forms, articles, ignored leading characters, sub-entries (also of a
// sub-entry), Null and empty terms, meanings and examples; some rows hold their right values
// already, the others stale ones.
struct Mixed {
    Collection c;
    std::vector<qint64> ids;

    Mixed() {
        jet::Database& db = *c.db;
        addRow(db, "WArtikel", {{"Artikel", "der"}});
        const qint64 baer = addEntry(db, QString::fromUtf8("Bär"), 0, {{"SortBegriff", "zz"}});
        const qint64 baerLower = addEntry(db, QString::fromUtf8("bär"));
        const qint64 article = addEntry(db, QString::fromUtf8("der Übel"), 0, {{"MetaSuche", QVariant()}});
        const qint64 quoted = addEntry(db, QString::fromUtf8("'Öl"), 0, {{"PraefixBegriff", "'"}});
        const qint64 empty = addEntry(db, QVariant(), 0, {{"Bemerkung", QString(QLatin1String(""))}});
        const qint64 sub = addEntry(db, QString::fromUtf8("Höhle"), baer, {{"Prioritaet", 2}});
        const qint64 subSub = addEntry(db, QString::fromUtf8("äußerst"), sub, {{"Prioritaet", -1}});
        const qint64 upper = addEntry(db, QString::fromUtf8("ÄRGER"), 0,
                                      {{"MetaSuche", QString::fromUtf8("//Ärger////ÄRGER")}});
        ids = {baer, baerLower, article, quoted, empty, sub, subSub, upper};
        const qint64 m1 = addMeaning(db, baer, QString::fromUtf8("großes Tier"));
        addExample(db, m1, QString::fromUtf8("Der Bär brüllt."), QString::fromUtf8("The bear roars."));
        addExample(db, m1, QVariant(), QString::fromUtf8("nur Übersetzung"));
        addMeaning(db, baer, QVariant());
        const qint64 m2 = addMeaning(db, article, QString(QLatin1String("")));
        addExample(db, m2, QString(QLatin1String("")), QString(QLatin1String("")));
        addMeaning(db, sub, QString::fromUtf8("Höhle"));
        addMeaning(db, upper, QString::fromUtf8("Ärger"));
        addMeaning(db, upper, QString::fromUtf8("Ärger"));
    }

    // The field of every entry, in the order of ids, joined by " | ".
    std::string column(const char* field) {
        QStringList out;
        for (const qint64 id : ids) {
            const QVariant v = entryValue(*c.db, id, QString::fromLatin1(field));
            out << (v.isNull() ? QStringLiteral("<Null>") : v.toString());
        }
        return out.join(QStringLiteral(" | ")).toStdString();
    }
};

TEST(RebuildResult, SortKeysAreRightForEveryKindOfRowAndARerunChangesNothing) {
    Mixed m;
    SilentRebuildProgress quiet;
    const QString ignored = QStringLiteral("'");
    rebuildSortKeys(*m.c.db, ignored, quiet);
    const std::string keys = m.column("SortBegriff");
    const std::string prefixes = m.column("PraefixBegriff");
    EXPECT_EQ(keys, "Bär | bär | Übel | Öl | <Null> | Bär 2Höhle | Bär 2Höhle-1äußerst | ÄRGER");
    EXPECT_EQ(prefixes, " |  |  | ' |  |  |  | ");
    const SortKeyRebuildResult again = rebuildSortKeys(*m.c.db, ignored, quiet);
    EXPECT_EQ(again.written, qint64(m.ids.size()));
    EXPECT_EQ(m.column("SortBegriff"), keys);
    EXPECT_EQ(m.column("PraefixBegriff"), prefixes);
}

TEST(RebuildResult, SearchTextsAreRightForEveryKindOfEntryAndARerunChangesNothing) {
    Mixed m;
    SilentRebuildProgress quiet;
    rebuildSearchText(*m.c.db, shell::DictionaryKind::Dictionary, quiet);
    const std::string texts = m.column("MetaSuche");
    EXPECT_EQ(texts, "//großes Tier//Der Bär brüllt.//The bear roars.////nur Übersetzung////Bär | ////bär | "
                     "//////////der Übel | "
                     "////'Öl | // | //Höhle////Höhle | ////äußerst | //Ärger////ÄRGER");
    EXPECT_EQ(rebuildSearchText(*m.c.db, shell::DictionaryKind::Dictionary, quiet).entries,
              qint64(m.ids.size()));
    EXPECT_EQ(m.column("MetaSuche"), texts);
}

} // namespace
} // namespace lexo::services
