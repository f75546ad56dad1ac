#include "shell/Shared.h"
#include "shell/window/CommandContext.h"
#include "shell/window/CommandRegistry.h"
#include "shell/window/CommandTable.h"
#include "shell/window/MenuTable.h"

#include <gtest/gtest.h>

using namespace lexo::shell;
using namespace lexo::shell::window;

namespace {

// Records every effect of a command as one line.
class RecordingContext : public CommandContext {
public:
    QStringList calls;
    bool filterAnswer = true;
    bool childAdmitted = true;

    bool invoke(const QString& target) override {
        calls << QStringLiteral("invoke ") + target;
        return true;
    }
    void runItem(const QString& item) override {
        calls << QStringLiteral("item ") + item;
        if (const Command* c = findCommand(item))
            c->run(*this, shared());
    }
    void signal(HiddenButton button, MouseCode code) override {
        calls << QStringLiteral("signal %1 %2")
                     .arg(QString::fromLatin1(hiddenButtonName(button)))
                     .arg(int(code));
    }
    bool filterQuestion() override {
        calls << QStringLiteral("filter?");
        return filterAnswer;
    }
    void resetHint() override { calls << QStringLiteral("resetHint"); }
    void repaintActiveChild() override { calls << QStringLiteral("repaint"); }
    bool registerChildWindow() override {
        calls << QStringLiteral("register");
        return childAdmitted;
    }
    void showDataMenus() override { calls << QStringLiteral("showDataMenus"); }
    void showWordInstance() override { calls << QStringLiteral("showWordInstance"); }
};

struct Wiring {
    const char* item;
    QStringList calls;
    std::function<bool(const Shared&)> modeSet;
};

TEST(CommandWiring, EachItemReachesItsHandlerWithItsModes) {
    const auto always = [](const Shared&) { return true; };
    const std::vector<Wiring> cases = {
        {"mnuOpen", {"invoke OpenLocalDB"}, always},
        {"mnuClose", {"invoke CloseCommand"}, always},
        {"mnuExportURL", {"invoke frmExport"}, always},
        {"mnuImportExcel97", {"invoke mnuImportExcel97"}, always},
        {"mnuCopyRSSwithFiles", {"invoke CopyEntryAsRSS"}, [](const Shared& g) { return g.gRSSWithFiles; }},
        {"mnuEditEntry",
         {"item SSCommand2(9)", "signal Command8 513"},
         [](const Shared& g) { return g.gActionCode == BrowserActionCode::Edit; }},
        {"mnuNewEntry",
         {"item SSCommand2(2)", "signal Command3 516"},
         [](const Shared& g) { return g.gEntryEditMode == EntryEditMode::NewMainEntry && g.gEbene == 1; }},
        {"mnuRelinkEntry",
         {"item SSCommand2(11)", "signal Command8 517"},
         [](const Shared& g) { return g.gActionCode == BrowserActionCode::Delete; }},
        {"mnuPrintSingleEntry", {"signal Command8 514"}, always},
        {"mnuChangeHistory", {"invoke frmHistory"}, [](const Shared& g) { return g.gHistoryMode == 2.0f; }},
        {"mnuCopyRules", {"invoke frmEditDeleteRules"}, [](const Shared& g) { return g.gRulesMode == 3; }},
        {"mnuPrintToXML",
         {"invoke frmPrint"},
         [](const Shared& g) { return g.gOutputMode == OutputMode::Xml && !g.gEinzelBegriff; }},
        {"mnuViewEntryCrosslinks", {"invoke frmTreeView"}, [](const Shared& g) { return g.gViewNo == 2; }},
        {"mnuViewEntriesWithoutMeanings",
         {"register", "invoke frmView", "showDataMenus"},
         [](const Shared& g) { return g.gViewNo == ViewNumber::EntriesWithoutMeanings; }},
        {"mnuStatistic", {"resetHint", "invoke frmStatist", "repaint", "signal Command3 517"}, always},
        {"mnuGoto", {"filter?", "invoke frmSearch"}, [](const Shared& g) { return !g.gSearchFull; }},
        {"mnuPopUpAdd", {"signal Command2 516"}, always},
        {"mnuPopUpAddFirstLevelEntry", {"signal Command2 517"}, always},
        {"mnuPopUpRelink", {"signal Command8 517"}, always},
        {"SSCommand2(1)", {"invoke frmNewKateg"}, [](const Shared& g) { return !g.gFrmNewKategMode; }},
        {"SSCommand2(13)", {"item mnuPrintToXML", "invoke frmPrint"}, always},
        {"SSCommand1", {"showWordInstance"}, always},
        {"mnuAbout", {"invoke frmAbout"}, always},
        {"mnuEnvironment", {"invoke frmEnvironment"}, always},
    };
    for (const Wiring& w : cases) {
        RecordingContext ctx;
        const Command* c = findCommand(QString::fromLatin1(w.item));
        ASSERT_NE(c, nullptr) << w.item;
        c->run(ctx, shared());
        EXPECT_EQ(ctx.calls, w.calls) << w.item;
        EXPECT_TRUE(w.modeSet(shared())) << w.item;
    }
}

TEST(CommandWiring, FilterAnsweredNoOpensNoSearchAndRefusedViewIsNotShown) {
    RecordingContext ctx;
    ctx.filterAnswer = false;
    findCommand(QStringLiteral("mnuSearchEntry"))->run(ctx, shared());
    EXPECT_EQ(ctx.calls, QStringList{QStringLiteral("filter?")});

    RecordingContext refused;
    refused.childAdmitted = false;
    shared().gViewNo = 0;
    findCommand(QStringLiteral("mnuViewGeneral"))->run(refused, shared());
    EXPECT_EQ(refused.calls, QStringList{QStringLiteral("register")});
    EXPECT_EQ(shared().gViewNo, 0);
}

TEST(CommandWiring, EveryVisibleLeafItemHasACommandAndEveryCommandAnItem) {
    for (const MenuItemDef& d : mainMenuItems()) {
        const bool leaf =
            !(d.state & Separator) && d.parent &&
            std::none_of(mainMenuItems().begin(), mainMenuItems().end(),
                         [&](const MenuItemDef& o) { return o.parent && qstrcmp(o.parent, d.name) == 0; });
        const bool neverShown =
            qstrcmp(d.parent, "mnuServicePrograms") == 0 || qstrcmp(d.name, "mnuHelpContent") == 0 ||
            qstrcmp(d.name, "mnuViewReport") == 0 || qstrcmp(d.name, "mnuPrintEntry") == 0;
        if (leaf && !neverShown) {
            EXPECT_NE(findCommand(QString::fromLatin1(d.name)), nullptr) << d.name;
        }
    }
    for (const Command& c : mainCommands()) {
        const bool toolbar = c.item.startsWith(QLatin1String("SSCommand"));
        EXPECT_TRUE(toolbar || findMenuItem(c.item.toLatin1().constData())) << c.item.toStdString();
    }
}

TEST(CommandWiring, UnregisteredTargetsLeaveTheirCommandsUnavailable) {
    CommandRegistry registry;
    EXPECT_FALSE(registry.isAvailable(QStringLiteral("mnuSearchEntry")));
    EXPECT_FALSE(registry.isAvailable(QStringLiteral("mnuPopUpEdit")));
    bool ran = false;
    registry.add(QStringLiteral("frmSearch"), [&] { ran = true; });
    EXPECT_TRUE(registry.isAvailable(QStringLiteral("mnuSearchEntry")));
    EXPECT_TRUE(registry.isAvailable(toolbarItem(4)));
    EXPECT_TRUE(registry.call(QStringLiteral("frmSearch")));
    EXPECT_TRUE(ran);
    EXPECT_FALSE(registry.isAvailable(QStringLiteral("mnuServicePrograms")));
}

} // namespace
