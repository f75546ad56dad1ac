#include "CrossReferenceWindow.h"

#include "CrossLinkQuestion.h"
#include "CrossReferenceBuilder.h"
#include "CrossReferenceFlat.h"
#include "CrossReferenceStart.h"
#include "MaintenanceTexts.h"
#include "shell/window/ModalRunProgress.h"

#include "shell/CenterForm.h"
#include "shell/HelpTopics.h"
#include "shell/LogError.h"
#include "shell/Messages.h"
#include "shell/Shared.h"
#include "shell/window/BusyCursor.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

#include <memory>

namespace lexo::services {

namespace {

const QString kWindow = QStringLiteral("frmQuerverweise");
const QString kHelp = QStringLiteral("html\\lexo9f5i.htm");

QString label(int i) {
    return shell::shared().gLabelTxt[i];
}

std::int32_t tell(QWidget* parent, int dialogText, shell::MsgButtons buttons, shell::MsgIcon icon) {
    return shell::showMessage(shell::shared().gDialogTxt[dialogText], buttons, icon,
                              label(MaintLabel::ProgramName), parent);
}

} // namespace

CrossReferenceWindow::CrossReferenceWindow(QWidget* parent, StatusText status)
    : RunGuardedWindow(parent), status_(std::move(status)), text1_(new QLineEdit(this)),
      text2_(new QLineEdit(this)), text3_(new QLineEdit(this)), start_(new QPushButton(this)),
      cancel_(new QPushButton(this)), help_(new QPushButton(this)), deleteAll_(new QPushButton(this)) {
    setObjectName(kWindow);
    setWindowTitle(label(MaintLabel::ProgramName) + QStringLiteral(": ") +
                   label(MaintLabel::BuildCrossReferences));
    build();
    shell::CenterForm(*this);
}

QCheckBox* CrossReferenceWindow::check(int number) const {
    return number > 0 && number < 14 ? checks_[number] : nullptr;
}

void CrossReferenceWindow::build() {
    const shell::Shared& g = shell::shared();
    const bool links = g.gProjektTyp == shell::DictionaryKind::LinkCollection;
    struct Box {
        int number;
        int caption;
        bool checked;
    };
    const Box boxes[] = {{6, MaintLabel::Terms, true},
                         {1, MaintLabel::Remarks, true},
                         {2, MaintLabel::Meanings, false},
                         {5, MaintLabel::Examples, !links},
                         {7, MaintLabel::ExampleTranslations, false},
                         {3, MaintLabel::Links, false},
                         {4, MaintLabel::WholeTerms, true},
                         {11, MaintLabel::SingleTerm, false},
                         {12, MaintLabel::CapitalInitial, false},
                         {8, MaintLabel::SkipOwnTerm, false},
                         {10, MaintLabel::StopAt100, true},
                         {13, MaintLabel::ReverseCrossReference, false},
                         {9, MaintLabel::FurtherOption, false}};
    for (const Box& b : boxes) {
        auto* box = new QCheckBox(label(b.caption), this);
        box->setObjectName(QStringLiteral("Check%1").arg(b.number));
        box->setChecked(b.checked);
        checks_[b.number] = box;
    }
    checks_[2]->setVisible(!links);
    checks_[5]->setVisible(!links);
    checks_[7]->setVisible(!links);
    checks_[3]->setVisible(links);
    checks_[9]->setVisible(false);

    const auto* digits = new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), this);
    text1_->setObjectName(QStringLiteral("Text1"));
    text2_->setObjectName(QStringLiteral("Text2"));
    text3_->setObjectName(QStringLiteral("Text3"));
    for (QLineEdit* box : {text1_, text2_}) {
        box->setMaxLength(2);
        box->setValidator(digits);
    }
    text1_->setText(QStringLiteral("5"));
    text2_->setText(QStringLiteral("1"));
    text3_->setEnabled(false);
    if (g.gFontVon.isValid() && !g.gFontVon.toString().isEmpty()) {
        QFont font = text3_->font();
        font.setFamily(g.gFontVon.toString());
        text3_->setFont(font);
    }
    start_->setObjectName(QStringLiteral("Command1"));
    cancel_->setObjectName(QStringLiteral("Command2"));
    help_->setObjectName(QStringLiteral("Command3"));
    deleteAll_->setObjectName(QStringLiteral("Command4"));
    start_->setText(label(MaintLabel::Start));
    cancel_->setText(label(MaintLabel::Close));
    help_->setText(label(MaintLabel::Help));
    deleteAll_->setText(label(MaintLabel::DeleteAllCrossReferences));

    auto* description = new QLabel(label(MaintLabel::CrossReferenceDescription), this);
    description->setObjectName(QStringLiteral("Label1"));
    description->setWordWrap(true);
    auto* frame = new QGroupBox(label(MaintLabel::Criteria), this);
    frame->setObjectName(QStringLiteral("Frame1"));
    auto* grid = new QGridLayout(frame);
    grid->addWidget(checks_[4], 0, 0, 1, 2);
    grid->addWidget(new QLabel(label(MaintLabel::StemLength) + QStringLiteral(":"), frame), 1, 0);
    grid->addWidget(text1_, 1, 1);
    grid->addWidget(new QLabel(label(MaintLabel::StemStart), frame), 2, 0);
    grid->addWidget(text2_, 2, 1);
    grid->addWidget(checks_[8], 3, 0, 1, 2);
    grid->addWidget(checks_[10], 4, 0, 1, 2);
    grid->addWidget(checks_[11], 5, 0);
    grid->addWidget(text3_, 5, 1);
    grid->addWidget(checks_[12], 6, 0, 1, 2);
    grid->addWidget(checks_[13], 7, 0, 1, 2);
    grid->addWidget(checks_[9], 8, 0, 1, 2);

    auto* fields = new QVBoxLayout;
    for (int n : {6, 1, 2, 5, 7, 3})
        fields->addWidget(checks_[n]);
    auto* buttons = new QHBoxLayout;
    for (QPushButton* b : {start_, cancel_, help_, deleteAll_})
        buttons->addWidget(b);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(description);
    layout->addLayout(fields);
    layout->addWidget(frame);
    layout->addLayout(buttons);

    connect(checks_[11], &QCheckBox::toggled, this, &CrossReferenceWindow::singleTermChanged);
    connect(start_, &QPushButton::clicked, this, &CrossReferenceWindow::start);
    connect(cancel_, &QPushButton::clicked, this, &QDialog::close);
    connect(deleteAll_, &QPushButton::clicked, this, &CrossReferenceWindow::deleteAll);
    connect(help_, &QPushButton::clicked, this, [] {
        try {
            shell::ShowHelpTopic(kHelp);
        } catch (const std::exception& e) {
            shell::LogError(e, kWindow);
        }
    });
}

