#pragma once

#include "ResourceDbBuilder.h"
#include "TestApp.h"

#include "shell/ProgramFolders.h"
#include "shell/Shared.h"
#include "shell/SoundOutputProbe.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace lexo::shell::test {

class FakeSound : public SoundOutputProbe {
public:
    bool hasOutputDevice() const override { return true; }
};

// A fresh user: HOME and the XDG folders in a temporary folder, and an installed program folder
// holding a small resource database.
class StartupTest : public ::testing::Test {
protected:
    void SetUp() override {
        test::ensureApplication();
        qputenv("HOME", home_.path().toUtf8());
        qputenv("XDG_DATA_HOME", (home_.path() + "/.local/share").toUtf8());
        qputenv("XDG_CONFIG_HOME", (home_.path() + "/.config").toUtf8());
        QDir().mkpath(programFolder());
        writeTextFile(sources_.filePath("texts/MenuTxt.tsv"),
                      "ID\tBeschriftungDtsch\tBeschriftungEngl\tNote\n0\tDatei\tFile\t\n");
        writeTextFile(
            sources_.filePath("texts/labelTxt.tsv"),
            "ID\tBeschriftungDtsch\tBeschriftungEngl\tNote\n0\t-\t-\t\n1\tLexomant Test\tLexomant\t\n");
        tools::buildResourceDatabase({sources_.filePath("texts"), QString()},
                                     programFolder() + "/revidozo.lxd");
    }

    QString programFolder() const { return install_.path() + "/share/lexomant"; }
    QString executableDir() const { return install_.path() + "/bin"; }
    ProgramFolders folders() const { return standardProgramFolders(executableDir()); }

    QTemporaryDir home_, install_, sources_;
    FakeSound sound_;
    Shared g_;
};

} // namespace lexo::shell::test
