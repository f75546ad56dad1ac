#pragma once

#include <QPointer>
#include <QString>
#include <QWidget>

namespace lexo::shell {
struct Shared;
}

namespace lexo::services {

// What the services overview and its tools share for one run of the program: the shared state,
// the frame the progress and tool windows belong to, and whether a service is running. A walk
// lets the event loop run, so without the flag a second service could start inside the first.
class ServicesHubSession {
public:
    ServicesHubSession(shell::Shared& g, QWidget* frame) : g_(g), frame_(frame) {}

    shell::Shared& shared() const { return g_; }
    QWidget* frame() const { return frame_; }
    bool busy() const { return busy_; }

    // SetStatusText with an empty text on the frame, when the frame has a status line.
    void resetStatus() const;

private:
    friend class ServiceRun;
    shell::Shared& g_;
    QPointer<QWidget> frame_;
    bool busy_ = false;
};

// Marks a service as running for its scope; started() is false when another one already runs,
// and then the caller does nothing.
class ServiceRun {
public:
    explicit ServiceRun(ServicesHubSession& session) : session_(session), started_(!session.busy_) {
        if (started_)
            session_.busy_ = true;
    }
    ~ServiceRun() {
        if (started_)
            session_.busy_ = false;
    }
    ServiceRun(const ServiceRun&) = delete;
    ServiceRun& operator=(const ServiceRun&) = delete;
    bool started() const { return started_; }

private:
    ServicesHubSession& session_;
    bool started_;
};

} // namespace lexo::services
