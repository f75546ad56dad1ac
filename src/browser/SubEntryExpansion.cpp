#include "SubEntryExpansion.h"

#include "WordListPaging.h"

#include "jet/Database.h"
#include "jet/QueryDef.h"

#include <vector>

namespace lexo::browser {

ExpansionResult expandSubEntries(jet::Database& db, WordLines& lines, int index) {
    if (index < 0 || index >= lines.size() || !isExpandableLine(lines.at(index).text))
        return ExpansionResult::NotExpandable;
    const std::int32_t id = lines.at(index).id;
    std::vector<WordLine> subLines;
    {
        jet::QueryDef q = db.queryDef(QStringLiteral("WoerterbuchRelWoertWoert"));
        q.setParameter(QStringLiteral("lWordID"), id);
        jet::Recordset rs = q.openRecordset(jet::RecordsetType::Snapshot);
        for (; !rs.eof(); rs.moveNext()) {
            WordLine line;
            line.id = static_cast<std::int32_t>(rs.value(QString::fromLatin1(kListIdColumn)).toLongLong());
            line.mainId = static_cast<std::int32_t>(rs.value(QStringLiteral("ID_Woerterbuch1")).toLongLong());
            const QVariant file = rs.value(QStringLiteral("DATABASENAME"));
            line.file = file.isNull() ? QString() : file.toString();
            const QVariant term = rs.value(QStringLiteral("BEGRIFF"));
            const QVariant flag = rs.value(QStringLiteral("UNTERBEGRIFF"));
            const SubEntries sub =
                !flag.isNull() && flag.toLongLong() != 0 ? SubEntries::Some : SubEntries::None;
            line.text = subEntryLineText(term.isNull() ? QString() : term.toString(), sub);
            subLines.push_back(std::move(line));
        }
    }
    lines.setText(index, expandedLineText(lines.at(index).text));
    if (subLines.empty()) {
        if (db.isReadOnly())
            return ExpansionResult::FlagStale;
        db.execute(QStringLiteral("UPDATE  woerterbuch SET Unterbegriff = 0 where id_woerterbuch = ") +
                   idText(id));
        return ExpansionResult::FlagRepaired;
    }
    int p = index + 1;
    for (WordLine& line : subLines)
        lines.insert(p++, std::move(line));
    return ExpansionResult::Inserted;
}

} // namespace lexo::browser
