#pragma once

#include "editor/DerivedData.h"
#include "editor/EntryEditor.h"

#include "shell/Shared.h"

#include "jet/Database.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>
#include <ostream>

// Readable QStrings in test failures.
inline void PrintTo(const QString& text, std::ostream* os) {
    *os << '"' << text.toStdString() << '"';
}

// A new collection file as the open collection of the shared state, with numbered interface
// texts ("L30" at label position 30), and a fixed clock.
class EditorFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    lexo::jet::Database& db() { return *lexo::shell::shared().gDB; }
    lexo::shell::Shared& g() { return lexo::shell::shared(); }

    std::int32_t addEntry(const QString& term, int ebene, std::int32_t parent, int priority = 0,
                          const QString& sortKey = {});
    std::int32_t addMeaning(std::int32_t entry, const QString& text);
    std::int32_t addAttribute(const QString& name, bool toEntry, bool toMeaning);
    std::int32_t addSubject(const QString& name, bool toEntry, bool toMeaning);
    QVariant field(std::int32_t entry, const QString& name);
    qint64 count(const QString& sqlCount);
    // 1 when the entry row exists, else 0.
    qint64 rows(std::int32_t entry);
    // An editor for the mode, activated.
    lexo::editor::EntryEditor& openEditor(std::int16_t mode, std::int32_t wortId = 0);

    QTemporaryDir dir_;
    std::unique_ptr<lexo::editor::DerivedData> derived_ = lexo::editor::makeDerivedData();
    std::unique_ptr<lexo::editor::EntryEditor> editor_;
};
