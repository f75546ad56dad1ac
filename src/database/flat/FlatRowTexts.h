#pragma once

#include <QString>

#include <cstdint>

namespace lexo::database {

// The texts of one WoerterbuchFlat row; an empty list is "" (never Null).
struct WoerterbuchFlatRow {
    std::int32_t idWoerterbuch = 0;
    QString sachgebiete;      // SachgebieteZumBegriff
    QString abkSachgebiete;   // AbkSachgebieteZumBegriff
    QString eigenschaften;    // EigenschaftenZumBegriff
    QString abkEigenschaften; // AbkEigenschaftenZumBegriff
    QString querverweise;     // Querverweise
    QString urls;             // URLs
};

// The texts of one WortbedeutungFlat row.
struct WortbedeutungFlatRow {
    std::int32_t idWortbedeutung = 0;
    QString eigenschaften;    // EigenschaftenZurWortbedeutung
    QString abkEigenschaften; // AbkEigenschaftenZurWortbedeutung
    QString sachgebiete;      // SachgebieteZurWortbedeutung
    QString abkSachgebiete;   // AbkSachgebieteZurWortbedeutung
    QString beispiele;        // Beispiele
    QString uebersetzungen;   // Beispieluebersetzungen
};

// Which owners the related rows are read for: every one (a build) or a single one (a refresh).
struct FlatScope {
    static FlatScope all() { return {}; }
    static FlatScope one(std::int32_t id) { return {true, id}; }
    bool single = false;
    std::int32_t id = 0;
};

} // namespace lexo::database
