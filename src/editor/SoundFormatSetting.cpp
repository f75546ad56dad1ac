#include "SoundFormatSetting.h"

#include "jet/Database.h"
#include "jet/Recordset.h"

namespace lexo::editor {

SoundFormat readSoundFormat(jet::Database& db) {
    SoundFormat format;
    auto rs = db.openRecordset(
        QStringLiteral("SELECT bit8, bit16, khz11, khz22, khz44, EinKanal, ZweiKanal FROM Sprache"),
        jet::RecordsetType::ForwardOnly);
    if (rs.eof())
        return format;
    const auto on = [&rs](int column) { return rs.value(column).toLongLong() != 0; };
    if (on(0))
        format.bitsPerSample = 8;
    if (on(1))
        format.bitsPerSample = 16;
    if (on(2))
        format.sampleRate = 11025;
    if (on(3))
        format.sampleRate = 22050;
    if (on(4))
        format.sampleRate = 44100;
    if (on(5))
        format.channels = 1;
    if (on(6))
        format.channels = 2;
    return format;
}

} // namespace lexo::editor
