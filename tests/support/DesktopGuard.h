#pragma once

// Tests never start the desktop's programs: while the guard lives, every address the program
// hands to the desktop (QDesktopServices::openUrl) in a scheme it opens comes here instead and
// is kept, whatever platform plugin the test program runs on. SharedStateMain.cpp keeps one for
// the life of each test program.
#include <QList>
#include <QObject>
#include <QUrl>

namespace lexo::testsupport {

class DesktopGuard : public QObject {
    Q_OBJECT
public:
    DesktopGuard();
    ~DesktopGuard() override;
    DesktopGuard(const DesktopGuard&) = delete;
    DesktopGuard& operator=(const DesktopGuard&) = delete;

    // The guard of the program, nullptr when there is none.
    static DesktopGuard* instance();

    // The addresses handed to the desktop, in order.
    const QList<QUrl>& opened() const { return opened_; }
    void clear() { opened_.clear(); }

    // While refusing, the desktop takes no address: openUrl returns false, as it does where no
    // program is there to open it.
    void setRefusing(bool refusing);

public slots:
    void open(const QUrl& url);

private:
    void take(const char* method);

    QList<QUrl> opened_;
};

} // namespace lexo::testsupport
