#include "services/CrossReferenceTermIndex.h"
#include "services/CrossReferenceTexts.h"

#include <gtest/gtest.h>

#include <random>

using namespace lexo::services;

namespace {

SearchRow rowOf(std::initializer_list<const char*> texts) {
    SearchRow row;
    int slot = 0;
    for (const char* t : texts) {
        row.present[slot] = t != nullptr;
        row.text[slot] = QString::fromUtf8(t ? t : "");
        row.folded[slot] = row.text[slot].toCaseFolded();
        ++slot;
    }
    return row;
}

// The index finds exactly what a search of each text for each term finds, overlapping and
// nested terms included.
TEST(CrossReferenceIndexTest, AgreesWithASearchOfEveryText) {
    std::vector<SearchRow> rows{rowOf({"ushers", "his hers", nullptr}), rowOf({"aaaa", "", "shehe"}),
                                rowOf({"Straße", "ÄRGER", "ärger"})};
    std::mt19937 random(7);
    const QString letters = QStringLiteral("abhers");
    for (int i = 0; i < 200; ++i) {
        QString a, b;
        for (int n = 0; n < 12; ++n) {
            a += letters[random() % letters.size()];
            b += letters[random() % letters.size()];
        }
        rows.push_back(rowOf({a.toUtf8().constData(), b.toUtf8().constData(), "x"}));
    }
    QStringList terms{"he", "she", "his", "hers", "aa", "aaa", "straße", "ärger", "x", "abh", "rs", "sss"};
    for (QString& t : terms)
        t = t.toCaseFolded();
    const std::vector<int> fields{0, 1, 2};
    const CrossReferenceTermIndex index(rows, fields, terms);
    for (const QString& term : terms) {
        std::vector<std::pair<std::uint32_t, std::uint8_t>> expected;
        for (std::uint32_t r = 0; r < rows.size(); ++r) {
            std::uint8_t mask = 0;
            for (int slot : fields)
                if (rows[r].present[slot] && rows[r].folded[slot].contains(term))
                    mask |= static_cast<std::uint8_t>(1u << slot);
            if (mask)
                expected.emplace_back(r, mask);
        }
        std::vector<std::pair<std::uint32_t, std::uint8_t>> actual;
        for (const auto& o : index.occurrences(term))
            actual.emplace_back(o.row, o.fieldSlots);
        EXPECT_EQ(actual, expected) << term.toStdString();
    }
    EXPECT_TRUE(index.occurrences(QStringLiteral("absent")).empty());
}

} // namespace
