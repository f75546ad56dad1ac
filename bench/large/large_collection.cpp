#include "large_collection.h"

#include "database/rows/EntrySortKey.h"
#include "database/schema/EntryIndexes.h"
#include "database/schema/NewLocalDB.h"
#include "database/schema/SearchIndexes.h"
#include "editor/SearchText.h"
#include "jet/Database.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <sqlite3.h>

#include <chrono>
#include <cstdio>
#include <random>
#include <stdexcept>
#include <vector>

namespace {

// Raised whenever what the builder writes changes, so that older cached files are not used.
constexpr const char* kBuilderStamp = "b1";
// Raised whenever the indexes of the indexed copy change.
constexpr const char* kIndexStamp = "fts2";
constexpr int kLists = 40; // attributes and subject areas to choose from
const QString kIgnored = QStringLiteral("'-");

const char* const kSyllables[] = {"ka", "lo",   "mi", "ter", "an",  "sel", "bu", "ro",  "fen", "di",
                                  "wa", "ne",   "mü", "hö",  "gel", "pa",  "ri", "mos", "el",  "tu",
                                  "äl", "schu", "ma", "ber", "lie", "ös",  "zu", "gra", "ü",   "pe"};
constexpr int kSyllableCount = int(sizeof(kSyllables) / sizeof(kSyllables[0]));

QString syllableWord(std::mt19937& rng, int minSyllables, int maxSyllables) {
    std::uniform_int_distribution<int> length(minSyllables, maxSyllables);
    std::uniform_int_distribution<int> pick(0, kSyllableCount - 1);
    QString out;
    for (int i = length(rng); i > 0; --i)
        out += QString::fromUtf8(kSyllables[pick(rng)]);
    return out;
}

QString cacheFolder() {
    QString dir = qEnvironmentVariable("LEXOMANT_BENCH_CACHE");
    if (dir.isEmpty()) {
        const QString xdg = qEnvironmentVariable("XDG_CACHE_HOME");
        dir = (xdg.isEmpty() ? QDir::homePath() + QStringLiteral("/.cache") : xdg) +
              QStringLiteral("/lexomant-bench");
    }
    QDir().mkpath(dir);
    return dir;
}

// Prepared statements on the builder's connection, bound by position.
class Insert {
public:
    Insert(sqlite3* db, const char* sql) : db_(db) {
        if (sqlite3_prepare_v2(db, sql, -1, &stmt_, nullptr) != SQLITE_OK)
            throw std::runtime_error(sqlite3_errmsg(db));
    }
    ~Insert() { sqlite3_finalize(stmt_); }
    Insert(const Insert&) = delete;
    Insert& operator=(const Insert&) = delete;

    Insert& text(int i, const QString& value) {
        const QByteArray utf8 = value.toUtf8();
        sqlite3_bind_text(stmt_, i, utf8.constData(), int(utf8.size()), SQLITE_TRANSIENT);
        return *this;
    }
    Insert& number(int i, qint64 value) {
        sqlite3_bind_int64(stmt_, i, value);
        return *this;
    }
    qint64 run() {
        if (sqlite3_step(stmt_) != SQLITE_DONE)
            throw std::runtime_error(sqlite3_errmsg(db_));
        sqlite3_reset(stmt_);
        return sqlite3_last_insert_rowid(db_);
    }

private:
    sqlite3* db_;
    sqlite3_stmt* stmt_ = nullptr;
};

void exec(sqlite3* db, const char* sql) {
    char* error = nullptr;
    if (sqlite3_exec(db, sql, nullptr, nullptr, &error) != SQLITE_OK) {
        const std::string text = error ? error : "exec failed";
        sqlite3_free(error);
        throw std::runtime_error(text);
    }
}

struct Builder {
    sqlite3* db;
    QString databaseName;
    std::mt19937 rng{20261228};
    Insert entry{db, "INSERT INTO Woerterbuch (ID_Woerterbuch, ID_Woerterbuch1, Begriff, SortBegriff, "
                     "MetaSuche, Ebene, Bemerkung, Unterbegriff, Prioritaet, DateTimeStamp, DatabaseName, "
                     "InBearbeitung, DateTimeStampLastChange) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, "
                     "'2026-12-01 10:00:00', ?10, 0, '2026-12-01 10:00:00')"};
    Insert meaning{db, "INSERT INTO Wortbedeutung (ID_Woerterbuch, Wortbedeutung, DatabaseName) "
                       "VALUES (?1, ?2, ?3)"};
    Insert example{db, "INSERT INTO WortBedBsp (ID_Wortbedeutung, Beispiel, Beispieluebersetzung) "
                       "VALUES (?1, ?2, ?3)"};
    Insert entryAttribute{db, "INSERT INTO relWoertWKat (ID_Woerterbuch, ID_WKategorie, KategorieWert) "
                              "VALUES (?1, ?2, ?3)"};
    Insert entrySubject{db,
                        "INSERT INTO relWoertSachgebiet (ID_Woerterbuch, ID_WSachgebiet) VALUES (?1, ?2)"};
    Insert meaningAttribute{db, "INSERT INTO relWortbedWKat (ID_Wortbedeutung, ID_WKategorie, "
                                "KategorieWert) VALUES (?1, ?2, 'f')"};
    Insert meaningSubject{db, "INSERT INTO relWortbedSachgebiet (ID_Wortbedeutung, ID_Sachgebiet) "
                              "VALUES (?1, ?2)"};
    Insert crossReference{db, "INSERT INTO Querverweis (ID_Woerterbuch, ID_WoerterbuchQV, Querverweis) "
                              "VALUES (?1, ?2, ?3)"};
    Insert link{db, "INSERT INTO URL (ID_Woerterbuch, URLName, URL, URLNotiz) VALUES (?1, ?2, ?3, ?4)"};
    Insert entryFlat{db, "INSERT INTO WoerterbuchFlat (ID_Woerterbuch, EigenschaftenZumBegriff, "
                         "SachgebieteZumBegriff, AbkEigenschaftenZumBegriff, AbkSachgebieteZumBegriff, "
                         "Querverweise, URLs) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7)"};
    Insert meaningFlat{db, "INSERT INTO WortbedeutungFlat (ID_Wortbedeutung, EigenschaftenZurWortbedeutung, "
                           "SachgebieteZurWortbedeutung, AbkEigenschaftenZurWortbedeutung, "
                           "AbkSachgebieteZurWortbedeutung, Beispiele, Beispieluebersetzungen) "
                           "VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7)"};
    qint64 nextId = 1;

