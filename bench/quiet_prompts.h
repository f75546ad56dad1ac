#pragma once

#include "database/open/OpenCollection.h"
#include "shell/SharedCodes.h"

#include <QtGlobal>

// Answers every question with Yes and shows nothing.
struct QuietPrompts : lexo::database::CollectionPrompts {
    QString path;
    std::int32_t message(const QString&, lexo::shell::MsgButtons, lexo::shell::MsgIcon,
                         const QString&) override {
        return lexo::shell::MsgAnswer::Yes;
    }
    void logError(int number, const QString& text, const QString&) override {
        qFatal("open failed: %d %s", number, qPrintable(text));
    }
    lexo::database::FileChoice chooseFileToOpen(const QString&) override { return {path, false}; }
    QString chooseNewFile(const QString&) override { return {}; }
    std::optional<lexo::database::KindChoice> chooseKind() override { return std::nullopt; }
    void editNewCollectionSettings(const std::function<bool()>&) override {}
    void setStatusText(const QString&, lexo::database::StatusSuffix) override {}
    void setBusy(bool) override {}
};
