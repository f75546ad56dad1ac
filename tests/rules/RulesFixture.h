#pragma once

#include "rules/RuleData.h"

#include "jet/Database.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>
#include <ostream>

inline void PrintTo(const QString& text, std::ostream* os) {
    *os << '"' << text.toStdString() << '"';
}

// A new collection file with helpers to add entries, attributes, subject areas and rules.
class RulesFixture : public ::testing::Test {
protected:
    void SetUp() override;

    lexo::jet::Database& db() { return *dbp_; }

    std::int32_t addEntry(const QString& term, std::int32_t parent = 0, const QString& remark = {});
    std::int32_t addAttribute(const QString& name);
    std::int32_t addSubject(const QString& name);
    // A rule with one variant per element; returns the rule id.
    std::int32_t addRule(const QString& name, lexo::rules::SaveMode mode,
                         const std::vector<lexo::rules::RuleVariant>& variants);
    // The variant ids of the rule in ascending order.
    std::vector<std::int32_t> variantIds(std::int32_t ruleId);
    void giveAttribute(std::int32_t variantId, std::int32_t attributeId, const QVariant& value);
    void giveSubject(std::int32_t variantId, std::int32_t subjectId);
    qint64 count(const QString& jetSql, const lexo::jet::Params& params = {});
    QVariant field(const QString& jetSql, const lexo::jet::Params& params = {});

    QTemporaryDir dir_;
    QString path_;
    std::unique_ptr<lexo::jet::Database> db_;
    lexo::jet::Database* dbp_ = nullptr;
};

// A variant that only puts texts in front and behind.
lexo::rules::RuleVariant frontBack(const QString& front, const QString& back,
                                   std::optional<qint64> priority = {});