    void lists() {
        exec(db, "INSERT INTO Sprache (UebersetzungVon, UebersetzungNach, ProjektTyp, SchriftVon, "
                 "Anwendungssprache) VALUES ('Deutsch', 'Englisch', 1, 'Arial', -1)");
        Insert attribute{db,
                         "INSERT INTO WKategorie (ID_WKategorie, Kategorie, Abkuerzung) VALUES (?1, ?2, ?3)"};
        Insert subject{db,
                       "INSERT INTO WSachgebiet (ID_Sachgebiet, Sachgebiet, Abkuerzung) VALUES (?1, ?2, ?3)"};
        for (int i = 1; i <= kLists; ++i) {
            attribute.number(1, i)
                .text(2, QStringLiteral("Eigenschaft %1").arg(i))
                .text(3, QStringLiteral("e%1.").arg(i))
                .run();
            subject.number(1, i)
                .text(2, QStringLiteral("Sachgebiet %1").arg(i))
                .text(3, QStringLiteral("s%1.").arg(i))
                .run();
        }
    }

    qint64 addEntry(int n, const QString& term, const QString& key, qint64 parent, int level, int priority) {
        const qint64 id = nextId++;
        std::vector<lexo::editor::MeaningText> texts;
        const int meanings = 1 + n % 2;
        std::vector<QString> meaningTexts;
        for (int m = 0; m < meanings; ++m)
            meaningTexts.push_back(syllableWord(rng, 2, 3) + QLatin1Char(' ') + syllableWord(rng, 1, 3));
        for (const QString& text : meaningTexts) {
            lexo::editor::MeaningText t;
            t.wortbedeutung = text;
            t.examples.push_back(
                {QStringLiteral("ein Satz mit ") + term, QStringLiteral("a sentence with ") + text});
            t.examples.push_back({QStringLiteral("noch ein Beispiel"), QStringLiteral("another example")});
            texts.push_back(t);
        }
        const QString remark =
            QStringLiteral("Bemerkung zu ") + term + QStringLiteral(" mit ") + syllableWord(rng, 2, 3);
        entry.number(1, id)
            .number(2, parent ? parent : id)
            .text(3, term)
            .text(4, key)
            .text(5, lexo::editor::dictionarySearchText(texts, term))
            .number(6, level)
            .text(7, remark)
            .number(8, level == 1 && n % 8 == 0 ? -1 : 0)
            .number(9, priority)
            .text(10, databaseName)
            .run();
        const int a = 1 + n % kLists;
        const int b = 1 + (n * 7 + 3) % kLists;
        entryAttribute.number(1, id).number(2, a).text(3, QStringLiteral("m")).run();
        entryAttribute.number(1, id).number(2, b).text(3, QString()).run();
        entrySubject.number(1, id).number(2, a).run();
        QString crossText;
        if (n % 3 == 0 && id > 1) {
            crossText = largeTerm(n - 1);
            crossReference.number(1, id).number(2, id - 1).text(3, crossText).run();
        }
        QString linkText;
        if (n % 4 == 0) {
            linkText = term + QStringLiteral(" im Netz");
            link.number(1, id)
                .text(2, linkText)
                .text(3, QStringLiteral("http://example.org/") + QString::number(n))
                .text(4, QStringLiteral("Notiz"))
                .run();
        }
        entryFlat.number(1, id)
            .text(2, QStringLiteral("Eigenschaft %1, Eigenschaft %2").arg(a).arg(b))
            .text(3, QStringLiteral("Sachgebiet %1").arg(a))
            .text(4, QStringLiteral("e%1., e%2.").arg(a).arg(b))
            .text(5, QStringLiteral("s%1.").arg(a))
            .text(6, crossText)
            .text(7, linkText)
            .run();
        for (int m = 0; m < meanings; ++m) {
            const qint64 meaningId =
                meaning.number(1, id).text(2, meaningTexts[size_t(m)]).text(3, databaseName).run();
            const int c = 1 + (n + m) % kLists;
            meaningAttribute.number(1, meaningId).number(2, c).run();
            meaningSubject.number(1, meaningId).number(2, c).run();
            for (const auto& e : texts[size_t(m)].examples)
                example.number(1, meaningId).text(2, *e.beispiel).text(3, *e.uebersetzung).run();
            meaningFlat.number(1, meaningId)
                .text(2, QStringLiteral("Eigenschaft %1").arg(c))
                .text(3, QStringLiteral("Sachgebiet %1").arg(c))
                .text(4, QStringLiteral("e%1.").arg(c))
                .text(5, QStringLiteral("s%1.").arg(c))
                .text(6, *texts[size_t(m)].examples.front().beispiel)
                .text(7, *texts[size_t(m)].examples.front().uebersetzung)
                .run();
        }
        return id;
    }

