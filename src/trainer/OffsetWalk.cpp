#include "OffsetWalk.h"

namespace lexo::trainer {

OffsetWalk::OffsetWalk(RandomSource& random, qint64 rowCount)
    // A generous bound on draws, so that a random source that never hits the free offsets
    // cannot hang the window.
    : random_(random), rowCount_(rowCount), drawsLeft_(1000 + 200 * rowCount) {}

bool OffsetWalk::exhausted() const {
    return rowCount_ <= 1 || taken_.size() >= rowCount_ - 1 || drawsLeft_ <= 0;
}

std::optional<qint64> OffsetWalk::step() {
    while (!exhausted()) {
        --drawsLeft_;
        const qint64 r = drawOffset(random_, rowCount_);
        lastOffset_ = r;
        if (taken_.contains(r) || r + position_ >= rowCount_) {
            position_ = 0;
            continue;
        }
        taken_.insert(r);
        position_ += r;
        return position_;
    }
    return std::nullopt;
}

} // namespace lexo::trainer
