#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QStringList>
#include <QTimer>

#include <deque>

namespace lexo::services::fixture {

inline QApplication& app() {
    static int argc = 1;
    static char name[] = "services_maintenance_tests";
    static char* argv[] = {name, nullptr};
    static QApplication* a = new QApplication(argc, argv);
    return *a;
}

// Answers every message box that comes up with the next answer (the last one repeats) and
// keeps their texts.
class MessageAnswerer {
public:
    explicit MessageAnswerer(std::deque<QMessageBox::StandardButton> answers) : answers_(std::move(answers)) {
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box)
                return;
            texts_ << box->text();
            const auto answer = answers_.front();
            if (answers_.size() > 1)
                answers_.pop_front();
            QAbstractButton* b = box->button(answer);
            (b ? b : box->buttons().constFirst())->click();
        });
        timer_.start(10);
    }
    const QStringList& texts() const { return texts_; }

private:
    std::deque<QMessageBox::StandardButton> answers_;
    QTimer timer_;
    QStringList texts_;
};

} // namespace lexo::services::fixture