void CrossReferenceWindow::singleTermChanged() {
    const bool single = checks_[11]->isChecked();
    if (single) {
        text1_->setText(QStringLiteral("5"));
        text2_->setText(QStringLiteral("1"));
    } else {
        text3_->clear();
    }
    text1_->setEnabled(!single);
    text2_->setEnabled(!single);
    text3_->setEnabled(single);
}

CrossReferenceOptions CrossReferenceWindow::options() const {
    CrossReferenceOptions o;
    o.searchTerm = checks_[6]->isChecked();
    o.searchRemark = checks_[1]->isChecked();
    o.searchMeanings = checks_[2]->isChecked();
    o.searchExamples = checks_[5]->isChecked();
    o.searchTranslations = checks_[7]->isChecked();
    o.searchLinks = checks_[3]->isChecked();
    o.wholeTerms = checks_[4]->isChecked();
    o.stemLength = text1_->text().toInt();
    o.stemStart = text2_->text().toInt();
    o.singleTerm = checks_[11]->isChecked();
    o.typedTerm = text3_->text().trimmed();
    o.capitalInitialOnly = checks_[12]->isChecked();
    o.skipOwnTerm = checks_[8]->isChecked();
    o.stopAtHundred = checks_[10]->isChecked();
    o.reverse = checks_[13]->isChecked();
    return o;
}

