#include "CollectionImport.h"

#include "exchange/common/CollectionFiles.h"

#include "database/flat/FlatTableBuild.h"
#include "files/FolderFile.h"
#include "files/FolderTree.h"
#include "jet/Database.h"
#include "jet/JetDate.h"
#include "shell/EscapeSQLText.h"
#include "shell/LogError.h"
#include "shell/ShellError.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <unordered_map>

namespace lexo::exchange {

namespace {

const QString kAlias = QStringLiteral("lexo_import_source");

// Attached for the length of a run.
class AttachedSource {
public:
    AttachedSource(jet::Database& db, const QString& path) : db_(db) { db_.attach(path, kAlias); }
    ~AttachedSource() {
        try {
            db_.detach(kAlias);
        } catch (...) {
            // A destructor must not throw; closing the connection detaches the file as well.
        }
    }
    AttachedSource(const AttachedSource&) = delete;
    AttachedSource& operator=(const AttachedSource&) = delete;

private:
    jet::Database& db_;
};

// "{S}.Table" in a statement reads Table of the source: the engine's external clause names the
// file already attached, its path escaped by the one audited helper.
QString sourceTables(QString out, const QString& path) {
    static const QRegularExpression table(QStringLiteral("\\{S\\}\\.(\\w+)"));
    return out.replace(table, QStringLiteral("\\1 IN '") + shell::EscapeSQLText(path) + QStringLiteral("'"));
}

qint64 maxOf(jet::Database& db, const char* sql) {
    return db.scalar(QString::fromLatin1(sql)).toLongLong();
}

using IdMap = std::unordered_map<qint64, qint64>;

class TableSteps {
public:
    TableSteps(jet::Database& db, QString sourcePath, const CollectionImportSettings& s, const IdOffsets& o,
               const MediaPlan& media)
        : db_(db), sourcePath_(std::move(sourcePath)), s_(s), o_(o), media_(media),
          merge_(s.choice.mode == CollectionImportMode::MergeByTerm) {}

    void run() {
        entries();
        if (s_.choice.attributes)
            db_.execute(
                src("INSERT INTO WKategorie (Kategorie, Abkuerzung, Symbol) SELECT DISTINCT Kategorie, "
                    "Abkuerzung, Symbol FROM {S}.WKategorie WHERE Kategorie NOT IN (SELECT Kategorie FROM "
                    "WKategorie WHERE Kategorie IS NOT NULL) AND Kategorie <> ''"));
        if (s_.choice.subjects)
            db_.execute(
                src("INSERT INTO WSachgebiet (Sachgebiet, Abkuerzung, Symbol) SELECT DISTINCT Sachgebiet, "
                    "Abkuerzung, Symbol FROM {S}.WSachgebiet WHERE Sachgebiet NOT IN (SELECT Sachgebiet FROM "
                    "WSachgebiet WHERE Sachgebiet IS NOT NULL) AND Sachgebiet <> ''"));
        parentLinks();
        const bool dictionary = s_.kind == CollectionKind::Dictionary;
        if (s_.choice.meanings)
            dictionary ? meanings() : links();
        if (s_.choice.meanings || dictionary)
            db_.execute(
                QStringLiteral("PARAMETERS pPath Text; UPDATE Wortbedeutung SET DatabaseName = pPath"),
                {{QStringLiteral("pPath"), s_.targetPath}});
        if (s_.choice.attachments)
            attachments();
        // Examples need their meanings: a link collection copies none.
        if (s_.choice.examples && s_.choice.meanings && dictionary)
            examples();
        if (s_.choice.attributes)
            entryAssignments("relWoertWKat", "ID_WKategorie", "WKategorie", "ID_WKategorie", "Kategorie",
                             true);
        if (s_.choice.subjects)
            entryAssignments("relWoertSachgebiet", "ID_WSachgebiet", "WSachgebiet", "ID_Sachgebiet",
                             "Sachgebiet", false);
        if (s_.choice.attributes)
            meaningAssignments("relWortbedWKat", "ID_WKategorie", "WKategorie", "ID_WKategorie", "Kategorie",
                               true);
        if (s_.choice.subjects)
            meaningAssignments("relWortbedSachgebiet", "ID_Sachgebiet", "WSachgebiet", "ID_Sachgebiet",
                               "Sachgebiet", false);
        renameMedia();
    }

private:
    QString src(const char* sql) const { return sourceTables(QString::fromLatin1(sql), sourcePath_); }

