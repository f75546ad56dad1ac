#include "Messages.h"

#include "Shared.h"
#include "TextPositions.h"

#include <QApplication>
#include <QMessageBox>

namespace lexo::shell {

namespace {

QMessageBox::StandardButtons standardButtons(MsgButtons buttons) {
    switch (buttons) {
    case MsgButtons::Ok:
        return QMessageBox::Ok;
    case MsgButtons::OkCancel:
        return QMessageBox::Ok | QMessageBox::Cancel;
    case MsgButtons::YesNo:
        return QMessageBox::Yes | QMessageBox::No;
    case MsgButtons::YesNoCancel:
        return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    }
    return QMessageBox::Ok;
}

QMessageBox::Icon boxIcon(MsgIcon icon) {
    switch (icon) {
    case MsgIcon::None:
        return QMessageBox::NoIcon;
    case MsgIcon::Critical:
        return QMessageBox::Critical;
    case MsgIcon::Question:
        return QMessageBox::Question;
    case MsgIcon::Exclamation:
        return QMessageBox::Warning;
    case MsgIcon::Information:
        return QMessageBox::Information;
    }
    return QMessageBox::NoIcon;
}

std::int32_t answerCode(int button) {
    switch (button) {
    case QMessageBox::Yes:
        return MsgAnswer::Yes;
    case QMessageBox::No:
        return MsgAnswer::No;
    case QMessageBox::Cancel:
        return MsgAnswer::Cancel;
    default:
        return MsgAnswer::Ok;
    }
}

} // namespace

std::int32_t showMessage(const QString& text, MsgButtons buttons, MsgIcon icon, const QString& title,
                         QWidget* parent) {
    const QString caption = title.isEmpty() ? QApplication::applicationDisplayName() : title;
    QMessageBox box(boxIcon(icon), caption, text, standardButtons(buttons), parent);
    // Escape on a box without Cancel answers as its last button did.
    if (buttons == MsgButtons::YesNo)
        box.setEscapeButton(QMessageBox::No);
    const std::int32_t answer = answerCode(box.exec());
    shared().gAntwort = answer;
    return answer;
}

bool askWriteReplacedCharacters(qint64 count, QWidget* parent) {
    Shared& g = shared();
    const QString number = count >= 0 ? QLatin1Char(' ') + QString::number(count) : QString::number(count);
    return showMessage(g.gDialogTxt[DialogTxt::UnwritableCharacters] + QStringLiteral(" ") + number +
                           QChar(13) + g.gDialogTxt[DialogTxt::WriteAnyway],
                       MsgButtons::YesNo, MsgIcon::Exclamation, g.gLabelTxt[LabelTxt::ProgramName],
                       parent) == 6;
}

} // namespace lexo::shell
