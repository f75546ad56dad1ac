#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>

#include <cstdint>
#include <vector>

namespace lexo::jet {
class Database;
}

namespace lexo::services {

enum class MasterList { Attributes, SubjectAreas };

// Column widths of WKategorie and WSachgebiet.
inline constexpr int kListNameLength = 50;
inline constexpr int kListAbbreviationLength = 15;

struct MasterListRow {
    std::int32_t id = 0;
    QString name;
    QVariant abbreviation; // Null when none is set
};

// The abbreviation a new row gets: the typed one, or the name's first 15 characters when the
// typed one is blank.
QString abbreviationFor(const QString& name, const QString& typed);

// One of the two master lists (WKategorie or WSachgebiet), written row by row. Names need not be
// unique. Deleting a row removes its assignments through the cascading relations.
class MasterListStore {
public:
    MasterListStore(jet::Database& db, MasterList list) : db_(db), list_(list) {}

    MasterList list() const { return list_; }
    jet::Database& database() const { return db_; }
    // Every row by name (OrderWKategorie / OrderWSachgebiet).
    std::vector<MasterListRow> rows() const;

    // A new row; the abbreviation follows abbreviationFor. Returns its id.
    std::int32_t add(const QString& name, const QString& abbreviation);
    void rename(std::int32_t id, const QString& name);
    // Refuses (ListValueTooLong) an abbreviation longer than the column.
    void setAbbreviation(std::int32_t id, const QString& abbreviation);
    void remove(std::int32_t id);

private:
    jet::Database& db_;
    MasterList list_;
};

// The outcome of importing a list file.
struct ListImportResult {
    std::vector<MasterListRow> added; // in file order
    bool failed = false;              // a line could not be taken: the rows before it stay
};

// AddFile's reading of "name;abbreviation" lines: the name cut to 50 characters, a blank
// abbreviation replaced by the name's first 15. A line without ";" (an empty one too) or with
// an abbreviation longer than 15 characters ends the import. The added rows are one transaction.
ListImportResult importListLines(MasterListStore& store, const QStringList& lines);

// The lines of a list file: UTF-8 when it is valid UTF-8, else the Windows single-byte code
// page. Throws std::runtime_error when the file cannot be read.
QStringList readListFile(const QString& path);

// The import accepts only file names ending in "txt" (any case).
bool isListFileName(const QString& path);

} // namespace lexo::services
