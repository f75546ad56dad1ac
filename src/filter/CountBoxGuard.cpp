#include "filter/CountBoxGuard.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QRegularExpressionValidator>

namespace lexo::filter {

CountBoxGuard::CountBoxGuard(QComboBox* box, QString resetText, EditingKeys editing,
                             std::function<void()> warn)
    : QObject(box), box_(box), resetText_(std::move(resetText)), editing_(editing), warn_(std::move(warn)) {
    box_->installEventFilter(this);
    if (QLineEdit* edit = box_->lineEdit()) {
        edit->installEventFilter(this);
        // Pastes by mouse or context menu come as no key: the validator keeps them to digits.
        edit->setValidator(
            new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,4}")), edit));
    }
}

bool CountBoxGuard::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress || (watched != box_ && watched != box_->lineEdit()))
        return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    CountKeyVerdict verdict = countKeyVerdict(key->key(), box_->currentText(), editing_, key->modifiers());
    if (verdict == CountKeyVerdict::Paste) {
        const QLineEdit* edit = box_->lineEdit();
        const int selected = edit ? int(edit->selectedText().size()) : 0;
        verdict = pasteVerdict(QApplication::clipboard()->text(), box_->currentText(), selected);
    }
    return apply(verdict);
}

bool CountBoxGuard::apply(CountKeyVerdict verdict) {
    switch (verdict) {
    case CountKeyVerdict::Pass:
    case CountKeyVerdict::Paste:
        return false;
    case CountKeyVerdict::Swallow:
        return true;
    case CountKeyVerdict::RefuseReset:
        warn_();
        box_->setEditText(resetText_);
        box_->setFocus();
        return true;
    case CountKeyVerdict::RefuseEmpty:
        warn_();
        box_->setEditText(QString());
        box_->setFocus();
        return false; // the digit itself is typed into the emptied box
    }
    return false;
}

} // namespace lexo::filter
