#include "SoundPanel.h"

#include "EditorTexts.h"
#include "MediaFolder.h"
#include "SoundFormatSetting.h"
#include "TabSupport.h"

#include "shell/MediaFileName.h"
#include "shell/MediaMessages.h"
#include "shell/Messages.h"
#include "shell/Shared.h"

#include <QHBoxLayout>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>

namespace lexo::editor {

namespace {

const QString kWindow = QStringLiteral("frmEintrag");
constexpr int kTickMs = 200;

} // namespace

SoundPanel::SoundPanel(shell::Shared& g, std::unique_ptr<SoundDevice> device, QWidget* parent)
    : QGroupBox(g.gLabelTxt[EditorLabel::Sound], parent), g_(g), device_(std::move(device)) {
    setObjectName(QStringLiteral("Frame10"));
    auto* layout = new QHBoxLayout(this);
    const int tips[] = {80, 82, 83, 42};
    const char* captions[] = {"\u25CF", "\u2716", "\u25A0", "\u25B6"};
    for (int i = 0; i < 4; ++i) {
        buttons_[static_cast<std::size_t>(i)] = new QPushButton(QString::fromUtf8(captions[i]), this);
        buttons_[static_cast<std::size_t>(i)]->setObjectName(QStringLiteral("SSCommand9_%1").arg(i));
        buttons_[static_cast<std::size_t>(i)]->setToolTip(g_.gLabelTxt[tips[i]]);
        layout->addWidget(buttons_[static_cast<std::size_t>(i)]);
    }
    bar_ = new QProgressBar(this);
    bar_->setObjectName(QStringLiteral("ProgressBar1"));
    bar_->setRange(0, 100);
    bar_->setTextVisible(false);
    bar_->setStyleSheet(QStringLiteral("QProgressBar::chunk { background: red; }"));
    bar_->hide();
    layout->addWidget(bar_);
    timer_ = new QTimer(this);
    timer_->setInterval(kTickMs);
    connect(timer_, &QTimer::timeout, this, [this] {
        counter_ = counter_ >= 100 ? 1 : counter_ + 1;
        bar_->setValue(counter_);
    });
    connect(buttons_[0], &QPushButton::clicked, this, &SoundPanel::onRecord);
    connect(buttons_[1], &QPushButton::clicked, this, &SoundPanel::onDelete);
    connect(buttons_[2], &QPushButton::clicked, this, &SoundPanel::onStopAndSave);
    connect(buttons_[3], &QPushButton::clicked, this, &SoundPanel::onPlay);
}

SoundPanel::~SoundPanel() = default;

void SoundPanel::reload(std::int32_t entryId, const QString& klang) {
    entryId_ = entryId;
    klang_ = klang;
    buttons_[0]->setToolTip(g_.gLabelTxt[klang.isEmpty() ? 80 : 81]);
    updateButtons();
}

void SoundPanel::updateButtons() {
    const SoundButtons b = SoundRecorder(*g_.gDB, *device_, g_.gDBPath).buttons(!klang_.isEmpty());
    buttons_[0]->setEnabled(b.record);
    buttons_[1]->setEnabled(b.remove);
    buttons_[2]->setEnabled(b.stopAndSave);
    buttons_[3]->setEnabled(b.play);
}

void SoundPanel::onRecord() {
    try {
        SoundRecorder recorder(*g_.gDB, *device_, g_.gDBPath);
        const SoundFormat format = readSoundFormat(*g_.gDB);
        const RecordStart start = recorder.record(format);
        if (start != RecordStart::Started) {
            refused(start, format);
            return;
        }
        counter_ = 0;
        bar_->setValue(0);
        bar_->show();
        timer_->start();
        if (status_)
            status_(g_.gLabelTxt[EditorLabel::Recording]);
        updateButtons();
    } catch (const std::exception& e) {
        logWindowError(e, kWindow);
    }
}

void SoundPanel::onStopAndSave() {
    timer_->stop();
    bar_->hide();
    if (status_)
        status_(g_.gLabelTxt[EditorLabel::RecordingSaved]);
    try {
        const SoundSave saved = SoundRecorder(*g_.gDB, *device_, g_.gDBPath).stopAndSave(entryId_, &klang_);
        if (saved == SoundSave::Saved && klangSink_)
            klangSink_(klang_);
        if (saved == SoundSave::NotWritten)
            shell::showMessage(g_.gDialogTxt[EditorDialog::RecordingNotSaved] + QLatin1Char('\n') +
                                   mediaFolderOf(g_.gDBPath) +
                                   shell::MediaFileName(g_.gDBPath, entryId_, QStringLiteral(".wav")),
                               shell::MsgButtons::Ok, shell::MsgIcon::Exclamation,
                               g_.gLabelTxt[EditorLabel::Title], this);
    } catch (const std::exception& e) {
        logWindowError(e, kWindow);
    }
    updateButtons();
}

void SoundPanel::refused(RecordStart start, const SoundFormat& format) {
    int text = EditorDialog::NoRecordingDevice;
    QString detail;
    switch (start) {
    case RecordStart::Started:
    case RecordStart::Busy:
        return;
    case RecordStart::NoInput:
        break;
    case RecordStart::FormatRefused:
        text = EditorDialog::RecordingFormatRefused;
        // The format in the configuration's own words.
        detail = QLatin1Char(' ') +
                 g_.gLabelTxt[format.bitsPerSample == 16 ? EditorLabel::Bits16 : EditorLabel::Bits8] +
                 QStringLiteral(", ") +
                 g_.gLabelTxt[format.sampleRate == 44100   ? EditorLabel::Rate44kHz
                              : format.sampleRate == 22050 ? EditorLabel::Rate22kHz
                                                           : EditorLabel::Rate11kHz] +
                 QStringLiteral(", ") +
                 g_.gLabelTxt[format.channels == 2 ? EditorLabel::Stereo : EditorLabel::Mono];
        break;
    case RecordStart::InputFailed:
        text = EditorDialog::RecordingDeviceFailed;
        break;
    }
    shell::showMessage(g_.gDialogTxt[text] + detail, shell::MsgButtons::Ok, shell::MsgIcon::Exclamation,
                       g_.gLabelTxt[EditorLabel::Title], this);
}

void SoundPanel::onDelete() {
    try {
        SoundRecorder(*g_.gDB, *device_, g_.gDBPath).remove(entryId_, klang_);
        klang_.clear();
        if (klangSink_)
            klangSink_(klang_);
        timer_->stop();
        bar_->hide();
    } catch (const std::exception& e) {
        logWindowError(e, kWindow);
    }
    updateButtons();
}

void SoundPanel::onPlay() {
    try {
        if (!klang_.isEmpty() && !SoundRecorder(*g_.gDB, *device_, g_.gDBPath).play(klang_))
            shell::showSoundNotPlayable(g_, klang_, kWindow, this);
    } catch (const std::exception& e) {
        logWindowError(e, kWindow);
    }
}

} // namespace lexo::editor
