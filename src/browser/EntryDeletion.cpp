#include "EntryDeletion.h"

#include "jet/Database.h"

namespace lexo::browser {

namespace {

qint64 count(jet::Database& db, const QString& sql, const jet::Params& params) {
    return db.scalar(sql, params).toLongLong();
}

} // namespace

DeleteRefusal checkDeletion(jet::Database& db, const WordLine& line, const QString& mainFile) {
    if (!line.file.isEmpty() && !mainFile.isEmpty() && line.file.compare(mainFile, Qt::CaseInsensitive) != 0)
        return DeleteRefusal::OtherCollection;
    if (count(db, QStringLiteral("SELECT Count(*) FROM Woerterbuch"), {}) <= 1)
        return DeleteRefusal::LastEntry;
    if (isExpandedLine(line.text))
        return DeleteRefusal::HasSubEntries;
    const jet::Params id{{QStringLiteral("pId"), line.id}};
    if (count(db,
              QStringLiteral(
                  "PARAMETERS pId Long; SELECT Count(*) FROM Woerterbuch WHERE ID_Woerterbuch = pId"),
              id) == 0)
        return DeleteRefusal::NotFound;
    // Tested in the data: a line rewritten after an edit may have lost its "++".
    if (count(db,
              QStringLiteral(
                  "PARAMETERS pId Long; SELECT Count(*) FROM Woerterbuch WHERE ID_Woerterbuch1 = pId "
                  "AND ID_Woerterbuch <> pId"),
              id) > 0)
        return DeleteRefusal::HasSubEntries;
    return DeleteRefusal::None;
}

DeleteRefusal deleteEntry(jet::Database& db, const WordLine& line, const QString& mainFile) {
    const DeleteRefusal refusal = checkDeletion(db, line, mainFile);
    if (refusal != DeleteRefusal::None)
        return refusal;
    jet::Transaction t(db);
    const jet::Params id{{QStringLiteral("pId"), line.id}};
    db.execute(QStringLiteral("PARAMETERS pId Long; DELETE FROM Woerterbuch WHERE ID_Woerterbuch = pId"), id);
    db.execute(QStringLiteral("PARAMETERS pId Long; DELETE FROM Querverweis WHERE ID_WoerterbuchQV = pId"),
               id);
    const std::int32_t parent = line.mainId;
    if (parent != line.id) {
        const jet::Params p{{QStringLiteral("pParent"), parent}};
        const qint64 left =
            count(db,
                  QStringLiteral("PARAMETERS pParent Long; SELECT Count(*) FROM Woerterbuch "
                                 "WHERE ID_Woerterbuch1 = pParent AND ID_Woerterbuch <> pParent"),
                  p);
        if (left == 0)
            db.execute(QStringLiteral("PARAMETERS pParent Long; UPDATE Woerterbuch SET Unterbegriff = 0 "
                                      "WHERE ID_Woerterbuch = pParent"),
                       p);
    }
    t.commit();
    return DeleteRefusal::None;
}

} // namespace lexo::browser
