#include "ServicesHub.h"

#include "AssignmentRemovalWindow.h"
#include "EntryDeletionByDateWindow.h"
#include "EntryDeletionWindow.h"
#include "SearchReplaceWindow.h"
#include "ServicesHubWindow.h"

#include "shell/Shared.h"
#include "shell/window/MainWindow.h"

namespace lexo::services {

namespace {

template <typename W> void present(W* window) {
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->show();
    window->raise();
    window->activateWindow();
}

shell::PropertyKind sharedKind(const shell::Shared& g) {
    return g.gDeleteEigenschaftMode ? shell::PropertyKind::Attributes : shell::PropertyKind::SubjectAreas;
}

} // namespace

ServicesHub::ServicesHub(shell::Shared& g, QWidget* frame, std::function<void(const QString&)> openOther)
    : QObject(frame), session_(g, frame), openOther_(std::move(openOther)) {}

ServicesHubWindow* ServicesHub::hubWindow() const {
    return hub_;
}
SearchReplaceWindow* ServicesHub::replaceWindow() const {
    return replace_;
}
AssignmentRemovalWindow* ServicesHub::removalWindow() const {
    return removal_;
}
EntryDeletionWindow* ServicesHub::deletionWindow() const {
    return deletion_;
}
EntryDeletionByDateWindow* ServicesHub::byDateWindow() const {
    return byDate_;
}

bool ServicesHub::show(const QString& formName) {
    QWidget* frame = session_.frame();
    shell::Shared& g = session_.shared();
    if (formName == QLatin1String("frmServices")) {
        if (!hub_)
            hub_ = new ServicesHubWindow(
                session_, [this](const QString& name) { open(name); }, frame);
        present(hub_.data());
    } else if (formName == QLatin1String("frmReplace")) {
        if (!replace_)
            replace_ = new SearchReplaceWindow(session_, frame);
        present(replace_.data());
    } else if (formName == QLatin1String("frmDeleteEigenschaftSach")) {
        if (!removal_)
            removal_ = new AssignmentRemovalWindow(session_, sharedKind(g), frame);
        removal_->setKind(sharedKind(g));
        present(removal_.data());
    } else if (formName == QLatin1String("frmDeleteEintragEigenschaftSach")) {
        if (!deletion_)
            deletion_ = new EntryDeletionWindow(session_, sharedKind(g), frame);
        deletion_->setKind(sharedKind(g));
        present(deletion_.data());
    } else if (formName == QLatin1String("frmDeleteEntries")) {
        if (!byDate_)
            byDate_ = new EntryDeletionByDateWindow(session_, frame);
        present(byDate_.data());
    } else {
        return false;
    }
    return true;
}

void ServicesHub::open(const QString& formName) {
    if (!show(formName) && openOther_)
        openOther_(formName);
}

void registerServicesHubCommands(shell::window::MainWindow& mainWindow) {
    shell::window::MainWindow* frame = &mainWindow;
    auto* hub = new ServicesHub(shell::shared(), frame,
                                [frame](const QString& name) { frame->registry().call(name); });
    for (const char* name : {"frmServices", "frmReplace", "frmDeleteEigenschaftSach",
                             "frmDeleteEintragEigenschaftSach", "frmDeleteEntries"}) {
        const QString form = QString::fromLatin1(name);
        mainWindow.registry().add(form, [hub, form] { hub->show(form); });
    }
}

} // namespace lexo::services
