// Build-time tool: makes the resource database revidozo.lxd from the text sources.
//   lexo_make_resdb --texts <dir> --lists <dir> --out <file>
#include "ResourceDbBuilder.h"

#include "jet/JetError.h"

#include <QCommandLineParser>
#include <QCoreApplication>

#include <cstdio>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Builds the resource database from its text sources."));
    parser.addHelpOption();
    const QCommandLineOption texts(QStringLiteral("texts"), QStringLiteral("Folder of the text tables."),
                                   QStringLiteral("dir"));
    const QCommandLineOption lists(QStringLiteral("lists"), QStringLiteral("Folder of the standard lists."),
                                   QStringLiteral("dir"));
    const QCommandLineOption out(QStringLiteral("out"), QStringLiteral("The database to write."),
                                 QStringLiteral("file"));
    parser.addOptions({texts, lists, out});
    parser.process(app);
    if (!parser.isSet(out)) {
        std::fprintf(stderr, "lexo_make_resdb: --out is required\n");
        return 2;
    }
    try {
        const auto counts = lexo::shell::tools::buildResourceDatabase(
            {parser.value(texts), parser.value(lists)}, parser.value(out));
        for (const auto& c : counts)
            std::printf("%-24s %7d rows\n", qPrintable(c.table), c.rows);
        return 0;
    } catch (const lexo::jet::JetError& e) {
        std::fprintf(stderr, "lexo_make_resdb: %s (%d)\n", qPrintable(e.message()), e.number());
    } catch (const std::exception& e) {
        std::fprintf(stderr, "lexo_make_resdb: %s\n", e.what());
    }
    return 1;
}
