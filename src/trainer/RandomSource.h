#pragma once

#include <QRandomGenerator>

namespace lexo::trainer {

// Uniform numbers in [0, 1) for the draws; tests hand in their own sequence.
class RandomSource {
public:
    virtual ~RandomSource() = default;
    // Called once at the start of each selection and each set of choices.
    virtual void reseed() = 0;
    virtual double next() = 0;
};

// Seeded from the clock at every reseed.
class ClockRandom : public RandomSource {
public:
    void reseed() override;
    double next() override { return generator_.generateDouble(); }

private:
    QRandomGenerator generator_;
};

// An offset from 1 to rowCount from a uniform number: floor(u * rowCount + 1), kept in range.
qint64 drawOffset(RandomSource& random, qint64 rowCount);

} // namespace lexo::trainer
