#pragma once

#include "trainer/RandomSource.h"
#include "trainer/TrainingRow.h"

#include "jet/Database.h"
#include "shell/Shared.h"

#include <QRandomGenerator>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "trainer/TrainerHost.h"

#include <QStringList>

namespace lexo::trainer::fixture {

// The same numbers after every reseed, so that a draw can be repeated.
class SeededRandom : public RandomSource {
public:
    explicit SeededRandom(quint32 seed) : seed_(seed), generator_(seed) {}
    void reseed() override { generator_.seed(seed_); }
    double next() override { return generator_.generateDouble(); }

private:
    quint32 seed_;
    QRandomGenerator generator_;
};

// Rows with the terms t0, t1, ... and the meanings m0, m1, ...; ids from 1.
TrainingRows termRows(int count);

// A new collection in a temporary folder, with helpers for the rows the trainer reads.
// The other windows as the trainer meets them: no filter, and the hints it would show kept.
class QuietHost : public TrainerHost {
public:
    filter::FilterState filterState() override { return {}; }
    void showFilterDialog() override { ++filterDialogs; }
    void showStatusHint(std::int16_t, const QString& text) override { hints << text; }
    int filterDialogs = 0;
    QStringList hints;
};

class TrainerCollection : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // The collection, also after a test handed it to the shared state.
    jet::Database& db() { return db_ ? *db_ : *shell::shared().gDB; }
    qint64 addEntry(const QString& term);
    qint64 addMeaning(qint64 entry, const QString& meaning);
    void addExample(qint64 meaning, const QVariant& example, const QVariant& translation);
    qint64 addAttribute(const QString& name);
    void assignAttribute(qint64 meaning, qint64 attribute);
    // One history row; Null where a value is invalid.
    void addHistory(const QString& begriff, const QString& wortbedeutung, const QVariant& richtig,
                    const QVariant& zuletzt = {});
    // Richtig and ZuletztRichtig of a pair; nullopt when it has no row.
    std::optional<std::pair<QVariant, QVariant>> historyOf(const QString& begriff,
                                                           const QString& wortbedeutung);
    int historyRows();

    QTemporaryDir dir_;
    std::unique_ptr<jet::Database> db_;
};

} // namespace lexo::trainer::fixture
