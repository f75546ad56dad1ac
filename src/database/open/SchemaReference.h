#pragma once

#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>

#include "jet/Database.h"

#include <vector>

namespace lexo::database {

// The schema the program itself makes, as SQLite keeps it in a file's schema table, for each
// version of the file that the upgrade accepts: made once in memory by the program's own
// creation code, then taken back step by step to what a file of an earlier version holds. A
// collection file from elsewhere is compared with it object by object.
class SchemaReference {
public:
    static const SchemaReference& instance();

    // Whether the object is one the program makes, in exactly this form, in some accepted
    // version. The field-rule triggers and the search indexes are not in it: their own code
    // knows their forms.
    bool isOwn(const jet::SchemaEntry& object) const;
    // The indexes of the current version, as SQLite keeps them.
    const std::vector<jet::SchemaEntry>& indexes() const { return indexes_; }
    // The program tables that every file of the version holds (folded names).
    const QStringList& requiredTables(bool currentVersion) const {
        return currentVersion ? current_ : earlier_;
    }

private:
    SchemaReference();
    void take(const QList<jet::SchemaEntry>& objects);

    QHash<QString, QSet<QString>> forms_; // type and folded name -> the SQL texts made for it
    QStringList current_;
    QStringList earlier_;
    std::vector<jet::SchemaEntry> indexes_;
};

} // namespace lexo::database
