#include "RandomSource.h"

#include <QDateTime>

#include <algorithm>
#include <cmath>

namespace lexo::trainer {

void ClockRandom::reseed() {
    generator_.seed(static_cast<quint32>(QDateTime::currentMSecsSinceEpoch() & 0xffffffffu));
}

qint64 drawOffset(RandomSource& random, qint64 rowCount) {
    const auto r = static_cast<qint64>(std::floor(random.next() * static_cast<double>(rowCount) + 1.0));
    return std::clamp<qint64>(r, 1, std::max<qint64>(rowCount, 1));
}

} // namespace lexo::trainer
