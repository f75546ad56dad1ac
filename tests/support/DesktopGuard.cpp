#include "DesktopGuard.h"

#include <QDesktopServices>

namespace lexo::testsupport {

namespace {

// The schemes the program hands to the desktop: local files (help pages, attachments), web
// and mail links.
const char* const kSchemes[] = {"file", "http", "https", "ftp", "mailto"};

DesktopGuard* gGuard = nullptr;

} // namespace

DesktopGuard::DesktopGuard() {
    gGuard = this;
    take("open");
}

DesktopGuard::~DesktopGuard() {
    for (const char* scheme : kSchemes)
        QDesktopServices::unsetUrlHandler(QString::fromLatin1(scheme));
    gGuard = nullptr;
}

DesktopGuard* DesktopGuard::instance() {
    return gGuard;
}

void DesktopGuard::setRefusing(bool refusing) {
    // Qt hands back whether it could call the handler; a name that takes no address fails that
    // call, and openUrl returns false without opening anything.
    take(refusing ? "refuse" : "open");
}

void DesktopGuard::open(const QUrl& url) {
    opened_ << url;
}

void DesktopGuard::take(const char* method) {
    for (const char* scheme : kSchemes)
        QDesktopServices::setUrlHandler(QString::fromLatin1(scheme), this, method);
}

} // namespace lexo::testsupport
