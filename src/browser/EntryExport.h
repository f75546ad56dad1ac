#pragma once

#include <QString>

#include <optional>
#include <vector>

namespace lexo::browser {

// A column value as the collection gives it: nullopt for Null.
using OptText = std::optional<QString>;

// One row of the dictionary export of an entry (saved query ExportInZwischenablage), in the
// query's column order. The query gives one row per combination of the entry's attributes,
// subject areas, meanings with their examples, meaning attributes and subject areas and
// cross-references, ordered by meaning text.
struct DictionaryExportRow {
    OptText begriff;
    OptText aussprache;
    OptText bemerkung;
    std::optional<qint64> meaningId; // ID_Wortbedeutung
    OptText wortbedeutung;
    OptText beispiel;
    OptText beispieluebersetzung;
    OptText entryAttribute;         // ExportView1.Kategorie
    OptText entryAttributeAbbrev;   // AbkObjKat
    OptText entryAttributeValue;    // ExportView1.KategorieWert
    OptText entrySubject;           // ExportView1.Sachgebiet
    OptText entrySubjectAbbrev;     // AbkObjSach
    OptText meaningAttribute;       // WKategorie.Kategorie
    OptText meaningAttributeAbbrev; // WKategorie.Abkuerzung
    OptText meaningAttributeValue;  // relWortbedWKat.KategorieWert
    OptText meaningSubject;         // WSachgebiet.Sachgebiet
    OptText meaningSubjectAbbrev;   // WSachgebiet.Abkuerzung
    OptText crossReference;         // Querverweis
};

// One row of the link-collection export of an entry (ExportInZwischenablageURL), ordered by
// link name.
struct LinkExportRow {
    OptText begriff;
    OptText bemerkung;
    OptText entryAttribute;       // Kategorie
    OptText entryAttributeAbbrev; // AbkObjKat
    OptText entryAttributeValue;  // KategorieWert
    OptText entrySubject;         // Sachgebiet
    OptText entrySubjectAbbrev;   // AbkObjSach
    OptText urlName;
    OptText url;
    OptText urlNote;        // URLNotiz
    OptText crossReference; // Querverweis
};

// A file of an entry and its size in bytes (0 when it cannot be found).
struct EntryFile {
    QString name; // as stored: a file name in the companion folder, or for an attachment a full path
    qint64 size = 0;
};

// The entry's picture, sound and attachments (in the order the collection gives them).
struct EntryFiles {
    std::optional<EntryFile> picture;
    std::optional<EntryFile> sound;
    std::vector<EntryFile> attachments;
};

// The collection's publisher row (Autor) and short description (Sprache), as stored.
struct PublisherData {
    QString webAddress; // AutorWebURL
    QString email;      // AutorEMail
    QString name;       // Autorname
    QString copyright;
    QString shortDescription; // Kurzbeschreibung
};

} // namespace lexo::browser
