#pragma once

#include "BrowserFixture.h"

#include "database/schema/StandardRows.h"

#include "shell/Shared.h"

#include <QDir>

namespace lexo::browser::testing {

// A small dictionary in the shared state, as the main window leaves it after an open.
inline void openSmallCollection(Collection& c) {
    jet::Database& db = *c.db;
    jet::Transaction t(db);
    const qint64 haus = addEntry(db, "Haus", 0, {{"Aussprache", "haʊs"}, {"Bemerkung", "Ein Gebäude"}});
    addEntry(db, "Dach", haus, {{"Prioritaet", 1}});
    addEntry(db, "Tür", haus, {{"Prioritaet", 2}});
    for (const char* term : {"Apfel", "Baum", "Esel", "Garten", "Zaun"})
        addEntry(db, QString::fromUtf8(term));
    const qint64 house = addRow(db, "Wortbedeutung", {{"ID_Woerterbuch", haus}, {"Wortbedeutung", "house"}});
    addRow(db, "WortBedBsp",
           {{"ID_Wortbedeutung", house}, {"Beispiel", "das Haus"}, {"Beispieluebersetzung", "the house"}});
    addRow(db, "URL", {{"ID_Woerterbuch", haus}, {"URLName", "Wiki"}, {"URL", "https://example.org/haus"}});
    addRow(db, "Attachment",
           {{"ID_Woerterbuch", haus},
            {"AttachmentName", "Plan"},
            {"Attachment", "plan.pdf"},
            {"AttachmentNotiz", "Grundriss"}});
    database::GenerateBuchstabenFilter(db);
    t.commit();
    shell::Shared& g = shell::shared();
    g.gDB = std::move(c.db);
    g.gDBPath = c.path;
    g.gMediaFolder = c.path.left(c.path.size() - 4) + "/";
    QDir().mkpath(g.gMediaFolder);
    g.gProjektTyp = 1;
    g.gStil1 = true;
    g.gAllLetters = true;
    g.gFontVon = "DejaVu Sans";
    g.gFontNach = "DejaVu Serif";
    QStringList labels(800, QString());
    const std::vector<std::pair<int, const char*>> texts{
        {1, "Lexomant"},      {21, "Remark"},      {22, "Entries"},      {24, "all letters"},
        {288, "entries"},     {334, "Picture"},    {362, "by date"},     {366, "Name"},
        {367, "Address"},     {368, "Note"},       {369, "Links"},       {384, "Cross-references"},
        {461, "Attachments"}, {576, "by term"},    {704, "Page"},        {705, "Entry"},
        {70, "Example"},      {71, "Translation"}, {72, "Meaning"},      {73, "Attribute"},
        {75, "Subject"},      {443, "Value"},      {772, "Quick entry"}, {496, "Look up"},
        {702, "Jump"},        {458, "Name"},       {459, "File"},        {460, "Note"}};
    for (const auto& [position, text] : texts)
        labels[position] = QString::fromUtf8(text);
    g.gLabelTxt = shell::TextList(labels);
}

} // namespace lexo::browser::testing
