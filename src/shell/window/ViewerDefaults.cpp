#include "ViewerDefaults.h"

#include "LaunchPlan.h"

#include "jet/Database.h"
#include "jet/Recordset.h"

namespace lexo::shell::window {

namespace {

constexpr const char* kTypes[] = {"JPG", "BMP", "GIF", "TIF", "WMF", "WMA", "WAV",
                                  "MP3", "MPG", "AVI", "MOV", "MP2", "MP4", "MID"};

void appendDefaults(jet::Database& db) {
    jet::Recordset rs = db.openRecordset(QStringLiteral("Umgebung"), jet::RecordsetType::Dynaset);
    for (const char* type : kTypes) {
        rs.addNew();
        rs.setValue(QStringLiteral("Dateityp"), QString::fromLatin1(type));
        rs.setValue(QStringLiteral("Anwendung"), QString::fromLatin1(DesktopOpener));
        rs.update();
    }
}

} // namespace

std::span<const char* const> defaultViewerTypes() {
    return kTypes;
}

void FillUmgebungDefaults(jet::Database& db) {
    jet::Transaction t(db);
    appendDefaults(db);
    t.commit();
}

void resetViewerTable(jet::Database& db) {
    jet::Transaction t(db);
    db.execute(QStringLiteral("delete * from Umgebung;"));
    appendDefaults(db);
    t.commit();
}

} // namespace lexo::shell::window
