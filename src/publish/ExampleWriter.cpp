#include "ExampleWriter.h"

#include "ElementFonts.h"
#include "PrintSurface.h"

#include "jet/Database.h"

namespace lexo::publish {

namespace {

void printExample(const ExampleRow& e, ExampleLevel level, const QString& heading, const ElementOutput& out) {
    PrintSurface& s = *out.surface;
    if (level == ExampleLevel::SubEntry)
        s.setBold(false);
    if (e.beispiel) {
        s.emptyLine();
        PrintFontChoice choice = out.fonts->element(database::PrintFontElement::Beispiel);
        choice.font.setUnderline(true);
        s.selectFont(choice);
        s.printLine(10, heading);
        s.setUnderline(false);
        PrintString(s, *out.fonts, e.beispiel, 10, PrintFontKind::Example);
    }
    if (e.uebersetzung) {
        PrintString(s, *out.fonts, e.uebersetzung, 10, PrintFontKind::ExampleTranslation);
        s.emptyLine();
    }
}

void xmlExample(const ExampleRow& e, const ElementOutput& out) {
    if (!e.beispiel && !e.uebersetzung)
        return;
    out.sink->line(QStringLiteral("<lexomantexample>"));
    if (e.beispiel)
        out.sink->line(QStringLiteral("<example> ") + out.text(*e.beispiel) + QStringLiteral(" </example>"));
    if (e.uebersetzung)
        out.sink->line(QStringLiteral("<exampletranslation> ") + out.text(*e.uebersetzung) +
                       QStringLiteral(" </exampletranslation>"));
    out.sink->line(QStringLiteral("</lexomantexample>"));
}

void htmlExample(const ExampleRow& e, const ElementOutput& out) {
    OutputSink& o = *out.sink;
    o.line(QStringLiteral("<B style=\"font-family: ") + out.text(out.fontVon) + QStringLiteral(";\">"));
    o.line(out.text(e.beispiel.value_or(QString())) + QStringLiteral("<BR>"));
    o.line(QStringLiteral("</B>"));
    o.line(QStringLiteral("<I style=\"font-family: ") + out.text(out.fontNach) + QStringLiteral(";\">"));
    o.line(out.text(e.uebersetzung.value_or(QString())) + QStringLiteral("<BR>"));
    o.line(QStringLiteral("</I>"));
}

void delimitedExample(const ExampleRow& e, ExampleLevel level, const ElementOutput& out) {
    const QString suffix = level == ExampleLevel::SubEntry ? QStringLiteral("_secondlevel") : QString();
    if (e.beispiel)
        out.writeRow(*e.beispiel, QStringLiteral("example") + suffix);
    if (e.uebersetzung)
        out.writeRow(*e.uebersetzung, QStringLiteral("example_translation") + suffix);
}

} // namespace

std::vector<ExampleRow> readExamples(jet::Database& db, qint64 meaningId) {
    std::vector<ExampleRow> rows;
    jet::Recordset rs = db.openRecordset(QStringLiteral("WortbedBspParam"), jet::RecordsetType::Snapshot,
                                         jet::Params{{QStringLiteral("lWortbedID"), meaningId}});
    for (; !rs.eof(); rs.moveNext())
        rows.push_back(
            {optText(rs, QStringLiteral("Beispiel")), optText(rs, QStringLiteral("Beispieluebersetzung"))});
    return rows;
}

void writeExamples(const std::vector<ExampleRow>& examples, ExampleLevel level, const QString& heading,
                   const ElementOutput& out) {
    for (const ExampleRow& e : examples) {
        switch (out.mode) {
        case OutputKind::PrinterOrPreview:
            printExample(e, level, heading, out);
            break;
        case OutputKind::Xml:
            xmlExample(e, out);
            break;
        case OutputKind::Html:
            htmlExample(e, out);
            break;
        case OutputKind::DelimitedText:
            delimitedExample(e, level, out);
            break;
        case OutputKind::Rss:
            break;
        }
    }
}

} // namespace lexo::publish
