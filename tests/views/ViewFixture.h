#pragma once

#include "jet/Database.h"

#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

// A small collection made for each test and made the shared current collection:
// "Baum" (main, with the sub-entry "Baumhaus" of priority 2, the meaning "tree" with one
// example and the attribute "Farbe" of value "gruen") and "Ast" (no meaning).
class ViewFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    lexo::jet::Database& db();
    qint64 addRow(const QString& table, const std::vector<std::pair<QString, QVariant>>& values);
    QVariant field(const QString& table, const QString& field, const QString& keyField, qint64 key);

    QTemporaryDir dir_;
    qint64 main_ = 0;
    qint64 sub_ = 0;
    qint64 bare_ = 0;
    qint64 meaning_ = 0;
    qint64 attribute_ = 0;
};

// Closes every message box that opens while it lives and keeps the texts.
class MessageCatcher {
public:
    MessageCatcher();
    ~MessageCatcher();
    QStringList texts;

private:
    class QTimer* timer_;
};
