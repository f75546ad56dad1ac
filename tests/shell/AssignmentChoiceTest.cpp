#include "shell/AssignmentChoice.h"

#include <gtest/gtest.h>

using namespace lexo::shell;

TEST(ChosenItems, RefusesExactDuplicatesAndKeepsIdsBesideNames) {
    ChosenItems list;
    EXPECT_EQ(list.add({4, "noun"}), AddResult::Added);
    EXPECT_EQ(list.add({5, "Noun"}), AddResult::Added);
    EXPECT_EQ(list.add({9, "noun"}), AddResult::Duplicate);
    EXPECT_EQ(list.add({7, "verb"}), AddResult::Added);
    list.removeAt(0);
    list.removeAt(8);
    ChosenItems subjects;
    subjects.add({2, "law"});
    const ChosenAssignments c = chosenAssignments(list, subjects);
    EXPECT_EQ(c.attributeIds, (std::vector<qint64>{5, 7}));
    EXPECT_EQ(c.subjectIds, (std::vector<qint64>{2}));
}
