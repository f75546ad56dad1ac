#include "PrinterInstalled.h"

#include "LogError.h"
#include "Messages.h"
#include "Shared.h"
#include "TextPositions.h"

#include <QPrinterInfo>

namespace lexo::shell {

QString defaultPrinterEntry() {
    const QPrinterInfo printer = QPrinterInfo::defaultPrinter();
    if (printer.isNull() || printer.printerName().isEmpty())
        return {};
    QString driver = printer.makeAndModel();
    driver.remove(QLatin1Char(','));
    return (printer.printerName() + QLatin1Char(',') + driver).trimmed();
}

QString PrinterInstalled() {
    try {
        const QString entry = defaultPrinterEntry();
        if (!entry.contains(QLatin1Char(','))) {
            const Shared& g = shared();
            showMessage(g.gDialogTxt.text(DialogTxt::NoPrinter), MsgButtons::Ok, MsgIcon::Exclamation,
                        g.gLabelTxt.at(LabelTxt::ProgramName));
        }
        return entry;
    } catch (const std::exception& e) {
        LogError(e, QLatin1String(SharedModuleSource));
        return {};
    }
}

} // namespace lexo::shell
