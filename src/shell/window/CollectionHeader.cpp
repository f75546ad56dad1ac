#include "CollectionHeader.h"

#include "shell/FlagPictures.h"
#include "shell/Shared.h"
#include "shell/TextList.h"

#include "jet/Collation.h"
#include "jet/Database.h"
#include "jet/Recordset.h"

#include <QFileInfo>

#include <array>

namespace lexo::shell::window {

namespace {

// The sort-order names by their labelTxt positions, in the order they are tested.
constexpr std::array<int, 20> kSortOrderLabels = {255, 256, 119, 257, 258, 259, 260, 118, 261, 262,
                                                  263, 120, 107, 131, 661, 662, 663, 664, 665, 666};

QString text(const jet::Recordset& rs, const char* field) {
    const QVariant v = rs.value(QString::fromLatin1(field));
    return v.isNull() ? QString() : v.toString();
}

// The flag file of a language, empty when the language or its flag is not listed.
QString flagFile(jet::Database& db, const QString& language, const QString& appPath, QStringList& problems) {
    if (language.trimmed().isEmpty())
        return {};
    jet::Recordset rs = db.openRecordset(QStringLiteral("select * from sprachen order by sprache"),
                                         jet::RecordsetType::Snapshot);
    for (; !rs.eof(); rs.moveNext()) {
        if (text(rs, "Sprache").compare(language, Qt::CaseInsensitive) != 0)
            continue;
        const QString flag = text(rs, "Flagge");
        if (flag.isEmpty())
            return {};
        const QString path = flagPicturePath(appPath, flag);
        if (!QFileInfo(path).isFile()) {
            problems << QStringLiteral("Flag picture not found: %1").arg(path);
            return {};
        }
        return path;
    }
    return {};
}

} // namespace

std::optional<QString> sortLocaleForName(const QString& storedName, const TextList& labelTxt) {
    int count = 0;
    const jet::SortOrder* orders = jet::sortOrders(&count);
    const QString name = storedName.trimmed();
    std::optional<QString> locale;
    for (int label : kSortOrderLabels) {
        if (!labelTxt.contains(label) || labelTxt[label] != name)
            continue;
        for (int i = 0; i < count; ++i)
            if (orders[i].labelText == label)
                locale = QString::fromLatin1(orders[i].jetLocale);
    }
    return locale;
}

QString mediaFolderFor(const QString& dbPath) {
    const QFileInfo info(dbPath);
    const QString suffix = info.suffix();
    const QString base = suffix.isEmpty() ? dbPath : dbPath.left(dbPath.size() - suffix.size() - 1);
    return base + QLatin1Char('/');
}

CollectionHeader readCollectionHeader(jet::Database& db, const QString& dbPath, const QString& appPath,
                                      const TextList& labelTxt) {
    CollectionHeader h;
    h.mediaFolder = mediaFolderFor(dbPath);
    jet::Recordset row = db.openRecordset(QStringLiteral("Sprache"), jet::RecordsetType::Snapshot);
    if (row.eof())
        return h;
    const QVariant abbrev = row.value(QStringLiteral("VerwendungAbkuerzungen"));
    h.useAbbrev = !abbrev.isNull() && abbrev.toBool();
    h.description = text(row, "Kurzbeschreibung");
    const QString from = text(row, "UebersetzungVon");
    const QString to = text(row, "UebersetzungNach");
    if (!from.trimmed().isEmpty())
        h.sourceCaption = from + QLatin1String(LanguageArrow);
    if (!to.trimmed().isEmpty())
        h.targetCaption = to;
    h.sourceFlagFile = flagFile(db, from, appPath, h.problems);
    h.targetFlagFile = flagFile(db, to, appPath, h.problems);
    h.locale = sortLocaleForName(text(row, "Sortierreihenfolge"), labelTxt);
    h.languagePairShown = h.sourceCaption.left(5) != h.targetCaption.left(5);
    return h;
}

void applyCollectionHeader(const CollectionHeader& header, Shared& g) {
    g.gUseAbbrev = header.useAbbrev;
    g.gMediaFolder = header.mediaFolder;
    if (!header.locale)
        return;
    g.gDBLocale = *header.locale;
    if (g.gDB && !g.gDB->isReadOnly() && g.gDB->sortOrderLocale() != *header.locale &&
        g.gDB->stagedSortOrderLocale() != *header.locale)
        g.gDB->stageSortOrder(*header.locale);
}

} // namespace lexo::shell::window
