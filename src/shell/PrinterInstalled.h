#pragma once

#include <QString>

namespace lexo::shell {

// The default printer as the old profile entry read: "name,driver" (it always holds a comma),
// or an empty text when no default printer is set up.
QString defaultPrinterEntry();

// The default-printer entry, with the no-printer warning (DialogTxt 52) when none is set up.
// Callers print only when the text contains a comma.
QString PrinterInstalled();

} // namespace lexo::shell
