#pragma once

#include <QString>

#include <vector>

namespace lexo::shell {

class IniFile;

// One item of the recent-file list: its menu number (1..8) and the path as it was opened.
struct RecentFile {
    int number = 0;
    QString path;
};

// The recent-file list at the bottom of the File menu: at most eight collections, each path
// kept in the case it was opened with. Paths that differ only in case are different entries.
class RecentFiles {
public:
    static constexpr int MaxItems = 8;

    // Reads sections "File1".."File8" (key "1".."8"); each number is read on its own, so a
    // hand-edited file with a gap keeps the numbers it has.
    static RecentFiles fromIni(const IniFile& ini);
    // Appends the "[Filen]" / "n=path" sections in menu order.
    void writeTo(IniFile& ini) const;

    // Enters a collection just opened or created: a path already listed stays put; a new
    // one goes to the end while there is room, else to the top, the last item dropping out.
    void add(const QString& path);

    const std::vector<RecentFile>& items() const { return items_; }
    int size() const { return static_cast<int>(items_.size()); }
    bool isEmpty() const { return items_.empty(); }

    // The menu caption of an item: "&n path", with "&" in the path shown as itself.
    static QString caption(const RecentFile& item);

private:
    void renumber();

    std::vector<RecentFile> items_;
};

} // namespace lexo::shell