    void entries() {
        jet::Recordset rs =
            db_.openRecordset(src("SELECT ID_Woerterbuch, ID_Woerterbuch1, Begriff, Ebene, Aussprache, "
                                  "Bemerkung, Unterbegriff, "
                                  "Prioritaet, DateTimeStamp, SortBegriff, PraefixBegriff, MetaSuche, "
                                  "InBearbeitung, Klang, Bild "
                                  "FROM {S}.Woerterbuch WHERE Ebene <> 0 ORDER BY ID_Woerterbuch"),
                              jet::RecordsetType::ForwardOnly);
        const QString now = jet::toIsoDateTime(s_.now);
        for (; !rs.eof(); rs.moveNext()) {
            const qint64 sourceId = rs.value(0).toLongLong();
            if (merge_) {
                const QVariant existing = db_.scalar(
                    QStringLiteral("PARAMETERS pTerm Text; SELECT Min(ID_Woerterbuch) FROM Woerterbuch WHERE "
                                   "Begriff = pTerm"),
                    {{QStringLiteral("pTerm"), rs.value(2)}});
                if (!existing.isNull()) {
                    ids_[sourceId] = existing.toLongLong();
                    continue;
                }
            }
            jet::Params p{{QStringLiteral("pId"), merge_ ? QVariant() : QVariant(sourceId + o_.entry)},
                          {QStringLiteral("pTerm"), rs.value(2)},
                          {QStringLiteral("pLevel"), rs.value(3)},
                          {QStringLiteral("pSay"), rs.value(4)},
                          {QStringLiteral("pNote"), rs.value(5)},
                          {QStringLiteral("pSub"), rs.value(6)},
                          {QStringLiteral("pPrio"), rs.value(7)},
                          {QStringLiteral("pMade"), rs.value(8)},
                          {QStringLiteral("pPath"), s_.targetPath},
                          {QStringLiteral("pSort"), rs.value(9)},
                          {QStringLiteral("pPrefix"), rs.value(10)},
                          {QStringLiteral("pMeta"), rs.value(11)},
                          {QStringLiteral("pBusy"), rs.value(12)},
                          {QStringLiteral("pSound"), s_.choice.sounds ? rs.value(13) : QVariant()},
                          {QStringLiteral("pPicture"), s_.choice.pictures ? rs.value(14) : QVariant()},
                          {QStringLiteral("pNow"), now}};
            db_.execute(
                QStringLiteral(
                    "PARAMETERS pId Long, pTerm Text, pLevel Short, pSay Text, pNote Text, pSub Bit, pPrio "
                    "Short, pMade DateTime, pPath Text, pSort Text, pPrefix Text, pMeta Text, pBusy Bit, "
                    "pSound Text, pPicture Text, pNow Text; INSERT INTO Woerterbuch (ID_Woerterbuch, "
                    "Begriff, Ebene, Aussprache, Bemerkung, Unterbegriff, Prioritaet, DateTimeStamp, "
                    "DatabaseName, SortBegriff, PraefixBegriff, MetaSuche, InBearbeitung, Klang, Bild, "
                    "DateTimeStampLastChange) VALUES (pId, pTerm, pLevel, pSay, pNote, pSub, pPrio, pMade, "
                    "pPath, pSort, pPrefix, pMeta, pBusy, pSound, pPicture, pNow)"),
                p);
            const qint64 newId = db_.lastInsertId();
            ids_[sourceId] = newId;
            copied_.push_back({newId, rs.value(3).toInt() > 1 ? rs.value(1).toLongLong() : 0});
        }
        db_.execute(QStringLiteral("PARAMETERS pPath Text; UPDATE Woerterbuch SET DatabaseName = pPath"),
                    {{QStringLiteral("pPath"), s_.targetPath}});
    }

