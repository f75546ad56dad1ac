#include "ListEditorStore.h"

#include "MasterListTable.h"

#include "jet/Database.h"
#include "jet/JetError.h"

#include <QFile>
#include <QStringDecoder>

#include <stdexcept>

namespace lexo::services {

namespace {

struct ListValueTooLong : std::runtime_error {
    ListValueTooLong() : std::runtime_error("The abbreviation is longer than 15 characters.") {}
};

} // namespace

QString abbreviationFor(const QString& name, const QString& typed) {
    return typed.trimmed().isEmpty() ? name.left(kListAbbreviationLength) : typed;
}

std::vector<MasterListRow> MasterListStore::rows() const {
    const MasterListTable s = masterListTable(list_);
    std::vector<MasterListRow> rows;
    jet::Recordset rs = db_.openRecordset(QString::fromLatin1(s.query), jet::RecordsetType::Snapshot);
    for (; !rs.eof(); rs.moveNext())
        rows.push_back(
            {static_cast<std::int32_t>(rs.value(0).toLongLong()), rs.value(1).toString(), rs.value(2)});
    return rows;
}

std::int32_t MasterListStore::add(const QString& name, const QString& abbreviation) {
    const MasterListTable s = masterListTable(list_);
    const QString abbr = abbreviationFor(name, abbreviation);
    if (abbr.size() > kListAbbreviationLength)
        throw ListValueTooLong();
    db_.execute(
        QStringLiteral("INSERT INTO %1 (%2, Abkuerzung, AutoZuordnungZuBegriff, AutoZuordnungZuWortbedeutung)"
                       " VALUES (pName, pAbbr, FALSE, FALSE);")
            .arg(QLatin1String(s.table), QLatin1String(s.name)),
        {{QStringLiteral("pName"), name.left(kListNameLength)}, {QStringLiteral("pAbbr"), abbr}});
    return static_cast<std::int32_t>(db_.lastInsertId());
}

void MasterListStore::rename(std::int32_t id, const QString& name) {
    const MasterListTable s = masterListTable(list_);
    db_.execute(QStringLiteral("UPDATE %1 SET %2 = pName WHERE %3 = pId;")
                    .arg(QLatin1String(s.table), QLatin1String(s.name), QLatin1String(s.key)),
                {{QStringLiteral("pName"), name.left(kListNameLength)}, {QStringLiteral("pId"), id}});
}

void MasterListStore::setAbbreviation(std::int32_t id, const QString& abbreviation) {
    if (abbreviation.size() > kListAbbreviationLength)
        throw ListValueTooLong();
    const MasterListTable s = masterListTable(list_);
    db_.execute(QStringLiteral("UPDATE %1 SET Abkuerzung = pAbbr WHERE %2 = pId;")
                    .arg(QLatin1String(s.table), QLatin1String(s.key)),
                {{QStringLiteral("pAbbr"), abbreviation}, {QStringLiteral("pId"), id}});
}

void MasterListStore::remove(std::int32_t id) {
    const MasterListTable s = masterListTable(list_);
    db_.execute(
        QStringLiteral("DELETE FROM %1 WHERE %2 = pId;").arg(QLatin1String(s.table), QLatin1String(s.key)),
        {{QStringLiteral("pId"), id}});
}

ListImportResult importListLines(MasterListStore& store, const QStringList& lines) {
    ListImportResult result;
    jet::Transaction t(store.database());
    for (const QString& line : lines) {
        const QStringList parts = line.split(QLatin1Char(';'));
        if (parts.size() < 2 || abbreviationFor(parts[0], parts[1]).size() > kListAbbreviationLength) {
            result.failed = true;
            break;
        }
        try {
            const std::int32_t id = store.add(parts[0], parts[1]);
            result.added.push_back({id, parts[0].left(kListNameLength), abbreviationFor(parts[0], parts[1])});
        } catch (const jet::JetError&) {
            result.failed = true;
            break;
        }
    }
    t.commit();
    return result;
}

QStringList readListFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error(file.errorString().toStdString());
    QByteArray bytes = file.readAll();
    if (bytes.startsWith("\xEF\xBB\xBF"))
        bytes.remove(0, 3);
    QStringDecoder utf8(QStringConverter::Utf8);
    QString text = utf8.decode(bytes);
    if (utf8.hasError()) {
        QStringDecoder ansi("windows-1252");
        text = ansi.isValid() ? ansi.decode(bytes) : QString::fromLatin1(bytes);
    }
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    QStringList lines = text.split(QLatin1Char('\n'));
    // The last line break ends the last line; it starts no empty one.
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

bool isListFileName(const QString& path) {
    return path.right(3).toUpper() == QLatin1String("TXT");
}

} // namespace lexo::services
