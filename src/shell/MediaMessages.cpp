#include "MediaMessages.h"

#include "LogError.h"
#include "Messages.h"
#include "Shared.h"
#include "ShellError.h"
#include "TextPositions.h"

namespace lexo::shell {

void showSoundNotPlayable(const Shared& g, const QString& name, const QString& source, QWidget* parent) {
    writeErrorLogLine(RuntimeError::FileNotFound, QStringLiteral("Sound not played: ") + name, source);
    showMessage(g.gDialogTxt[DialogTxt::SoundNotPlayable] + QLatin1Char(' ') + name, MsgButtons::Ok,
                MsgIcon::Exclamation, g.gLabelTxt[LabelTxt::ProgramName], parent);
}

} // namespace lexo::shell
