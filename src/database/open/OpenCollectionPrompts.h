#pragma once

#include "OpenCollectionHost.h"

#include <QPointer>
#include <QWidget>

#include <functional>

namespace lexo::shell {
struct Shared;
}

namespace lexo::database {

// The prompts of the open and new commands on the screen: message boxes, the error log, the
// file dialogs (the open dialog with its read-only box), the kind and settings dialogs.
class OpenCollectionPrompts : public CollectionPrompts {
public:
    using StatusSink = std::function<void(const QString& text, StatusSuffix suffix)>;

    OpenCollectionPrompts(shell::Shared& shared, QWidget* parent, StatusSink status = {});
    ~OpenCollectionPrompts() override;

    std::int32_t message(const QString& text, shell::MsgButtons buttons, shell::MsgIcon icon,
                         const QString& title) override;
    void logError(int number, const QString& text, const QString& source) override;
    void logError(const jet::JetError& error, const QString& source) override;
    FileChoice chooseFileToOpen(const QString& folder) override;
    QString chooseNewFile(const QString& folder) override;
    std::optional<KindChoice> chooseKind() override;
    void editNewCollectionSettings(const std::function<bool()>& discard) override;
    void setStatusText(const QString& text, StatusSuffix suffix) override;
    void setBusy(bool busy) override;
    void yield() override;

private:
    QString fileFilter() const;

    shell::Shared& g_;
    QPointer<QWidget> parent_;
    StatusSink status_;
    bool busy_ = false;
};

} // namespace lexo::database