    void fill(int entries) {
        lists();
        for (int n = 1; n <= entries; ++n) {
            const QString term = largeTerm(n);
            const QString key = lexo::database::entrySortKey(term, kIgnored).key;
            const qint64 id = addEntry(n, term, key, 0, 1, 0);
            if (n % 8 != 0)
                continue;
            for (int p = 1; p <= 2; ++p) {
                const QString sub = term + QLatin1Char(' ') + syllableWord(rng, 1, 2);
                addEntry(n, sub,
                         lexo::database::entrySortKey(sub, kIgnored, lexo::database::SubEntryKey{key, p}).key,
                         id, 2, p);
            }
        }
    }
};

void build(const QString& path, int entries) {
    const QString partial = path + QStringLiteral(".part");
    QFile::remove(partial);
    {
        auto db = lexo::database::NewLocalDB(partial);
        std::fprintf(stderr, "building %s ...\n", qPrintable(path));
        sqlite3* h = db->handle();
        exec(h, "PRAGMA cache_size = -262144");
        exec(h, "BEGIN");
        Builder b{h, QFileInfo(path).fileName().toUpper()};
        b.fill(entries);
        exec(h, "COMMIT");
    }
    QFile::remove(path);
    if (!QFile::rename(partial, path))
        throw std::runtime_error("cannot move the built collection into place");
}

} // namespace

QString largeTerm(int n) {
    // Its own generator per entry, so that every caller gets the same term for n.
    std::mt19937 rng(static_cast<std::uint32_t>(n) * 2654435761u);
    QString term = syllableWord(rng, 2, 4);
    if (n % 5 == 0)
        term[0] = term[0].toUpper(); // nouns
    return term;
}

QString largeCollection(int entries) {
    const QString path =
        cacheFolder() + QStringLiteral("/rich-%1-%2-%3.lxd")
                            .arg(entries)
                            .arg(QLatin1String(lexo::database::kSchemaVersion), QLatin1String(kBuilderStamp));
    if (!QFileInfo::exists(path))
        build(path, entries);
    return path;
}

QString largeIndexedCollection(int entries) {
    const QString base = largeCollection(entries);
    QString path = base;
    path.replace(QStringLiteral(".lxd"), QStringLiteral("-%1.lxd").arg(QLatin1String(kIndexStamp)));
    if (QFileInfo::exists(path))
        return path;
    const QString partial = path + QStringLiteral(".part");
    QFile::remove(partial);
    if (!QFile::copy(base, partial))
        throw std::runtime_error("cannot copy the cached collection");
    {
        auto db = lexo::jet::Database::open(partial);
        lexo::database::ensureEntryIndexes(*db);
        // The base file holds the search indexes of the layout it was made under, empty.
        if (db->textIndexLayout() != lexo::database::searchIndexLayoutStamp())
            db->dropTextIndexes();
        std::fprintf(stderr, "building the search indexes of %s ...\n", qPrintable(path));
        const auto t0 = std::chrono::steady_clock::now();
        lexo::database::ensureSearchIndexes(*db);
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        std::fprintf(stderr, "search indexes of %d entries built in %.1f s\n", entries, seconds);
    }
    if (!QFile::rename(partial, path))
        throw std::runtime_error("cannot move the indexed collection into place");
    return path;
}
