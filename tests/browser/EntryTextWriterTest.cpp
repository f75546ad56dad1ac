#include "browser/EntryTextWriter.h"

#include <QStringList>

#include <gtest/gtest.h>

using namespace lexo::browser;

namespace {

const EntryTextHeadings kHeadings{"EntryAttr", "EntrySubj", "MeanAttr", "MeanSubj", "Examples", "CrossRefs"};

QStringList linesOf(const QString& text) {
    EXPECT_TRUE(text.endsWith("\r\n"));
    QStringList lines = text.split("\r\n");
    lines.removeLast();
    return lines;
}

// The rows of the entry Haus: entry attribute Genus n, subject area Bau, meanings home and
// house (house with attribute Numerus sg and the example das Haus / the house), cross-reference
// Wohnung. The query repeats a row for each combination, here the house row twice.
std::vector<DictionaryExportRow> hausRows() {
    DictionaryExportRow home{.begriff = "Haus",
                             .aussprache = "haus",
                             .meaningId = 7,
                             .wortbedeutung = "home",
                             .entryAttribute = "Genus",
                             .entryAttributeAbbrev = "G",
                             .entryAttributeValue = "n",
                             .entrySubject = "Bau",
                             .entrySubjectAbbrev = "B",
                             .crossReference = "Wohnung"};
    DictionaryExportRow house = home;
    house.meaningId = 3;
    house.wortbedeutung = "house";
    house.beispiel = "das Haus";
    house.beispieluebersetzung = "the house";
    house.meaningAttribute = "Numerus";
    house.meaningAttributeAbbrev = "Num";
    house.meaningAttributeValue = "sg";
    return {home, house, house};
}

TEST(EntryTextWriter, HausExampleLineForLine) {
    const QStringList expected{"Haus",       "haus",
                               "",           "EntryAttr",
                               "Genus : n ", "EntrySubj",
                               "Bau ",       "",
                               "",           "home ",
                               "",           "house ",
                               "MeanAttr",   "Numerus : sg ",
                               "Examples",   " das Haus  the house ",
                               "",           "",
                               "CrossRefs:", "Wohnung "};
    EXPECT_EQ(linesOf(writeDictionaryEntryText(hausRows(), kHeadings, AttributeNaming::Names)), expected);
}

TEST(EntryTextWriter, AbbreviationsLeaveValuesOut) {
    const QStringList lines =
        linesOf(writeDictionaryEntryText(hausRows(), kHeadings, AttributeNaming::Abbreviations));
    EXPECT_EQ(lines.at(4), "G ");
    EXPECT_EQ(lines.at(6), "B ");
    EXPECT_EQ(lines.at(13), "Num ");
}

TEST(EntryTextWriter, ComparesWholeItemsNotSubstrings) {
    DictionaryExportRow a{.begriff = "Wort",
                          .meaningId = 1,
                          .wortbedeutung = "word",
                          .entryAttribute = "Eigennomen",
                          .crossReference = "Satz"};
    DictionaryExportRow b = a;
    b.entryAttribute = "Nomen";
    b.crossReference = "atz";
    DictionaryExportRow c = a;
    c.entryAttribute = "Genus";
    c.entryAttributeValue = "n";
    DictionaryExportRow d = c;
    d.entryAttribute = "Kasus";
    const QStringList lines =
        linesOf(writeDictionaryEntryText({a, b, c, d}, kHeadings, AttributeNaming::Names));
    EXPECT_EQ(lines.at(4), "Eigennomen Nomen Genus : n Kasus : n ");
    EXPECT_EQ(lines.last(), "Satz atz ");
}

TEST(EntryTextWriter, EntryWithoutMeaningsGivesFourEmptyLines) {
    DictionaryExportRow row{.begriff = "Baum",
                            .aussprache = "baum",
                            .bemerkung = "line one\r\nline two",
                            .entryAttribute = "Genus",
                            .crossReference = "Haus"};
    const QStringList expected{"Baum", "baum", "line one", "line two", "EntryAttr",  "Genus ",
                               "",     "",     "",         "",         "CrossRefs:", "Haus "};
    EXPECT_EQ(linesOf(writeDictionaryEntryText({row, row}, kHeadings, AttributeNaming::Names)), expected);
}

TEST(EntryTextWriter, ExampleWithoutTranslation) {
    DictionaryExportRow row{.begriff = "x", .meaningId = 1, .wortbedeutung = "y", .beispiel = "ex"};
    EXPECT_TRUE(
        writeDictionaryEntryText({row}, kHeadings, AttributeNaming::Names).contains("\r\n ex   \r\n"));
}

TEST(EntryTextWriter, LinkCollectionPutsItsLinksOnOneLine) {
    LinkExportRow first{.begriff = "Suche",
                        .bemerkung = "R",
                        .entrySubject = "Netz",
                        .urlName = "A",
                        .url = "http://a",
                        .urlNote = "",
                        .crossReference = "Karte"};
    LinkExportRow second = first;
    second.urlName = "B";
    second.url = "http://b";
    second.urlNote = "nb";
    const QStringList expected{
        "Suche", "R", "EntrySubj", "Netz ", "", "", " A http://a B http://b nb", "", "CrossRefs:", "Karte "};
    EXPECT_EQ(linesOf(writeLinkEntryText({first, second, first}, kHeadings, AttributeNaming::Names)),
              expected);
}

TEST(EntryTextWriter, NoRowsNoText) {
    EXPECT_TRUE(writeDictionaryEntryText({}, kHeadings, AttributeNaming::Names).isEmpty());
    EXPECT_TRUE(writeLinkEntryText({}, kHeadings, AttributeNaming::Names).isEmpty());
}

} // namespace
