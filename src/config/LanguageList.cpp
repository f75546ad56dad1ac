#include "LanguageList.h"

#include "shell/FlagPictures.h"

#include "jet/Database.h"
#include "jet/Recordset.h"

#include <QFileInfo>

namespace lexo::config {

namespace {
constexpr int kMaxLanguageName = 255;
}

std::vector<LanguageRow> readLanguages(jet::Database& db, const QString& appPath) {
    std::vector<LanguageRow> rows;
    jet::Recordset rs = db.openRecordset(QStringLiteral("select * from sprachen order by sprache"),
                                         jet::RecordsetType::Snapshot);
    for (; !rs.eof(); rs.moveNext()) {
        LanguageRow row;
        row.name = rs.value(QStringLiteral("Sprache")).toString();
        const QString flag = QFileInfo(rs.value(QStringLiteral("Flagge")).toString()).fileName();
        if (!flag.isEmpty())
            row.flagPath = shell::flagPicturePath(appPath, flag);
        rows.push_back(std::move(row));
    }
    return rows;
}

void addLanguage(jet::Database& db, const QString& name) {
    if (name.size() > kMaxLanguageName)
        throw jet::JetError(
            jet::ErrorCode::ValueTooLong,
            QStringLiteral("A language name has at most %1 characters.").arg(kMaxLanguageName));
    jet::Recordset rs = db.openRecordset(QStringLiteral("Sprachen"), jet::RecordsetType::Dynaset);
    rs.addNew();
    rs.setValue(QStringLiteral("Sprache"), name);
    rs.update();
}

int languageRow(const std::vector<LanguageRow>& rows, const QString& storedName) {
    const QString name = storedName.trimmed();
    for (std::size_t i = 0; i < rows.size(); ++i)
        if (rows[i].name.trimmed() == name)
            return int(i);
    return -1;
}

} // namespace lexo::config
