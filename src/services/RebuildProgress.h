#pragma once

#include <QtGlobal>

namespace lexo::services {

// What a walk over the collection tells the screen: begin before the first row (total may be
// 0), step before row `done` (counted from 1) of `total`, end when the walk stops on any path.
class RebuildProgress {
public:
    virtual ~RebuildProgress() = default;
    virtual void begin(qint64 total) = 0;
    virtual void step(qint64 done, qint64 total) = 0;
    virtual void end() = 0;
};

// A walk without a screen (tests, benchmarks).
class SilentRebuildProgress final : public RebuildProgress {
public:
    void begin(qint64) override {}
    void step(qint64, qint64) override {}
    void end() override {}
};

// Calls end() when the walk leaves its scope, also by an exception.
class RebuildProgressScope {
public:
    RebuildProgressScope(RebuildProgress& progress, qint64 total) : progress_(progress) {
        progress_.begin(total);
    }
    ~RebuildProgressScope() { progress_.end(); }
    RebuildProgressScope(const RebuildProgressScope&) = delete;
    RebuildProgressScope& operator=(const RebuildProgressScope&) = delete;

private:
    RebuildProgress& progress_;
};

} // namespace lexo::services
