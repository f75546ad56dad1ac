#pragma once

#include "FlatTable.h"

#include <QtGlobal>

namespace lexo::database {

// What a flat-table build tells the screen. A window adapts it to the progress window: begin
// shows it with the table's activity text, step sets the bar to done / total x 100 and yields
// to the event loop, end unloads it.
class FlatProgressSink {
public:
    virtual ~FlatProgressSink() = default;
    virtual void begin(FlatTable table, qint64 total) = 0;
    // Called before row `done` (counted from 1) of `total` is refreshed.
    virtual void step(qint64 done, qint64 total) = 0;
    virtual void end() = 0;
    // True stops the build; everything it wrote is rolled back and the stamp stays.
    virtual bool cancelled() const { return false; }
};

// A build without a screen (tests, benchmarks, batch callers).
class SilentFlatProgress final : public FlatProgressSink {
public:
    void begin(FlatTable, qint64) override {}
    void step(qint64, qint64) override {}
    void end() override {}
};

// The bar's value: done / total x 100 in double precision, kept as a single-precision value.
inline float flatProgressPercent(qint64 done, qint64 total) {
    return total <= 0 ? 0.0f
                      : static_cast<float>(static_cast<double>(done) / static_cast<double>(total) * 100.0);
}

} // namespace lexo::database
