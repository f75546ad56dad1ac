#pragma once

#include "RandomSource.h"

#include <QSet>

#include <optional>

namespace lexo::trainer {

// The random walk over the source rows that the selection and the choices share: an offset r
// (1 to the row count) moves r rows forward from the current row; an offset already taken, or
// one that would pass the last row, sends the walk back to the first row for a new draw. Every
// move goes at least one row forward, so the first row is never reached. Unlike an unbounded
// draw, the walk ends once every offset has been taken.
class OffsetWalk {
public:
    OffsetWalk(RandomSource& random, qint64 rowCount);

    // The position reached by the next accepted offset; nullopt when no offset is left.
    std::optional<qint64> step();
    // Back to the first row before the next draw (a rejected row).
    void restart() { position_ = 0; }
    qint64 lastOffset() const { return lastOffset_; }

private:
    bool exhausted() const;

    RandomSource& random_;
    qint64 rowCount_;
    qint64 position_ = 0;
    qint64 lastOffset_ = 0;
    qint64 drawsLeft_;
    QSet<qint64> taken_;
};

} // namespace lexo::trainer