    // Every copied main entry is its own parent; a copied sub-entry points at the target id of
    // its source main entry (copied or, when merged, the existing entry of that term).
    void parentLinks() {
        for (const auto& [newId, sourceParent] : copied_) {
            qint64 parent = newId;
            if (sourceParent != 0) {
                const auto it = ids_.find(sourceParent);
                parent = it != ids_.end() ? it->second : newId;
            }
            db_.execute(
                QStringLiteral("PARAMETERS pId Long, pParent Long; UPDATE Woerterbuch SET ID_Woerterbuch1 = "
                               "pParent WHERE ID_Woerterbuch = pId"),
                {{QStringLiteral("pId"), newId}, {QStringLiteral("pParent"), parent}});
        }
    }

    void meanings() {
        if (!merge_) {
            db_.execute(
                src("PARAMETERS pM Long, pE Long; INSERT INTO Wortbedeutung (ID_Wortbedeutung, "
                    "ID_Woerterbuch, Wortbedeutung, DatabaseName) SELECT ID_Wortbedeutung + pM, "
                    "ID_Woerterbuch + pE, Wortbedeutung, DatabaseName FROM {S}.Wortbedeutung WHERE "
                    "ID_Woerterbuch IN (SELECT ID_Woerterbuch FROM {S}.Woerterbuch WHERE Ebene <> 0)"),
                {{QStringLiteral("pM"), o_.meaning}, {QStringLiteral("pE"), o_.entry}});
            return;
        }
        db_.execute(
            src("INSERT INTO Wortbedeutung (ID_Woerterbuch, Wortbedeutung, DatabaseName) SELECT DISTINCT "
                "Woerterbuch.ID_Woerterbuch, M.Wortbedeutung, M.DatabaseName FROM ({S}.Wortbedeutung AS M "
                "INNER JOIN {S}.Woerterbuch AS E ON E.ID_Woerterbuch = M.ID_Woerterbuch) INNER JOIN "
                "Woerterbuch ON Woerterbuch.Begriff = E.Begriff WHERE M.Wortbedeutung IS NOT NULL AND "
                "E.Ebene <> 0 AND M.Wortbedeutung NOT IN (SELECT Wortbedeutung FROM Wortbedeutung WHERE "
                "Wortbedeutung IS NOT NULL)"));
    }

    void links() {
        if (!merge_) {
            db_.execute(
                src("PARAMETERS pU Long, pE Long; INSERT INTO URL (ID_URL, ID_Woerterbuch, URLName, URL, "
                    "URLNotiz) SELECT ID_URL + pU, ID_Woerterbuch + pE, URLName, URL, URLNotiz FROM "
                    "{S}.URL WHERE ID_Woerterbuch IN (SELECT ID_Woerterbuch FROM {S}.Woerterbuch WHERE "
                    "Ebene <> 0)"),
                {{QStringLiteral("pU"), o_.url}, {QStringLiteral("pE"), o_.entry}});
            return;
        }
        db_.execute(
            src("INSERT INTO URL (ID_Woerterbuch, URLName, URL, URLNotiz) SELECT DISTINCT "
                "Woerterbuch.ID_Woerterbuch, U.URLName, U.URL, U.URLNotiz FROM ({S}.URL AS U INNER JOIN "
                "{S}.Woerterbuch AS E ON E.ID_Woerterbuch = U.ID_Woerterbuch) INNER JOIN Woerterbuch ON "
                "Woerterbuch.Begriff = E.Begriff WHERE U.URL IS NOT NULL AND E.Ebene <> 0 AND U.URL NOT IN "
                "(SELECT URL FROM URL WHERE URL IS NOT NULL)"));
    }

