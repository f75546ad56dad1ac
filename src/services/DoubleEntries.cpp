#include "DoubleEntries.h"

#include "jet/Database.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

#include <stdexcept>

namespace lexo::services {

bool DoubleCriterion::holds(const QString& a, const QString& b) const {
    const QString left = compare == DoubleCompare::FirstCharacters ? a.left(count) : a;
    const QString right = compare == DoubleCompare::FirstCharacters ? b.left(count) : b;
    if (letterCase == LetterCase::Match)
        return left == right;
    return left.toUpper() == right.toUpper();
}

std::vector<DoubleEntry> entriesBySortKey(jet::Database& db) {
    std::vector<DoubleEntry> entries;
    // The rows of AllWordsOrderByBegriff, with the id as the tie-break of equal sort keys.
    jet::Recordset rs = db.openRecordset(
        QStringLiteral(
            "SELECT ID_Woerterbuch, Ebene, Begriff FROM Woerterbuch ORDER BY SortBegriff, ID_Woerterbuch;"),
        jet::RecordsetType::ForwardOnly);
    for (; !rs.eof(); rs.moveNext())
        entries.push_back({static_cast<std::int32_t>(rs.value(0).toLongLong()),
                           static_cast<std::int16_t>(rs.value(1).toInt()), rs.value(2).toString()});
    return entries;
}

std::vector<DoubleEntry> findDoubleEntries(jet::Database& db, const DoubleCriterion& criterion,
                                           const DoubleStep& step) {
    const std::vector<DoubleEntry> entries = entriesBySortKey(db);
    std::vector<DoubleEntry> doubles;
    const qint64 total = static_cast<qint64>(entries.size());
    QString previous;
    qint64 done = 0;
    for (const DoubleEntry& e : entries) {
        if (step)
            step(++done, total);
        if (!previous.isEmpty() && criterion.holds(e.term, previous))
            doubles.push_back(e);
        previous = e.term;
    }
    return doubles;
}

QString doubleEntriesFilePath(const QString& collectionPath) {
    const QFileInfo info(collectionPath);
    return info.path() + QLatin1Char('/') + info.completeBaseName() + QStringLiteral("/DoubleEntries.txt");
}

void writeDoubleEntriesFile(const QString& path, const std::vector<DoubleEntry>& items) {
    QDir().mkpath(QFileInfo(path).path());
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        throw std::runtime_error(file.errorString().toStdString());
    QByteArray bytes("\xEF\xBB\xBF");
    for (const DoubleEntry& e : items)
        bytes += e.term.toUtf8() + "\r\n";
    if (file.write(bytes) != bytes.size() || !file.commit())
        throw std::runtime_error(file.errorString().toStdString());
}

} // namespace lexo::services
