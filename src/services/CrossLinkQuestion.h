#pragma once

#include <QDialog>

#include <cstdint>

class QLabel;
class QPushButton;

namespace lexo::shell {
struct Shared;
}

namespace lexo::services {

// The question text: the search term occurs in the owner's entry; add a reference to the target?
QString crossLinkQuestionText(const shell::Shared& g);

// frmQuerverweisDlg: one proposed cross-reference. Each answer button leaves its CrossLinkAnswer
// in gCrossLinkAnswer and closes; closing by the frame or Escape counts as skip, so that a
// reference is never added without an answer to this very question.
class CrossLinkQuestionDialog : public QDialog {
    Q_OBJECT

public:
    explicit CrossLinkQuestionDialog(QWidget* parent = nullptr);

    QPushButton* button(std::int16_t answer) const;
    QLabel* questionLabel() const { return label_; }

    void reject() override;

private:
    void answer(std::int16_t value);

    QLabel* label_;
    QPushButton* add_;
    QPushButton* addAll_;
    QPushButton* skip_;
    QPushButton* cancel_;
    QPushButton* help_;
};

// Shows the question modally over parent and returns gCrossLinkAnswer.
std::int16_t askCrossLinkQuestion(QWidget* parent);

} // namespace lexo::services