    void attachments() {
        if (!merge_) {
            db_.execute(
                src("PARAMETERS pA Long, pE Long; INSERT INTO Attachment (ID_Attachment, ID_Woerterbuch, "
                    "AttachmentName, Attachment, AttachmentNotiz) SELECT ID_Attachment + pA, "
                    "ID_Woerterbuch + pE, AttachmentName, Attachment, AttachmentNotiz FROM {S}.Attachment "
                    "WHERE ID_Woerterbuch IN (SELECT ID_Woerterbuch FROM {S}.Woerterbuch WHERE Ebene <> 0)"),
                {{QStringLiteral("pA"), o_.attachment}, {QStringLiteral("pE"), o_.entry}});
            return;
        }
        db_.execute(
            src("INSERT INTO Attachment (ID_Woerterbuch, AttachmentName, Attachment, AttachmentNotiz) "
                "SELECT DISTINCT Woerterbuch.ID_Woerterbuch, A.AttachmentName, A.Attachment, "
                "A.AttachmentNotiz FROM ({S}.Attachment AS A INNER JOIN {S}.Woerterbuch AS E ON "
                "E.ID_Woerterbuch = A.ID_Woerterbuch) INNER JOIN Woerterbuch ON Woerterbuch.Begriff = "
                "E.Begriff WHERE A.Attachment IS NOT NULL AND E.Ebene <> 0 AND A.Attachment NOT IN (SELECT "
                "Attachment FROM Attachment WHERE Attachment IS NOT NULL)"));
    }

    void examples() {
        if (!merge_) {
            db_.execute(
                src("PARAMETERS pX Long, pM Long; INSERT INTO WortBedBsp (ID_WortbedBsp, ID_Wortbedeutung, "
                    "Beispiel, Beispieluebersetzung) SELECT ID_WortbedBsp + pX, ID_Wortbedeutung + pM, "
                    "Beispiel, Beispieluebersetzung FROM {S}.WortBedBsp WHERE ID_Wortbedeutung IN (SELECT "
                    "M.ID_Wortbedeutung FROM {S}.Wortbedeutung AS M INNER JOIN {S}.Woerterbuch AS E ON "
                    "E.ID_Woerterbuch = M.ID_Woerterbuch WHERE E.Ebene <> 0)"),
                {{QStringLiteral("pX"), o_.example}, {QStringLiteral("pM"), o_.meaning}});
            return;
        }
        db_.execute(
            src("INSERT INTO WortBedBsp (ID_Wortbedeutung, Beispiel, Beispieluebersetzung) SELECT "
                "Wortbedeutung.ID_Wortbedeutung, X.Beispiel, X.Beispieluebersetzung FROM ({S}.WortBedBsp AS "
                "X INNER JOIN {S}.Wortbedeutung AS M ON M.ID_Wortbedeutung = X.ID_Wortbedeutung) INNER JOIN "
                "Wortbedeutung ON Wortbedeutung.Wortbedeutung = M.Wortbedeutung"));
    }

    // Assignments find their entry by its term and their list row by its name; an equal row is
    // never written twice.
    void entryAssignments(const char* table, const char* listKey, const char* list, const char* listId,
                          const char* name, bool withValue) {
        QString sql = QString::fromLatin1(
            "INSERT INTO {T} (ID_Woerterbuch, {LK}{VC}) SELECT DISTINCT Woerterbuch.ID_Woerterbuch, "
            "{L}.{LI}{VS} "
            "FROM ((({S}.{T} AS R INNER JOIN {S}.{L} AS SL ON SL.{LI} = R.{LK}) INNER JOIN {S}.Woerterbuch "
            "AS E ON "
            "E.ID_Woerterbuch = R.ID_Woerterbuch) INNER JOIN Woerterbuch ON Woerterbuch.Begriff = E.Begriff) "
            "INNER "
            "JOIN {L} ON {L}.{N} = SL.{N} WHERE NOT EXISTS (SELECT * FROM {T} AS D WHERE D.ID_Woerterbuch = "
            "Woerterbuch.ID_Woerterbuch AND D.{LK} = {L}.{LI}{VW})");
        fill(sql, table, listKey, list, listId, name, withValue);
        db_.execute(sourceTables(sql, sourcePath_));
    }

