#pragma once

// Numbered interface texts, so that a test can tell which text a window shows.
#include "shell/DialogTextList.h"
#include "shell/TextList.h"

#include <QStringList>

#include <cstdint>
#include <vector>

namespace lexo::testsupport {

// "L0", "L1", ...
inline shell::TextList numberedLabels(int count = 800) {
    QStringList labels;
    for (int i = 0; i < count; ++i)
        labels << QStringLiteral("L%1").arg(i);
    return shell::TextList(labels);
}

// "D0", "D1", ...
inline shell::DialogTextList numberedDialogTexts(int count = 800) {
    std::vector<shell::DialogTxtItem> dialogs;
    for (int i = 0; i < count; ++i)
        dialogs.push_back({static_cast<std::int16_t>(i), QStringLiteral("D%1").arg(i)});
    return shell::DialogTextList(dialogs);
}

} // namespace lexo::testsupport
