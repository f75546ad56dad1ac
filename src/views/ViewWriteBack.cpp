#include "ViewWriteBack.h"

#include "database/rows/EntrySortKey.h"

#include <optional>

#include "jet/Database.h"

#include <QLocale>

namespace lexo::views {
namespace {

using jet::Params;
using jet::RecordsetType;

QVariant textOrNull(const QString& text) {
    return text.isEmpty() ? QVariant() : QVariant(text);
}

bool isEmptyTerm(const QVariant& term) {
    return term.isNull() || term.toString().trimmed().isEmpty();
}

struct EntryFacts {
    int level = 1;
    QVariant parentId;
    QVariant priority;
    bool hasSubEntries = false;
};

EntryFacts readEntry(jet::Database& db, qint64 entryId) {
    jet::Recordset rs = db.openRecordset(QStringLiteral("BegriffParam"), RecordsetType::Snapshot,
                                         Params{{QStringLiteral("lWortID"), entryId}});
    if (rs.eof())
        throw jet::JetError(jet::ErrorCode::NoCurrentRecord,
                            QStringLiteral("The entry %1 is no longer in the collection").arg(entryId));
    EntryFacts facts;
    facts.level = rs.value(QStringLiteral("Ebene")).toInt();
    facts.parentId = rs.value(QStringLiteral("ID_Woerterbuch1"));
    facts.priority = rs.value(QStringLiteral("Prioritaet"));
    facts.hasSubEntries = rs.value(QStringLiteral("Unterbegriff")).toBool();
    return facts;
}

// A Null priority adds no number to a sub-entry's key.
std::optional<qint64> priorityOf(const QVariant& priority) {
    if (priority.isNull() || !priority.isValid())
        return std::nullopt;
    return priority.toLongLong();
}

QVariant storedKey(jet::Database& db, const QVariant& entryId) {
    return db.scalar(QStringLiteral("SELECT SortBegriff FROM Woerterbuch WHERE ID_Woerterbuch = pId"),
                     Params{{QStringLiteral("pId"), entryId}});
}

} // namespace

ViewWriteBack::ViewWriteBack(jet::Database& db, const ViewDefinition& view, WriteBackSettings settings,
                             DerivedRowSteps steps)
    : db_(db), view_(view), settings_(std::move(settings)), steps_(std::move(steps)),
      clock_([] { return QDateTime::currentDateTime(); }) {}

QString ViewWriteBack::changeTimeStamp(const QDateTime& when) {
    const QLocale locale = QLocale::system();
    return locale.toString(when.date(), QLocale::ShortFormat) + QLatin1Char(' ') +
           locale.toString(when.time(), QLocale::LongFormat);
}

QString ViewWriteBack::searchText(jet::Database& db, qint64 entryId, const QString& term) {
    QString text;
    std::vector<std::pair<qint64, QString>> meanings;
    {
        jet::Recordset rs =
            db.openRecordset(QStringLiteral("BegriffWortbedeutungParam"), RecordsetType::Snapshot,
                             Params{{QStringLiteral("lWortID"), entryId}});
        for (; !rs.eof(); rs.moveNext())
            meanings.emplace_back(rs.value(QStringLiteral("id_wortbedeutung")).toLongLong(),
                                  rs.value(QStringLiteral("wortbedeutung")).toString());
    }
    for (const auto& [meaningId, meaning] : meanings) {
        text += QStringLiteral("//") + meaning;
        jet::Recordset examples = db.openRecordset(
            QStringLiteral(
                "SELECT Beispiel, Beispieluebersetzung FROM WortBedBsp WHERE ID_Wortbedeutung = pMeaning "
                "ORDER BY ID_WortbedBsp"),
            RecordsetType::ForwardOnly, Params{{QStringLiteral("pMeaning"), meaningId}});
        for (; !examples.eof(); examples.moveNext())
            text += QStringLiteral("//") + examples.value(0).toString() + QStringLiteral("//") +
                    examples.value(1).toString();
    }
    return text + QStringLiteral("////") + term;
}

WriteBackOutcome ViewWriteBack::write(const ViewRow& row) {
    const QVariant termValue = row.value(QStringLiteral("Begriff"));
    if (isEmptyTerm(termValue))
        return WriteBackOutcome::EmptyTerm;
    if (view_.readOnly)
        return WriteBackOutcome::Written;
    const QString term = termValue.toString();
    const qint64 entryId = row.value(QStringLiteral("ID_Woerterbuch")).toLongLong();

    jet::Transaction t(db_);
    const EntryFacts entry = readEntry(db_, entryId);
    std::optional<database::SubEntryKey> sub;
    if (entry.level == 2)
        sub = database::SubEntryKey{storedKey(db_, entry.parentId).toString(), priorityOf(entry.priority)};
    const database::SortKey key = database::entrySortKey(term, settings_.ignoreAtSort, sub);
    writeViewFields(row, key.key);
    writeDerived(row, entryId, term, key.prefix, entry.hasSubEntries);
    t.commit();
    return WriteBackOutcome::Written;
}

WriteBackOutcome ViewWriteBack::addFirstMeaning(const ViewRow& row, const QString& meaning) {
    if (meaning.isEmpty())
        return WriteBackOutcome::NothingToAdd;
    bool isNumber = false;
    const qint64 entryId = row.value(QStringLiteral("ID_Woerterbuch")).toLongLong(&isNumber);
    if (!isNumber)
        throw jet::JetError(jet::ErrorCode::TypeMismatch, QStringLiteral("The row names no entry"));
    jet::Transaction t(db_);
    db_.execute(QStringLiteral("INSERT INTO Wortbedeutung (ID_Woerterbuch, Wortbedeutung, DatabaseName) "
                               "VALUES (pEntry, pMeaning, pPath)"),
                Params{{QStringLiteral("pEntry"), entryId},
                       {QStringLiteral("pMeaning"), meaning},
                       {QStringLiteral("pPath"), textOrNull(settings_.dbPath)}});
    const qint64 meaningId = db_.lastInsertId();
    steps_.updateMeaningFlatRow(db_, meaningId);
    const QString term = row.value(QStringLiteral("Begriff")).toString();
    db_.execute(QStringLiteral("UPDATE Woerterbuch SET MetaSuche = pText, DateTimeStampLastChange = pStamp "
                               "WHERE ID_Woerterbuch = pId"),
                Params{{QStringLiteral("pText"), searchText(db_, entryId, term)},
                       {QStringLiteral("pStamp"), changeTimeStamp(clock_())},
                       {QStringLiteral("pId"), entryId}});
    t.commit();
    return WriteBackOutcome::FirstMeaningAdded;
}

void ViewWriteBack::writeViewFields(const ViewRow& row, const QString& key) {
    for (const TableWrite& write : view_.writes) {
        QStringList sets;
        QStringList conditions;
        Params params;
        for (const QString& field : write.fields) {
            if (row.indexOf(field) < 0)
                continue;
            const QString name = QStringLiteral("pv%1").arg(sets.size());
            sets << QStringLiteral("[%1] = %2").arg(field, name);
            params.set(name, row.value(field));
        }
        if (write.table == QLatin1String("Woerterbuch")) {
            sets << QStringLiteral("[SortBegriff] = pvKey");
            params.set(QStringLiteral("pvKey"), textOrNull(key));
        }
        bool keyed = true;
        for (const QString& keyField : write.keys) {
            const QVariant value = row.value(keyField);
            keyed = keyed && !value.isNull();
            const QString name = QStringLiteral("pk%1").arg(conditions.size());
            conditions << QStringLiteral("[%1] = %2").arg(keyField, name);
            params.set(name, value);
        }
        if (sets.isEmpty() || !keyed)
            continue;
        db_.execute(
            QStringLiteral("UPDATE [%1] SET %2 WHERE %3")
                .arg(write.table, sets.join(QStringLiteral(", ")), conditions.join(QStringLiteral(" AND "))),
            params);
    }
}

void ViewWriteBack::writeDerived(const ViewRow& row, qint64 entryId, const QString& term,
                                 const QString& prefix, bool hasSubEntries) {
    db_.execute(QStringLiteral("UPDATE Woerterbuch SET PraefixBegriff = pPrefix WHERE ID_Woerterbuch = pId"),
                Params{{QStringLiteral("pPrefix"), prefix}, {QStringLiteral("pId"), entryId}});
    steps_.updateEntryFlatRow(db_, entryId);
    if (view_.writesMeaningFlatRow) {
        const QVariant meaningId = row.value(QStringLiteral("ID_Wortbedeutung"));
        if (!meaningId.isNull())
            steps_.updateMeaningFlatRow(db_, meaningId.toLongLong());
    }
    steps_.updateSortBegriff(db_, entryId);
    // After the article step, so that the sub-entries take the main entry's final key.
    if (hasSubEntries)
        rekeySubEntries(entryId);
    db_.execute(QStringLiteral("UPDATE Woerterbuch SET MetaSuche = pText, DateTimeStampLastChange = pStamp "
                               "WHERE ID_Woerterbuch = pId"),
                Params{{QStringLiteral("pText"), searchText(db_, entryId, term)},
                       {QStringLiteral("pStamp"), changeTimeStamp(clock_())},
                       {QStringLiteral("pId"), entryId}});
}

void ViewWriteBack::rekeySubEntries(qint64 entryId) {
    const QVariant mainKey = storedKey(db_, entryId);
    struct SubEntry {
        qint64 id;
        QString term;
        QVariant priority;
    };
    std::vector<SubEntry> subEntries;
    {
        jet::Recordset rs = db_.openRecordset(QStringLiteral("ID_Woerterbuch1Param"), RecordsetType::Snapshot,
                                              Params{{QStringLiteral("lWortID"), entryId}});
        for (; !rs.eof(); rs.moveNext())
            if (rs.value(QStringLiteral("Ebene")).toInt() == 2)
                subEntries.push_back({rs.value(QStringLiteral("ID_Woerterbuch")).toLongLong(),
                                      rs.value(QStringLiteral("Begriff")).toString(),
                                      rs.value(QStringLiteral("Prioritaet"))});
    }
    for (const SubEntry& sub : subEntries) {
        const database::SortKey key =
            database::entrySortKey(sub.term, settings_.ignoreAtSort,
                                   database::SubEntryKey{mainKey.toString(), priorityOf(sub.priority)});
        db_.execute(QStringLiteral("UPDATE Woerterbuch SET PraefixBegriff = pPrefix, SortBegriff = pKey "
                                   "WHERE ID_Woerterbuch = pId"),
                    Params{{QStringLiteral("pPrefix"), key.prefix},
                           {QStringLiteral("pKey"), textOrNull(key.key)},
                           {QStringLiteral("pId"), sub.id}});
    }
}

} // namespace lexo::views