    void meaningAssignments(const char* table, const char* listKey, const char* list, const char* listId,
                            const char* name, bool withValue) {
        QString sql = QString::fromLatin1(
            "INSERT INTO {T} (ID_Wortbedeutung, {LK}{VC}) SELECT DISTINCT Wortbedeutung.ID_Wortbedeutung, "
            "{L}.{LI}{VS} FROM ((({S}.{T} AS R INNER JOIN {S}.{L} AS SL ON SL.{LI} = R.{LK}) INNER JOIN "
            "{S}.Wortbedeutung AS M ON M.ID_Wortbedeutung = R.ID_Wortbedeutung) INNER JOIN Wortbedeutung ON "
            "Wortbedeutung.Wortbedeutung = M.Wortbedeutung) INNER JOIN {L} ON {L}.{N} = SL.{N} WHERE NOT "
            "EXISTS "
            "(SELECT * FROM {T} AS D WHERE D.ID_Wortbedeutung = Wortbedeutung.ID_Wortbedeutung AND D.{LK} = "
            "{L}.{LI}{VW})");
        fill(sql, table, listKey, list, listId, name, withValue);
        db_.execute(sourceTables(sql, sourcePath_));
    }

    static void fill(QString& sql, const char* table, const char* listKey, const char* list,
                     const char* listId, const char* name, bool withValue) {
        sql.replace(QLatin1String("{T}"), QLatin1String(table))
            .replace(QLatin1String("{LK}"), QLatin1String(listKey))
            .replace(QLatin1String("{LI}"), QLatin1String(listId))
            .replace(QLatin1String("{L}"), QLatin1String(list))
            .replace(QLatin1String("{N}"), QLatin1String(name))
            .replace(QLatin1String("{VC}"), withValue ? QLatin1String(", KategorieWert") : QLatin1String(""))
            .replace(QLatin1String("{VS}"),
                     withValue ? QLatin1String(", R.KategorieWert") : QLatin1String(""))
            .replace(QLatin1String("{VW}"),
                     withValue ? QLatin1String(
                                     " AND (D.KategorieWert = R.KategorieWert OR (D.KategorieWert IS NULL "
                                     "AND R.KategorieWert IS NULL))")
                               : QLatin1String(""));
    }

    // Copied rows name the files under which the media copy stores them. A free name can be
    // another source file's own name, which sorts after it: renaming from the last name back
    // renames each row once.
    void renameMedia() {
        for (auto it = media_.files.rbegin(); it != media_.files.rend(); ++it) {
            const auto& [from, to] = *it;
            if (from == to)
                continue;
            const jet::Params p{{QStringLiteral("pFrom"), from},
                                {QStringLiteral("pTo"), to},
                                {QStringLiteral("pE"), o_.entry},
                                {QStringLiteral("pA"), o_.attachment}};
            db_.execute(
                QStringLiteral("PARAMETERS pFrom Text, pTo Text, pE Long; UPDATE Woerterbuch SET Klang = pTo "
                               "WHERE ID_Woerterbuch > pE AND Klang = pFrom"),
                p);
            db_.execute(
                QStringLiteral("PARAMETERS pFrom Text, pTo Text, pE Long; UPDATE Woerterbuch SET Bild = pTo "
                               "WHERE ID_Woerterbuch > pE AND Bild = pFrom"),
                p);
            db_.execute(
                QStringLiteral("PARAMETERS pFrom Text, pTo Text, pA Long; UPDATE Attachment SET Attachment "
                               "= pTo WHERE ID_Attachment > pA AND Attachment = pFrom"),
                p);
        }
    }

    struct CopiedEntry {
        qint64 newId;
        qint64 sourceParent; // 0 for a main entry
    };

