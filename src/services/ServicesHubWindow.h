#pragma once

#include <QDialog>

#include <functional>
#include <vector>

class QButtonGroup;
class QPushButton;
class QRadioButton;

namespace lexo::services {

class ServicesHubSession;

// The services of the overview, in the order of its choices.
enum class HubService {
    CrossReferences,
    Doubles,
    SearchText,
    ReportTablesFull,
    ReportTablesChanges,
    SortKeys,
    RemoveAttributes,
    RemoveSubjects,
    DeleteByAttribute,
    DeleteBySubject,
    DeleteByDate,
    SearchReplace,
};

inline constexpr int kHubServiceCount = 12;

// frmServices: one choice per maintenance service and a start button that runs it or opens its
// window; it stays open so that services can follow one another. openWindow shows a window by
// its form name, as the registry of the frame knows it.
class ServicesHubWindow : public QDialog {
    Q_OBJECT
public:
    using WindowOpener = std::function<void(const QString& formName)>;

    ServicesHubWindow(ServicesHubSession& session, WindowOpener openWindow, QWidget* parent = nullptr);

    QRadioButton* option(HubService service) const { return options_.at(static_cast<size_t>(service)); }
    QPushButton* startButton() const { return start_; }

private:
    void start();
    void run(HubService service);
    void buildReportTables(HubService service);
    void help();

    ServicesHubSession& session_;
    WindowOpener openWindow_;
    std::vector<QRadioButton*> options_;
    QButtonGroup* group_;
    QPushButton* start_;
    QPushButton* close_;
    QPushButton* help_;
};

} // namespace lexo::services
