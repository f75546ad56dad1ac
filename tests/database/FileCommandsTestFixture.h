#pragma once

#include "OpenTestFixture.h"

#include "database/copies/FileCommandsPrompts.h"
#include "database/schema/NewLocalDB.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <deque>
#include <functional>

// Answers the questions and the file dialogs from queues (Yes and a cancelled dialog when they
// are empty) and records what the commands showed.
struct FakeFilePrompts : lexo::database::FileCommandPrompts {
    std::deque<std::int32_t> answers;
    std::deque<QString> files;
    std::vector<lexo::database::FileDialogRequest> dialogs;
    QStringList questions; // texts of the Yes/No boxes
    QStringList reports;   // texts of the other boxes
    QStringList errors;
    QStringList statuses;
    int busy = 0;
    std::function<void()> close;

    std::int32_t message(const QString& text, lexo::shell::MsgButtons buttons, lexo::shell::MsgIcon,
                         const QString&) override {
        if (buttons != lexo::shell::MsgButtons::YesNo) {
            reports << text;
            return lexo::shell::MsgAnswer::Ok;
        }
        questions << text;
        if (answers.empty())
            return lexo::shell::MsgAnswer::Yes;
        const std::int32_t a = answers.front();
        answers.pop_front();
        return a;
    }
    void logError(const std::exception& error, const QString& source) override {
        errors << source + QStringLiteral(": ") + QString::fromLocal8Bit(error.what());
    }
    QString chooseFile(const lexo::database::FileDialogRequest& request) override {
        dialogs.push_back(request);
        if (files.empty())
            return {};
        const QString f = files.front();
        files.pop_front();
        return f;
    }
    void setStatusText(const QString& text, lexo::shell::window::StatusSuffix) override { statuses << text; }
    void setBusy(bool on) override { busy += on ? 1 : -1; }
    void closeDB() override {
        if (close) {
            close();
            return;
        }
        lexo::shell::Shared& g = lexo::shell::shared();
        g.gWordRS.close();
        g.gDB.reset();
        g.gDBOpen = false;
        g.gDBPath.clear();
    }
    QStringList longWork;               // each begun activity, then an empty text for its end
    qint64 lastDone = 0, lastTotal = 0; // the last step of the long work
    void beginLongWork(const QString& activity) override { longWork << activity; }
    void longWorkStep(qint64 done, qint64 total) override {
        lastDone = done;
        lastTotal = total;
    }
    void endLongWork() override { longWork << QString(); }
};

// An open collection "Woerter.LXD" with two main entries, a sub-entry and a companion folder
// holding a picture in a sub-folder.
class FileCommandsFixture : public ::testing::Test {
protected:
    void SetUp() override {
        ensureApplication();
        ASSERT_TRUE(dir.isValid());
        path = dir.filePath(QStringLiteral("Woerter.LXD"));
        {
            auto db = lexo::database::NewLocalDB(path);
            haus = addRow(*db, "Woerterbuch", {{"Begriff", "Haus"}, {"SortBegriff", "haus"}, {"Ebene", 1}});
            addRow(*db, "Woerterbuch",
                   {{"Begriff", "Hausboot"},
                    {"SortBegriff", "hausboot"},
                    {"Ebene", 2},
                    {"ID_Woerterbuch1", haus}});
            addRow(*db, "Woerterbuch", {{"Begriff", "Baum"}, {"SortBegriff", "baum"}, {"Ebene", 1}});
        }
        media = dir.filePath(QStringLiteral("Woerter"));
        writeFile(media + QStringLiteral("/bilder/haus.jpg"), "jpeg");
        openCollection();
    }
    void TearDown() override { freshShared(); }

    void openCollection() {
        lexo::shell::Shared& g = freshShared();
        g.gAppDataPath = dataFolder.isEmpty() ? dir.path() : dataFolder;
        g.gDB = lexo::jet::Database::open(path);
        g.gDBPath = path;
        g.gDBOpen = true;
        g.gMediaFolder = media + QStringLiteral("/");
    }
    static void writeFile(const QString& file, const QByteArray& bytes) {
        QDir().mkpath(QFileInfo(file).absolutePath());
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    static QStringList terms(const QString& file) {
        auto db = lexo::jet::Database::open(file);
        QStringList list;
        auto rs = db->openRecordset(QStringLiteral("SELECT Begriff FROM Woerterbuch ORDER BY Begriff"));
        for (; !rs.eof(); rs.moveNext())
            list << rs.value(QStringLiteral("Begriff")).toString();
        return list;
    }

    lexo::shell::Shared& g() { return lexo::shell::shared(); }

    QTemporaryDir dir;
    QString path, media;
    QString dataFolder; // the file dialogs' and the backup's start folder; the temporary folder when empty
    qint64 haus = 0;
    FakeFilePrompts ui;
};