    jet::Database& db_;
    QString sourcePath_;
    const CollectionImportSettings& s_;
    const IdOffsets& o_;
    const MediaPlan& media_;
    bool merge_;
    IdMap ids_;
    std::vector<CopiedEntry> copied_;
};

bool wanted(const QString& fileName, const CollectionImportChoice& choice) {
    if (choice.attachments)
        return true;
    const QString ext = QFileInfo(fileName).suffix().toLower();
    return (choice.sounds && ext == QLatin1String("wav")) ||
           (choice.pictures && pictureFileTypes().contains(ext));
}

QString freeName(const QDir& target, const QString& name, const std::map<QString, QString>& taken) {
    const auto used = [&](const QString& n) {
        if (target.exists(n))
            return true;
        for (const auto& [from, to] : taken)
            if (to.compare(n, Qt::CaseInsensitive) == 0)
                return true;
        return false;
    };
    if (!used(name))
        return name;
    const QFileInfo info(name);
    const QString suffix = info.suffix().isEmpty() ? QString() : QLatin1Char('.') + info.suffix();
    for (int n = 2;; ++n) {
        const QString candidate = info.completeBaseName() + QStringLiteral("_%1").arg(n) + suffix;
        if (!used(candidate))
            return candidate;
    }
}

} // namespace

IdOffsets readIdOffsets(jet::Database& db) {
    IdOffsets o;
    o.entry = maxOf(db, "SELECT Max(ID_Woerterbuch) AS MaxID FROM Woerterbuch");
    o.meaning = maxOf(db, "SELECT Max(ID_Wortbedeutung) AS MaxID FROM Wortbedeutung");
    o.example = maxOf(db, "SELECT Max(ID_WortbedBsp) AS MaxID FROM WortBedBsp");
    o.attachment = maxOf(db, "SELECT Max(ID_Attachment) AS MaxID FROM Attachment");
    o.url = maxOf(db, "SELECT Max(ID_URL) AS MaxID FROM URL");
    return o;
}

const QStringList& pictureFileTypes() {
    static const QStringList types{"bmp", "gif", "wmf", "jpg", "pcx", "dcx", "pcd",
                                   "fpx", "psd", "png", "tga", "eps", "wpg"};
    return types;
}

MediaPlan planMediaCopy(const QString& sourcePath, const QString& targetMediaFolder,
                        const CollectionImportChoice& choice) {
    MediaPlan plan;
    plan.sourceFolder = mediaFolderOf(sourcePath);
    plan.targetFolder = targetMediaFolder;
    const QDir target(targetMediaFolder);
    if (!(choice.sounds || choice.pictures || choice.attachments))
        return plan;
    // The source comes from anyone: only its regular files are copied, never through a link.
    const files::FolderListing listing = files::listFolder(plan.sourceFolder);
    for (const QString& name : listing.files)
        if (wanted(name, choice))
            plan.files[name] = freeName(target, name, plan.files);
    for (const QString& name : listing.skipped)
        if (wanted(name, choice))
            plan.skipped << name;
    return plan;
}

QStringList copyMedia(const MediaPlan& plan) {
    QStringList failed;
    const QDir target(plan.targetFolder);
    if (!plan.files.empty() && !target.exists())
        QDir().mkpath(plan.targetFolder);
    for (const auto& [from, to] : plan.files) {
        // Opened again at the copy: the folder may have changed since the plan.
        std::optional<files::FolderFile> file = files::FolderFile::open(plan.sourceFolder, from);
        if (!file || QFileInfo::exists(target.filePath(to)) ||
            !files::copyFolderFile(*file, target.filePath(to), nullptr))
            failed << from;
    }
    return failed;
}

void logSkippedMedia(const MediaPlan& plan, const QString& source) {
    for (const QString& name : plan.skipped)
        shell::writeErrorLogLine(shell::RuntimeError::FileNotFound,
                                 QStringLiteral("Not copied, no regular file of the folder: ") +
                                     QDir(plan.sourceFolder).filePath(name),
                                 source);
}

void importCollection(jet::Database& target, const QString& sourcePath,
                      const CollectionImportSettings& settings, const MediaPlan& media,
                      database::FlatProgressSink& progress,
                      const database::FlatRowErrorHandler& onFlatRowError) {
    const IdOffsets offsets = readIdOffsets(target);
    {
        AttachedSource attached(target, sourcePath);
        jet::Transaction transaction(target);
        TableSteps(target, sourcePath, settings, offsets, media).run();
        transaction.commit();
    }
    // The rows are stored: a failed refresh is reported, not taken for a failed import.
    try {
        database::BuildFlatTables(target, database::FlatBuildMode::Full, progress, onFlatRowError);
    } catch (const jet::JetError& e) {
        if (onFlatRowError)
            onFlatRowError(e);
    }
}

} // namespace lexo::exchange
