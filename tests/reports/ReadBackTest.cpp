// Standard reports as a reader of the PDF file meets them.
#include "ReportsFixture.h"

#include "AppSupport.h"

#include "reports/ElementFonts.h"
#include "reports/LetterAssignment.h"
#include "reports/StandardReportRun.h"

#include "report/ReportLayout.h"
#include "report/ReportPainter.h"

#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>

#include <gtest/gtest.h>

using namespace lexo;
using namespace lexo::reports;
using namespace lexo::reports::testing;

namespace {

struct ReadBack : ::testing::Test {
    Collection c;
    StandardReportSession session;
    StandardReportState state;

    void SetUp() override {
        testsupport::ensureApplication("reports_tests");
        LoadDruckSchriften(*c.db, session.fonts);
        session.geometry = LoadReportAttributes(*c.db);
    }

    std::vector<report::LaidOutPage> pages() {
        return report::layoutReport(session.run(*c.db, StandardReportOptions{}, state, orderedBySortKey()));
    }

    // The text pdftotext reads from the pages, one string per page.
    QStringList pdfText(const std::vector<report::LaidOutPage>& laidOut) {
        const QString pdf = c.dir.filePath(QStringLiteral("report.pdf"));
        report::exportPdf(laidOut, pdf);
        QProcess p;
        p.start(QStringLiteral("pdftotext"),
                {QStringLiteral("-enc"), QStringLiteral("UTF-8"), pdf, QStringLiteral("-")});
        EXPECT_TRUE(p.waitForFinished(60000)) << "pdftotext (poppler-utils) is needed";
        QStringList texts = QString::fromUtf8(p.readAllStandardOutput()).split(u'\f');
        if (!texts.isEmpty() && texts.back().trimmed().isEmpty())
            texts.removeLast();
        return texts;
    }
};

QStringList tokens(const QString& text, const QString& pattern) {
    QStringList out;
    for (auto i = QRegularExpression(pattern).globalMatch(text); i.hasNext();)
        out << i.next().captured();
    return out;
}

} // namespace

TEST_F(ReadBack, ANoteLongerThanAPageIsReadWholeOverNumberedPages) {
    QStringList words;
    for (int i = 0; i < 6400; ++i)
        words << QStringLiteral("w%1").arg(i, 5, 10, QLatin1Char('0'));
    QString note = words.join(u' ');
    note.insert(note.indexOf(QStringLiteral(" w00100")), QStringLiteral("\r\n")); // a line break of its own
    ASSERT_GT(note.size(), 40000);
    const qint64 id = addEntry(*c.db, QStringLiteral("Baum"));
    addMeaning(*c.db, id, QStringLiteral("tree"));
    c.db->execute(QStringLiteral("PARAMETERS pNote Text, pId Long; UPDATE Woerterbuch SET Bemerkung = pNote "
                                 "WHERE ID_Woerterbuch = pId"),
                  jet::Params{{QStringLiteral("pNote"), note}, {QStringLiteral("pId"), id}});
    addMeaning(*c.db, addEntry(*c.db, QStringLiteral("Zweig")), QStringLiteral("branch"));

    const std::vector<report::LaidOutPage> laidOut = pages();
    ASSERT_GE(laidOut.size(), 5u);
    const QStringList pdf = pdfText(laidOut);
    ASSERT_EQ(pdf.size(), qsizetype(laidOut.size()));
    EXPECT_EQ(tokens(pdf.join(u'\n'), QStringLiteral("w\\d{5}")), words); // every word, once, in order
    EXPECT_TRUE(pdf.back().contains(QStringLiteral("Zweig")));
    for (qsizetype k = 0; k < pdf.size(); ++k) {
        const QStringList lines = pdf[k].split(u'\n');
        EXPECT_TRUE(lines.contains(QString::number(k + 1))) << "page number on page " << k + 1;
    }
}

TEST_F(ReadBack, AnEntryThatFitsOnAPageKeepsAllItsMeaningsThere) {
    for (int e = 0; e < 30; ++e) {
        const QString term = QStringLiteral("Eintrag%1").arg(e, 2, 10, QLatin1Char('0'));
        const qint64 id = addEntry(*c.db, term);
        for (int m = 0; m < 1 + e % 6; ++m)
            addMeaning(*c.db, id, QStringLiteral("m%1x%2").arg(e, 2, 10, QLatin1Char('0')).arg(m));
    }
    const std::vector<report::LaidOutPage> laidOut = pages();
    ASSERT_GE(laidOut.size(), 2u);
    const QStringList pdf = pdfText(laidOut);
    ASSERT_EQ(pdf.size(), qsizetype(laidOut.size()));
    for (qsizetype k = 0; k < pdf.size(); ++k)
        for (const QString& meaning : tokens(pdf[k], QStringLiteral("m\\d\\dx\\d"))) {
            const QString term = QStringLiteral("Eintrag") + meaning.mid(1, 2);
            EXPECT_TRUE(pdf[k].contains(term))
                << meaning.toStdString() << " on page " << k + 1 << " without its entry";
        }
}