void CrossReferenceWindow::start() {
    if (running())
        return;
    try {
        QString length = text1_->text();
        QString begin = text2_->text();
        const auto check = checkCrossReferenceStart(length, begin, checks_[11]->isChecked(),
                                                    checks_[4]->isChecked(), text3_->text());
        text1_->setText(length);
        text2_->setText(begin);
        if (check != CrossReferenceStartCheck::Ok) {
            tell(this,
                 check == CrossReferenceStartCheck::StemNotPositive ? MaintDialog::StemNotPositive
                                                                    : MaintDialog::TermMissing,
                 shell::MsgButtons::Ok, shell::MsgIcon::Exclamation);
            return;
        }
        const int question =
            checks_[10]->isChecked() ? MaintDialog::TrialRunQuestion : MaintDialog::LongRunQuestion;
        if (tell(this, question, shell::MsgButtons::YesNo, shell::MsgIcon::Question) != shell::MsgAnswer::Yes)
            return;
    } catch (const std::exception& e) {
        shell::LogError(e, kWindow);
        return;
    }
    // However the run ends, the window closes after it.
    try {
        runBuilder(options());
    } catch (const std::exception& e) {
        shell::LogError(e, kWindow);
    }
    close();
}

void CrossReferenceWindow::runBuilder(const CrossReferenceOptions& o) {
    shell::Shared& g = shell::shared();
    if (!g.gDB)
        return;
    const RunScope run(*this);

    CrossReferenceEnd end = CrossReferenceEnd::Normal;
    {
        shell::BusyCursor busy;
        if (status_)
            status_(label(MaintLabel::BuildingCrossReferences));
        shell::window::ModalRunProgress progress(this, label(MaintLabel::BuildCrossReferences) +
                                                           QStringLiteral("..."));
        CrossReferenceHooks hooks;
        hooks.step = [&progress](qint64 done, qint64 total) { progress.step(done, total); };
        hooks.ask = [this] { return askCrossLinkQuestion(this); };
        CrossReferenceBuilder builder(*g.gDB, g);
        try {
            end = builder.run(o, hooks);
        } catch (...) {
            if (status_)
                status_(QString());
            throw;
        }
    }
    if (end == CrossReferenceEnd::Cancelled)
        return;
    if (status_)
        status_(QString());
    refreshFlatColumn();
    tell(this, MaintDialog::BuildDone, shell::MsgButtons::Ok, shell::MsgIcon::Information);
}

void CrossReferenceWindow::refreshFlatColumn() {
    shell::Shared& g = shell::shared();
    std::unique_ptr<shell::window::ModalRunProgress> progress;
    UpdateCrosslinksInWoerterbuchFlat(*g.gDB, [this, &progress](qint64 done, qint64 total) {
        if (!progress)
            progress = std::make_unique<shell::window::ModalRunProgress>(
                this, label(MaintLabel::FlatEntriesBuild) + QStringLiteral("..."));
        progress->step(done, total);
    });
}

void CrossReferenceWindow::deleteAll() {
    if (running())
        return;
    try {
        if (tell(this, MaintDialog::DeleteAllQuestion, shell::MsgButtons::YesNo, shell::MsgIcon::Question) !=
            shell::MsgAnswer::Yes)
            return;
        shell::Shared& g = shell::shared();
        if (!g.gDB)
            return;
        {
            shell::BusyCursor busy;
            deleteAllCrossReferences(*g.gDB);
        }
        tell(this, MaintDialog::AllDeleted, shell::MsgButtons::Ok, shell::MsgIcon::Information);
    } catch (const std::exception& e) {
        shell::LogError(e, kWindow);
    }
}

} // namespace lexo::services
