#include "OutputKind.h"

#include "PublishError.h"

#include "shell/SharedCodes.h"

#include <QString>

namespace lexo::publish {

OutputKind outputKindOf(std::int16_t outputMode) {
    switch (outputMode) {
    case shell::OutputMode::PrinterOrPreview:
        return OutputKind::PrinterOrPreview;
    case shell::OutputMode::Xml:
        return OutputKind::Xml;
    case shell::OutputMode::Html:
        return OutputKind::Html;
    case shell::OutputMode::DelimitedText:
        return OutputKind::DelimitedText;
    case shell::OutputMode::Rss:
        return OutputKind::Rss;
    default:
        throw PublishError(QStringLiteral("No output mode %1").arg(outputMode));
    }
}

} // namespace lexo::publish
