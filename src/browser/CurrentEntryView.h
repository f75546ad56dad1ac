#pragma once

#include <QTextBrowser>

namespace lexo::browser {

// The current entry's page. The page holds collection text as markup, so it is shown with no
// scripts and no network: only regular files inside the allowed folders are loaded, opened
// there with no link followed; anything else loads as empty.
class CurrentEntryView : public QTextBrowser {
public:
    explicit CurrentEntryView(QWidget* parent = nullptr);

    // The companion folder (the page, pictures) and the program folder (style sheet, images).
    void setAllowedFolders(const QStringList& folders) { folders_ = folders; }
    QVariant loadResource(int type, const QUrl& name) override;

    // Whether a resource address may be read: a local file inside an allowed folder.
    bool allows(const QUrl& name) const;

private:
    QUrl resolved(const QUrl& name) const;
    QStringList folders_;
};

} // namespace lexo::browser
