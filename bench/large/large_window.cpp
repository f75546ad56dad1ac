// The word browser's window around its list: a letter click and typing into the skip box as
// the user does them, each beside the list's own code for the same step (the session alone).
#include "large_bench.h"
#include "large_collection.h"

#include "browser/WordBrowserHost.h"
#include "browser/WordBrowserSession.h"
#include "browser/WordBrowserWindow.h"
#include "shell/Shared.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <benchmark/benchmark.h>

#include <memory>

using namespace lexo;

namespace {

// The browser's host with nothing behind it: the frame's menus and other windows are not what
// is measured.
class QuietHost : public browser::WordBrowserHost {
public:
    filter::FilterState filterState() override {
        filter::FilterState s;
        s.pageSize = QStringLiteral("50");
        return s;
    }
    bool isFilterActive() override { return false; }
    void resetFilter() override {}
    void showFilterDialog() override {}
    void showFilterIndicator() override {}
    void runEntryEditor() override {}
    void showSingleEntryReport() override {}
    void showQuickEntry() override {}
    void showRelink() override {}
    void showFullPicture() override {}
    void playSound(const QByteArray&, const QString&) override {}
    void showSelectedWordLookup() override {}
    void showEntryPopup(const QPoint&) override {}
    void closeOtherWindows(QWidget&) override {}
    void setEntryCommands(browser::EntryCommands, bool) override {}
    void showWordListToolbar() override {}
    void setStatusText(const QString&) override {}
};

QuietHost host;
std::unique_ptr<browser::WordBrowserWindow> window;
std::unique_ptr<browser::WordBrowserSession> list;

void openWindow(LargeFile& f) {
    window.reset();
    f.shared.gAllLetters = true;
    f.shared.gFilterBuchstabe1.clear();
    window = std::make_unique<browser::WordBrowserWindow>(f.shared, host);
    window->resize(1000, 700);
    window->show();
    window->load();
    list = std::make_unique<browser::WordBrowserSession>(f.shared);
}

// The letter button for M; the generated collection has no letter rows, so it gets its caption
// here as a collection with an alphabet would have it.
QPushButton* letterM() {
    auto* b = window->findChild<QPushButton*>(QStringLiteral("Command1_16"));
    if (!b)
        qFatal("no letter button");
    b->setText(QStringLiteral("M"));
    return b;
}

browser::ListRequest pageRequest() {
    browser::ListRequest r;
    r.filter.pageSize = QStringLiteral("50");
    return r;
}

const bool letterWindow = addLargePath({
    "LetterClickMWindow",
    [](LargeFile&) {
        letterM()->click();
        window->findChild<QPushButton*>(QStringLiteral("Command1_17"))->click();
    },
    // The list's own code for the same two letters.
    [](LargeFile& f) {
        for (const char* letter : {"M", "N"}) {
            f.shared.gAllLetters = false;
            f.shared.gFilterBuchstabe1 = QString::fromLatin1(letter);
            f.shared.gFilterBuchstabe2 = f.shared.gFilterBuchstabe3 = f.shared.gFilterBuchstabe4 =
                f.shared.gFilterBuchstabe5 = f.shared.gFilterBuchstabe6 = QStringLiteral(" ");
            benchmark::DoNotOptimize(list->formInit(pageRequest()));
        }
    },
    [](LargeFile& f) {
        openWindow(f);
        window->findChild<QPushButton*>(QStringLiteral("Command1_17"))->setText(QStringLiteral("N"));
    },
});

// Four letters typed into the skip box, each one a new list from the typed text on.
const bool skipWindow = addLargePath({
    "SkipBoxTypedWindow",
    [](LargeFile&) {
        auto* box = window->findChild<QLineEdit*>(QStringLiteral("Text3"));
        box->clear();
        QTest::keyClicks(box, QStringLiteral("kalo"));
    },
    [](LargeFile& f) {
        f.shared.gAllLetters = true;
        f.shared.gFilterBuchstabe1.clear();
        for (const QString& typed :
             {QStringLiteral("k"), QStringLiteral("ka"), QStringLiteral("kal"), QStringLiteral("kalo")}) {
            browser::ListRequest r = pageRequest();
            r.skipText = typed;
            benchmark::DoNotOptimize(list->formInit(r));
        }
    },
    openWindow,
});

} // namespace
