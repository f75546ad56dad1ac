#pragma once

// Message boxes and child widgets of the window tests.
#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QStringList>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <chrono>
#include <deque>
#include <utility>

namespace lexo::testsupport {

// Answers every message box that opens while it lives with the next answer (the last one
// repeats), or with the first button where the box has no such button; counts them and keeps
// their texts.
class MessageAnswerer {
public:
    explicit MessageAnswerer(QMessageBox::StandardButton answer,
                             std::chrono::milliseconds every = std::chrono::milliseconds(20))
        : MessageAnswerer(std::deque<QMessageBox::StandardButton>{answer}, every) {}
    explicit MessageAnswerer(std::deque<QMessageBox::StandardButton> answers,
                             std::chrono::milliseconds every = std::chrono::milliseconds(20))
        : answers_(std::move(answers)) {
        QObject::connect(&timer_, &QTimer::timeout, [this] { answerOpenBox(); });
        timer_.start(every);
    }
    int count() const { return count_; }
    const QStringList& texts() const { return texts_; }

private:
    void answerOpenBox() {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box)
            return;
        ++count_;
        texts_ << box->text();
        const auto answer = answers_.front();
        if (answers_.size() > 1)
            answers_.pop_front();
        QAbstractButton* b = box->button(answer);
        (b ? b : box->buttons().constFirst())->click();
    }

    std::deque<QMessageBox::StandardButton> answers_;
    QTimer timer_;
    int count_ = 0;
    QStringList texts_;
};

// The named child of a window; a missing one fails the test.
template <typename T> T* child(const QWidget& w, const char* name) {
    T* c = w.findChild<T*>(QLatin1String(name));
    EXPECT_NE(c, nullptr) << name;
    return c;
}

// Replaces the text of a line edit as typed keys.
inline void typeInto(QLineEdit* edit, const QString& text) {
    edit->clear();
    QTest::keyClicks(edit, text);
}

} // namespace lexo::testsupport
