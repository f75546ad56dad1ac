#pragma once

#include "EntryExport.h"

#include <QString>

#include <vector>

namespace lexo::jet {
class Database;
}

namespace lexo::browser {

// Readers of what the copies of the current entry take from the collection. Each opens its saved
// query with the entry's id as parameter and returns plain values; database failures throw
// jet::JetError. An id that no entry has gives no rows.

// ExportInZwischenablage (dictionaries).
std::vector<DictionaryExportRow> readDictionaryExport(jet::Database& db, qint64 entryId);
// ExportInZwischenablageURL (link collections).
std::vector<LinkExportRow> readLinkExport(jet::Database& db, qint64 entryId);
// The publisher row of Autor and the short description of Sprache; a missing row throws.
PublisherData readPublisher(jet::Database& db);
// The entry's picture and sound (BegriffParam) and attachments (BegriffAttachmentParam), with
// the sizes of the files they name: picture and sound in the companion folder of the collection
// at collectionPath, an attachment there or at its full path.
EntryFiles readEntryFiles(jet::Database& db, qint64 entryId, const QString& collectionPath);

} // namespace lexo::browser
