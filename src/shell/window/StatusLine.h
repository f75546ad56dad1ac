#pragma once

#include <QString>

#include <cstdint>

namespace lexo::shell {
struct Shared;
}

namespace lexo::shell::window {

class ShellUi;

enum class StatusSuffix { None, Append };

// The status line of the frame: repeated texts and repeated hint keys change nothing, so that
// mouse-move events do not repaint it each time.
class StatusLine {
public:
    StatusLine(Shared& shared, ShellUi& ui) : g_(shared), ui_(ui) {}

    // SetStatusText: an empty text shows the default text, Append adds the suffix text.
    void setStatusText(const QString& text, StatusSuffix suffix = StatusSuffix::None);
    // ShowStatusHint: the text once per key.
    void showStatusHint(std::int16_t hintKey, const QString& text);
    // The hint reset of the frame's hint-free areas.
    void resetHint();

private:
    Shared& g_;
    ShellUi& ui_;
};

} // namespace lexo::shell::window
