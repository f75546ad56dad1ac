#pragma once

#include <QTextBrowser>

namespace lexo::browser {

// The current entry's page. The page holds collection text as markup, so it is shown with no
// scripts and no network: only files inside the companion folder are loaded.
class CurrentEntryView : public QTextBrowser {
public:
    explicit CurrentEntryView(QWidget* parent = nullptr);

    // The companion folder (the page, pictures) and the program folder (style sheet, images).
    void setAllowedFolders(const QStringList& folders) { folders_ = folders; }
    QVariant loadResource(int type, const QUrl& name) override;

    // Whether a resource address may be read: a local file inside an allowed folder.
    bool allows(const QUrl& name) const;

private:
    QStringList folders_;
};

} // namespace lexo::browser
