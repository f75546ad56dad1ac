#pragma once

#include "SoundRecorder.h"

#include <QGroupBox>

#include <array>
#include <memory>

class QProgressBar;
class QPushButton;
class QTimer;

namespace lexo::shell {
struct Shared;
}

namespace lexo::editor {

// The sound frame of the entry tab: record, delete, stop and save, play.
class SoundPanel : public QGroupBox {
    Q_OBJECT
public:
    SoundPanel(shell::Shared& g, std::unique_ptr<SoundDevice> device, QWidget* parent = nullptr);
    ~SoundPanel() override;

    // The buttons for the shown entry and its stored sound name.
    void reload(std::int32_t entryId, const QString& klang);
    void setStatusSink(std::function<void(const QString&)> sink) { status_ = std::move(sink); }
    // Told the new sound name after a save or a delete, so the entry record follows.
    void setKlangSink(std::function<void(const QString&)> sink) { klangSink_ = std::move(sink); }

private:
    void onRecord();
    // Says why a recording did not start.
    void refused(RecordStart start, const SoundFormat& format);
    void onDelete();
    void onStopAndSave();
    void onPlay();
    void updateButtons();

    shell::Shared& g_;
    std::unique_ptr<SoundDevice> device_;
    std::function<void(const QString&)> status_;
    std::function<void(const QString&)> klangSink_;
    std::int32_t entryId_ = 0;
    QString klang_;
    int counter_ = 0;
    std::array<QPushButton*, 4> buttons_{};
    QProgressBar* bar_ = nullptr;
    QTimer* timer_ = nullptr;
};

} // namespace lexo::editor
