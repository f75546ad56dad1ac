#pragma once

#include "filter/CountKeyRule.h"

#include <QObject>
#include <QString>

#include <functional>

class QComboBox;

namespace lexo::filter {

// Applies the number boxes' key rule to an editable combo box: to keys that reach the box
// itself and keys that reach its line edit, and to pasted text. A refused key shows the
// warning and leaves the reset text (or, for a fifth digit, an empty box that takes the digit).
class CountBoxGuard : public QObject {
public:
    CountBoxGuard(QComboBox* box, QString resetText, EditingKeys editing, std::function<void()> warn);

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // True when the key is used up here.
    bool apply(CountKeyVerdict verdict);

    QComboBox* box_;
    QString resetText_;
    EditingKeys editing_;
    std::function<void()> warn_;
};

} // namespace lexo::filter
