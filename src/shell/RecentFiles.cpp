#include "RecentFiles.h"

#include "IniFile.h"

#include <algorithm>

namespace lexo::shell {

RecentFiles RecentFiles::fromIni(const IniFile& ini) {
    RecentFiles list;
    for (int n = 1; n <= MaxItems; ++n) {
        const QString number = QString::number(n);
        const QString path = ini.value(QStringLiteral("File") + number, number);
        // The old test: any value that compares greater than a single blank.
        if (path > QStringLiteral(" "))
            list.items_.push_back({n, path});
    }
    return list;
}

void RecentFiles::writeTo(IniFile& ini) const {
    for (const RecentFile& item : items_) {
        const QString number = QString::number(item.number);
        ini.appendSection(QStringLiteral("File") + number);
        ini.appendKey(number, item.path);
    }
}

void RecentFiles::add(const QString& path) {
    const auto same = [&](const RecentFile& item) { return item.path == path; };
    // A listed path stays where it is; the comparison keeps case, as the menu always did.
    if (std::any_of(items_.begin(), items_.end(), same))
        return;
    if (size() < MaxItems) {
        items_.push_back({0, path});
    } else {
        items_.pop_back();
        items_.insert(items_.begin(), {0, path});
    }
    renumber();
}

void RecentFiles::renumber() {
    int n = 1;
    for (RecentFile& item : items_)
        item.number = n++;
}

QString RecentFiles::caption(const RecentFile& item) {
    QString shown = item.path;
    shown.replace(QLatin1Char('&'), QLatin1String("&&"));
    return QLatin1Char('&') + QString::number(item.number) + QLatin1Char(' ') + shown;
}

} // namespace lexo::shell
