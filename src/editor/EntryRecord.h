#pragma once

#include <QDateTime>
#include <QString>

#include <cstdint>

namespace lexo::jet {
class Database;
}

namespace lexo::editor {

// The one Woerterbuch row the entry editor works on, field for field as the table holds it.
// Flags hold true/false here; the file stores them as -1/0.
struct STWOERTERBUCH {
    std::int32_t ID_Woerterbuch = 0;
    std::int32_t ID_Woerterbuch1 = 0; // 0 while the row is unsaved (Null in the file)
    QString Begriff;
    QString SortBegriff;
    QString PraefixBegriff;
    QString MetaSuche;
    std::uint8_t Ebene = 0;
    QString Aussprache;
    QString Bemerkung;
    bool Unterbegriff = false;
    QString Klang;
    std::uint8_t Prioritaet = 0;
    QString Bild;
    QDateTime DateTimeStamp;
    QString DatabaseName;
    bool InBearbeitung = false;
    QString DateTimeStampLastChange;
};

enum class RecordKind { Dictionary, LinkCollection };

// Reads the row id into a cleared record. A Null column reads as "", 0 or false, so the record
// is always whole and a later write never stores a half-read row. The pronunciation is read
// only for a dictionary. Throws JetError (NoCurrentRecord) when the row does not exist.
STWOERTERBUCH readEntryRecord(jet::Database& db, std::int32_t id, RecordKind kind);

// Writes the record into row id with one UPDATE of its own columns, the change time set to now.
// ID_Woerterbuch1 0 is written as Null so that an unsaved row stays marked as unsaved. Returns
// the saved term with its single quotes doubled, the hand-back the word browser reads.
QString writeEntryRecord(jet::Database& db, const STWOERTERBUCH& record, std::int32_t id, RecordKind kind,
                         const QDateTime& now);

} // namespace lexo::editor
