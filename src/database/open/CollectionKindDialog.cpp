#include "CollectionKindDialog.h"

#include "OpenTexts.h"

#include "shell/CenterForm.h"
#include "shell/HelpTopics.h"
#include "shell/LogError.h"
#include "shell/Shared.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace lexo::database {

namespace L = texts::Label;

namespace {

struct PanelDef {
    int caption;
    const char* colour;
    KindChoice choice;
};

// Indexed as the panels are numbered; shown dictionary, link collection, blog from left to right.
const PanelDef kPanels[3] = {
    {L::KindLinks, "rgb(255,255,171)", {2, false}},
    {L::KindDictionary, "rgb(102,255,102)", {1, false}},
    {L::KindBlog, "rgb(255,191,223)", {2, true}},
};

constexpr const char* kHelpTopic = "html\\lexo9flf.htm";

} // namespace

CollectionKindDialog::CollectionKindDialog(const shell::Shared& g, QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmChooseDBType"));
    setWindowTitle(g.gLabelTxt[L::KindCaption]);
    auto* frame = new QGroupBox(this);
    frame->setObjectName(QStringLiteral("Frame1"));
    auto* instruction = new QLabel(g.gLabelTxt[L::KindInstruction], frame);
    instruction->setObjectName(QStringLiteral("Label1"));
    instruction->setWordWrap(true);
    auto* row = new QHBoxLayout;
    for (int index : {1, 0, 2}) {
        auto* p = new QPushButton(g.gLabelTxt[kPanels[index].caption], frame);
        p->setObjectName(QStringLiteral("SSPanel1_%1").arg(index));
        p->setMinimumSize(130, 90);
        p->setStyleSheet(QStringLiteral("background-color: %1;").arg(QLatin1String(kPanels[index].colour)));
        connect(p, &QPushButton::clicked, this, [this, index] { choose(index); });
        panels_[index] = p;
        row->addWidget(p);
    }
    auto* inner = new QVBoxLayout(frame);
    inner->addWidget(instruction);
    inner->addLayout(row);
    auto* cancel = new QPushButton(g.gLabelTxt[L::Cancel], this);
    cancel->setObjectName(QStringLiteral("Command1"));
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    auto* help = new QPushButton(g.gLabelTxt[L::Help], this);
    help->setObjectName(QStringLiteral("Command2"));
    connect(help, &QPushButton::clicked, this, [] {
        try {
            shell::ShowHelpTopic(QString::fromLatin1(kHelpTopic));
        } catch (const std::exception& e) {
            shell::LogError(e, QStringLiteral("frmChooseDBType"));
        }
    });
    auto* buttons = new QVBoxLayout;
    buttons->addWidget(cancel);
    buttons->addWidget(help);
    buttons->addStretch();
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(frame);
    layout->addLayout(buttons);
    adjustSize();
    shell::CenterForm(*this);
}

QPushButton* CollectionKindDialog::panel(int index) const {
    return index >= 0 && index < 3 ? panels_[index] : nullptr;
}

void CollectionKindDialog::choose(int index) {
    if (index < 0 || index > 2)
        return;
    choice_ = kPanels[index].choice;
    accept();
}

} // namespace lexo::database
