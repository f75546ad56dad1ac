#include "QtSoundDevice.h"

#include "shell/ReplaceFile.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QUrl>

#ifdef LEXO_HAVE_MULTIMEDIA
#include <QAudioFormat>
#include <QAudioOutput>
#include <QAudioSource>
#include <QMediaDevices>
#include <QMediaPlayer>
#endif

namespace lexo::editor {

struct QtSoundDevice::Impl {
    SoundFormat format;
    QBuffer buffer;
    QBuffer clip; // what the player reads
#ifdef LEXO_HAVE_MULTIMEDIA
    std::unique_ptr<QAudioSource> source;
    std::unique_ptr<QMediaPlayer> player;
    std::unique_ptr<QAudioOutput> output;
#endif
};

QtSoundDevice::QtSoundDevice() : impl_(std::make_unique<Impl>()) {}
QtSoundDevice::~QtSoundDevice() {
    discard();
}

RecordStart QtSoundDevice::startRecording(const SoundFormat& format) {
#ifdef LEXO_HAVE_MULTIMEDIA
    if (isRecording())
        return RecordStart::Busy;
    const QAudioDevice input = QMediaDevices::defaultAudioInput();
    if (input.isNull())
        return RecordStart::NoInput;
    QAudioFormat audio;
    audio.setSampleRate(format.sampleRate);
    audio.setChannelCount(format.channels);
    audio.setSampleFormat(format.bitsPerSample == 16 ? QAudioFormat::Int16 : QAudioFormat::UInt8);
    if (!input.isFormatSupported(audio))
        return RecordStart::FormatRefused;
    impl_->format = format;
    impl_->buffer.close();
    impl_->buffer.setData(QByteArray());
    impl_->buffer.open(QIODevice::WriteOnly);
    impl_->source = std::make_unique<QAudioSource>(input, audio);
    impl_->source->start(&impl_->buffer);
    if (impl_->source->error() != QAudio::NoError) {
        discard();
        return RecordStart::InputFailed;
    }
    return RecordStart::Started;
#else
    Q_UNUSED(format);
    return RecordStart::NoInput;
#endif
}

bool QtSoundDevice::stopAndSave(const QString& wavPath) {
#ifdef LEXO_HAVE_MULTIMEDIA
    if (!isRecording())
        return false;
    impl_->source->stop();
    impl_->source.reset();
    impl_->buffer.close();
    const QByteArray samples = impl_->buffer.data();
    const QByteArray header = wavHeader(impl_->format, static_cast<std::uint32_t>(samples.size()));
    return shell::writeFileReplacing(wavPath, [&](QIODevice& file) {
        return file.write(header) == header.size() && file.write(samples) == samples.size();
    });
#else
    Q_UNUSED(wavPath);
    return false;
#endif
}

void QtSoundDevice::discard() {
#ifdef LEXO_HAVE_MULTIMEDIA
    if (impl_->source)
        impl_->source->stop();
    impl_->source.reset();
#endif
    impl_->buffer.close();
}

bool QtSoundDevice::isRecording() const {
#ifdef LEXO_HAVE_MULTIMEDIA
    return impl_->source != nullptr;
#else
    return false;
#endif
}

bool QtSoundDevice::play(const QByteArray& clip, const QString& name) {
#ifdef LEXO_HAVE_MULTIMEDIA
    if (!impl_->player) {
        impl_->player = std::make_unique<QMediaPlayer>();
        impl_->output = std::make_unique<QAudioOutput>();
        impl_->player->setAudioOutput(impl_->output.get());
    }
    impl_->player->stop();
    impl_->player->setSourceDevice(nullptr);
    impl_->clip.close();
    impl_->clip.setData(clip);
    if (!impl_->clip.open(QIODevice::ReadOnly))
        return false;
    // The name only tells the player the kind; the bytes come from the buffer.
    impl_->player->setSourceDevice(&impl_->clip,
                                   QUrl::fromLocalFile(QStringLiteral("/") + QFileInfo(name).fileName()));
    impl_->player->play();
    return true;
#else
    Q_UNUSED(clip);
    Q_UNUSED(name);
    return false;
#endif
}

} // namespace lexo::editor
