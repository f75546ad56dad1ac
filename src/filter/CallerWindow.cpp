#include "filter/CallerWindow.h"

#include <array>
#include <utility>

namespace lexo::filter {

namespace {

constexpr std::array<std::pair<CallerWindow, const char*>, 7> kNames{{
    {CallerWindow::Filter, "frmFilter"},
    {CallerWindow::Statist, "frmStatist"},
    {CallerWindow::StandardReports, "frmStandardReports"},
    {CallerWindow::Woerter, "frmWoerter"},
    {CallerWindow::Eintrag, "frmEintrag"},
    {CallerWindow::WordTrainer, "frmWordTrainer"},
    {CallerWindow::Print, "frmPrint"},
}};

} // namespace

QString windowName(CallerWindow window) {
    for (const auto& [w, name] : kNames)
        if (w == window)
            return QString::fromLatin1(name);
    return {};
}

CallerWindow callerFromWindowName(const QString& name) {
    for (const auto& [w, n] : kNames)
        if (name.compare(QLatin1String(n), Qt::CaseInsensitive) == 0)
            return w;
    return CallerWindow::Other;
}

} // namespace lexo::filter
