#pragma once

#include <QString>
#include <QStringList>

#include <vector>

namespace lexo::jet {
class Database;
}

namespace lexo::database {

struct TableFields {
    QString table;
    QStringList fields;
};

// The text fields that accept the zero-length string; every other text field refuses it.
const std::vector<TableFields>& zeroLengthFields();
// The text fields stored with Unicode compression.
const std::vector<TableFields>& unicodeCompressionFields();

// Sets AllowZeroLength on the listed fields of db (names without regard to case), table by
// table; a listed table that db lacks throws, the tables before it keep their settings.
void SetTableProperties(jet::Database& db);
// Sets UnicodeCompression on the listed fields whose names match exactly.
void SetUniCodeCompression(jet::Database& db);

} // namespace lexo::database
