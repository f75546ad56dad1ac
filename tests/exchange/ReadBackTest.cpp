// Exported files as the programs people take them to read them: Python's csv module and a
// workbook reader (Python's zipfile over the xlsx parts).
#include "exchange/export/ExportRun.h"
#include "exchange/export/ExportSinks.h"

#include "ExchangeFixture.h"

#include "filter/QueryRewriter.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>

inline void PrintTo(const QStringList& texts, std::ostream* os) {
    *os << '[' << texts.join(QStringLiteral(" | ")).toStdString() << ']';
}

using namespace lexo;
using namespace lexo::exchange;
using namespace lexo::exchange::testing;

namespace {

void addEntry(jet::Database& db, const QString& term, const QString& note) {
    db.execute("PARAMETERS pTerm Text, pNote Text; INSERT INTO Woerterbuch (Begriff, SortBegriff, Ebene, "
               "Prioritaet, Unterbegriff, DatabaseName, MetaSuche, Bemerkung) VALUES (pTerm, pTerm, 1, 1, 0, "
               "'x', pTerm, pNote)",
               {{"pTerm", term}, {"pNote", note}});
    const qint64 id = db.lastInsertId();
    db.execute("PARAMETERS pId Long; UPDATE Woerterbuch SET ID_Woerterbuch1 = pId WHERE ID_Woerterbuch = pId",
               {{"pId", id}});
}

QString rewrite(const QString& sql) {
    return filter::ApplyFilterToSQL(sql, filter::FilterContext{}, [](const QString&, const QString& m) {
        ADD_FAILURE() << m.toStdString();
    });
}

// Runs a Python program over the file; its output is JSON.
QJsonDocument python(const QString& program, const QString& path) {
    QProcess p;
    p.start(QStringLiteral("python3"), {QStringLiteral("-c"), program, path});
    EXPECT_TRUE(p.waitForFinished(60000));
    EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
    return QJsonDocument::fromJson(p.readAllStandardOutput());
}

const QString kTerms[] = {QStringLiteral("0042"), QStringLiteral("=SUM(A1:A2)"),
                          QStringLiteral("Sag \"ja\"; nein"), QStringLiteral("Stra\u00dfe"),
                          QStringLiteral("Familie \U0001F469\u200D\U0001F469\u200D\U0001F467")};

} // namespace

TEST(ExportReadBack, CsvReadsEveryTermAndMissingCharactersBecomeQuestionMarks) {
    struct Case {
        CharacterSet set;
        const char* pythonEncoding;
        QString family; // the last term as the file holds it
    } cases[] = {
        {CharacterSet::Utf8, "utf-8", kTerms[4]},
        {CharacterSet::Unicode, "utf-16", kTerms[4]},
        // One "?" for each character the page lacks, the joiners too, never a control character.
        {CharacterSet::Ansi, "cp1252", QStringLiteral("Familie ?????")},
        {CharacterSet::Oem, "cp850", QStringLiteral("Familie ?????")},
    };
    Collection c;
    for (const QString& term : kTerms)
        addEntry(*c.db, term, QString());
    for (const Case& k : cases) {
        QTemporaryDir dir;
        ExportTarget target;
        target.path = QDir(dir.path()).filePath("out.txt");
        target.layout.separator = ";";
        target.layout.characterSet = k.set;
        const qint64 missing = unwritableCharacters(*c.db, CollectionKind::Dictionary, target, rewrite);
        EXPECT_EQ(missing, k.family == kTerms[4] ? 0 : 5);
        ASSERT_EQ(runExport(*c.db, CollectionKind::Dictionary, target, rewrite), 5);
        const QJsonDocument rows =
            python(QStringLiteral("import csv, json, sys\n"
                                  "with open(sys.argv[1], newline='', encoding='%1') as f:\n"
                                  "    print(json.dumps([r[0] for r in csv.reader(f, delimiter=';')]))\n")
                       .arg(QLatin1String(k.pythonEncoding)),
                   target.path);
        QStringList expected{QStringLiteral("OBJECT")};
        for (int i = 0; i < 4; ++i)
            expected << kTerms[i];
        expected << k.family;
        QStringList read = QVariant(rows.array().toVariantList()).toStringList();
        std::sort(read.begin() + 1, read.end());
        std::sort(expected.begin() + 1, expected.end());
        EXPECT_EQ(read, expected) << k.pythonEncoding;
        const QByteArray bytes = readFile(target.path);
        EXPECT_FALSE(bytes.contains('\x1A') || bytes.contains('\x7F')) << k.pythonEncoding;
    }
}

TEST(ExportReadBack, AWorkbookIsWrittenWithCellsOverTheLimitCutAndCounted) {
    Collection c;
    const QString longNote = QString(40000, u'x') + QStringLiteral("END");
    addEntry(*c.db, QStringLiteral("Baum"), longNote);
    addEntry(*c.db, QStringLiteral("Ast"), QString(kWorkbookCellLimit, u'y')); // exactly the limit
    QTemporaryDir dir;
    ExportTarget target;
    target.format = ExportFormat::Excel;
    target.path = QDir(dir.path()).filePath("out.xlsx");
    qint64 cut = -1;
    ASSERT_EQ(runExport(*c.db, CollectionKind::Dictionary, target, rewrite, &cut), 2);
    EXPECT_EQ(cut, 1);
    // The lengths of the shared strings as a workbook reader finds them.
    const QJsonDocument lengths =
        python(QStringLiteral("import json, sys, zipfile, xml.etree.ElementTree as E\n"
                              "ns = '{http://schemas.openxmlformats.org/spreadsheetml/2006/main}'\n"
                              "x = E.fromstring(zipfile.ZipFile(sys.argv[1]).read('xl/sharedStrings.xml'))\n"
                              "print(json.dumps(sorted(len(t.text or '') for t in x.iter(ns + 't'))))\n"),
               target.path);
    const QVariantList sizes = lengths.array().toVariantList();
    ASSERT_FALSE(sizes.isEmpty());
    EXPECT_EQ(sizes.back().toInt(), kWorkbookCellLimit);
    EXPECT_EQ(std::count(sizes.begin(), sizes.end(), QVariant(kWorkbookCellLimit)), 2);

    // The cut never splits a character of two code units.
    const QString pictures = QString(kWorkbookCellLimit - 1, u'a') + QStringLiteral("\U0001F600\U0001F600");
    EXPECT_EQ(fittedToCell(pictures), pictures.left(kWorkbookCellLimit + 1));
}
