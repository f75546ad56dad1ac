#include "SoundRecorder.h"

#include "MediaFolder.h"

#include "shell/MediaFileName.h"

#include "files/SoundClip.h"
#include "jet/Database.h"

#include <QDir>
#include <QFileInfo>

namespace lexo::editor {

SoundButtons SoundRecorder::idleButtons(bool hasSound) {
    return {true, hasSound, false, hasSound};
}

SoundButtons SoundRecorder::buttons(bool hasSound) const {
    if (device_.isRecording())
        return {false, false, true, false};
    return idleButtons(hasSound);
}

RecordStart SoundRecorder::record(const SoundFormat& format) {
    if (device_.isRecording())
        return RecordStart::Busy;
    return device_.startRecording(format);
}

SoundSave SoundRecorder::stopAndSave(std::int32_t entryId, QString* klang) {
    if (!device_.isRecording())
        return SoundSave::NotRecording;
    const QString folder = mediaFolderOf(dbPath_);
    QDir().mkpath(folder);
    const QString name = shell::MediaFileName(dbPath_, entryId, QStringLiteral(".wav"));
    if (!device_.stopAndSave(folder + name) || !QFileInfo::exists(folder + name))
        return SoundSave::NotWritten;
    db_.execute(QStringLiteral("UPDATE Woerterbuch SET Klang = pName WHERE ID_Woerterbuch = pId"),
                {{QStringLiteral("pName"), name}, {QStringLiteral("pId"), entryId}});
    if (klang)
        *klang = name;
    return SoundSave::Saved;
}

void SoundRecorder::remove(std::int32_t entryId, const QString& klang) {
    db_.execute(QStringLiteral("UPDATE Woerterbuch SET Klang = NULL WHERE ID_Woerterbuch = pId"),
                {{QStringLiteral("pId"), entryId}});
    if (!klang.isEmpty())
        deleteMediaFile(mediaFolderOf(dbPath_), klang);
    if (device_.isRecording())
        device_.discard();
}

bool SoundRecorder::play(const QString& klang) {
    if (!mediaFilePath(mediaFolderOf(dbPath_), klang))
        return false;
    const std::optional<QByteArray> clip = files::readSoundClip(mediaFolderOf(dbPath_), klang);
    return clip && device_.play(*clip, klang);
}

} // namespace lexo::editor
