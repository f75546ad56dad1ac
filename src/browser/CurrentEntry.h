#pragma once

#include "editor/EntryRecord.h"

#include <QString>

#include <cstdint>
#include <vector>

namespace lexo::browser {

struct STWOERTERBUCHFLAT {
    std::int32_t ID_WoerterbuchFlat = 0;
    std::int32_t ID_Woerterbuch = 0;
    QString EigenschaftenZumBegriff;
    QString SachgebieteZumBegriff;
    QString AbkEigenschaftenZumBegriff;
    QString AbkSachgebieteZumBegriff;
    QString Querverweise;
    QString URLs;
};

struct STKATEGORIE {
    std::int32_t ID_Woerterbuch = 0;
    QString Kategorie;
    QString Abkuerzung;
    QString Kategoriewert;
};

struct STSACHGEBIET {
    std::int32_t ID_Woerterbuch = 0;
    QString Sachgebiet;
    QString Abkuerzung;
};

struct STURL {
    std::int32_t ID_URL = 0;
    std::int32_t ID_Woerterbuch = 0;
    QString URLName;
    QString URL;
    QString URLNotiz;
    int Rating = 0; // the file allows more than a byte holds
};

struct STQUERVERWEIS {
    std::int32_t ID_Querverweis = 0;
    std::int32_t ID_Woerterbuch = 0;
    std::int32_t ID_WoerterbuchQV = 0; // the target entry
    QString Querverweis;               // the target's term
};

// A meaning with two detail texts: an example and its translation, or a subject area and its
// abbreviation.
struct STWORTBEDDETAIL {
    std::int32_t ID_Wortbedeutung = 0;
    std::int32_t ID_Woerterbuch = 0;
    QString Wortbedeutung;
    QString Detail1;
    QString Detail2;
};

struct STWORTBEDKATEGORIE {
    std::int32_t ID_Wortbedeutung = 0;
    std::int32_t ID_Woerterbuch = 0;
    QString Wortbedeutung;
    QString Kategorie;
    QString Abkuerzung;
    QString Kategoriewert;
};

struct STATTACHMENT {
    std::int32_t ID_Attachment = 0;
    std::int32_t ID_Woerterbuch = 0;
    QString AttachmentName;
    QString Attachment; // bare name (in the media folder) or absolute path
    QString AttachmentNotiz;
};

// Everything a browser window keeps of the entry it shows.
struct CurrentEntry {
    editor::STWOERTERBUCH woerterbuch; // ID_Woerterbuch 0: no entry row was read
    STWOERTERBUCHFLAT flat;
    std::vector<STKATEGORIE> kategorien;
    std::vector<STSACHGEBIET> sachgebiete;
    std::vector<STURL> urls;
    std::vector<STQUERVERWEIS> querverweise;
    std::vector<STATTACHMENT> attachments;
    std::vector<STWORTBEDDETAIL> wortbedBeispiele;
    std::vector<STWORTBEDKATEGORIE> wortbedKategorien;
    std::vector<STWORTBEDDETAIL> wortbedSachgebiete;
};

} // namespace lexo::browser
