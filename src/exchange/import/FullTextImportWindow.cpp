#include "FullTextImportWindow.h"
#include "exchange/common/ImportTexts.h"

#include "ProgressStep.h"
#include "exchange/foreign/TextCodec.h"

#include "database/flat/FlatProgressWindow.h"
#include "database/flat/FlatTableBuild.h"
#include "database/rows/EntrySortKey.h"
#include "jet/Database.h"
#include "shell/CenterForm.h"
#include "shell/HelpTopics.h"
#include "shell/LogError.h"
#include "shell/Messages.h"
#include "shell/Shared.h"
#include "shell/ShellError.h"
#include "shell/window/ProgressWindow.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace lexo::exchange {

namespace {

class WindowHost final : public FullTextHost {
public:
    WindowHost(const shell::Shared& g, QWidget* owner) : g_(g), owner_(owner) {}
    ~WindowHost() override { delete progress_; }
    WindowHost(const WindowHost&) = delete;
    WindowHost& operator=(const WindowHost&) = delete;

    void sentenceStarted() override {
        if (!progress_) {
            progress_ = new shell::window::ProgressWindow(shell::window::ProgressKind::DrivenBar, owner_);
            progress_->show();
        }
        progress_->setActivity(g_.gLabelTxt[LabelTxt::ProcessingData]);
    }
    void wordProgress(qint64 number, qint64 count) override { stepProgress(*progress_, number, count); }
    void operationFailed(const std::exception& e) override { shell::LogError(e, owner_->objectName()); }

private:
    const shell::Shared& g_;
    QWidget* owner_;
    shell::window::ProgressWindow* progress_ = nullptr;
};

QComboBox* numbers(std::initializer_list<int> items, int chosen, QWidget* parent, const char* name) {
    auto* c = new QComboBox(parent);
    c->setObjectName(QString::fromLatin1(name));
    for (int i : items)
        c->addItem(QString::number(i), i);
    c->setCurrentIndex(c->findData(chosen));
    return c;
}

} // namespace

FullTextImportWindow::FullTextImportWindow(shell::Shared& g, FileAsker askFile,
                                           std::function<void()> openFlags, QWidget* parent)
    : RunGuardedDialog(nullptr, parent), g_(g), askFile_(std::move(askFile)),
      openFlags_(std::move(openFlags)), label1_(new QLabel(this)), preview_(new QPlainTextEdit(this)),
      start_(new QPushButton(g.gLabelTxt[LabelTxt::StartImport], this)) {
    setObjectName(QStringLiteral("frmTextImportX"));
    setWindowTitle(g.gLabelTxt[LabelTxt::ImportFullText]);
    label1_->setObjectName(QStringLiteral("Label1"));
    preview_->setReadOnly(true);
    preview_->setVisible(false);
    start_->setObjectName(QStringLiteral("Command1_3"));
    start_->setEnabled(false);
    auto* choose = new QPushButton(g.gLabelTxt[LabelTxt::ChooseTextFile], this);
    auto* close = new QPushButton(g.gLabelTxt[shell::LabelTxt::Close], this);
    auto* help = new QPushButton(g.gLabelTxt[shell::LabelTxt::Help], this);
    auto* flags = new QPushButton(g.gLabelTxt[LabelTxt::Define], this);
    flags->setObjectName(QStringLiteral("Command2"));

    auto* buttons = new QHBoxLayout;
    for (QPushButton* b : {choose, start_, flags, help, close})
        buttons->addWidget(b);
    auto* box = new QVBoxLayout(this);
    box->addWidget(label1_);
    box->addWidget(preview_, 1);
    box->addWidget(optionFrame());
    box->addLayout(buttons);

    connect(choose, &QPushButton::clicked, this, &FullTextImportWindow::chooseFile);
    connect(start_, &QPushButton::clicked, this, &FullTextImportWindow::importNow);
    connect(close, &QPushButton::clicked, this, &FullTextImportWindow::reject);
    connect(help, &QPushButton::clicked, this,
            [] { shell::ShowHelpTopic(QStringLiteral("html\\html\\StichworteAusTextLesen.html")); });
    connect(flags, &QPushButton::clicked, this, [this] {
        if (openFlags_)
            openFlags_();
    });
    shell::CenterForm(*this);
}

QGroupBox* FullTextImportWindow::optionFrame() {
    const auto& t = g_.gLabelTxt;
    auto* frame = new QGroupBox(t[740], this);
    frame->setObjectName(QStringLiteral("Frame1"));
    auto* form = new QFormLayout(frame);
    check1_ = {new QCheckBox(t[743], frame), new QCheckBox(t[744], frame)};
    check1_[0]->setObjectName(QStringLiteral("Check1_0"));
    check1_[1]->setObjectName(QStringLiteral("Check1_1"));
    for (QCheckBox* c : check1_) {
        c->setChecked(true);
        form->addRow(c);
    }
    option1_ = {new QRadioButton(t[746], frame), new QRadioButton(t[745], frame),
                new QRadioButton(t[757], frame)};
    option1_[0]->setChecked(true);
    for (QRadioButton* o : option1_)
        form->addRow(o);
    form->addRow(layoutRow());
    text2_ = new QLineEdit(QStringLiteral("..."), frame);
    text2_->setMaxLength(3);
    form->addRow(t[753], text2_);
    combo1_ = numbers({20, 25, 30, 35, 40, 45, 50, 60, 70, 80, 90, 100}, 40, frame, "Combo1");
    form->addRow(t[752], combo1_);
    check2_ = new QCheckBox(t[754], frame);
    check2_->setObjectName(QStringLiteral("Check2"));
    check2_->setChecked(true);
    combo2_ = numbers({5, 10, 15, 20, 25, 30, 40, 50}, 20, frame, "Combo2");
    form->addRow(check2_, combo2_);
    check3_ = new QCheckBox(t[267], frame);
    check3_->setObjectName(QStringLiteral("Check3"));
    form->addRow(check3_);
    frame2_ = new QGroupBox(t[795], frame);
    auto* targets = new QHBoxLayout(frame2_);
    option2_ = {new QRadioButton(t[21], frame2_), new QRadioButton(t[140], frame2_)};
    option2_[0]->setChecked(true);
    for (QRadioButton* o : option2_)
        targets->addWidget(o);
    frame2_->setVisible(g_.gProjektTyp != 2);
    form->addRow(frame2_);
    check4_ = new QCheckBox(t[445], frame);
    check4_->setObjectName(QStringLiteral("Check4"));
    check4_->setChecked(true);
    check5_ = new QCheckBox(t[469], frame);
    check5_->setObjectName(QStringLiteral("Check5"));
    form->addRow(check4_);
    form->addRow(check5_);
    return frame;
}

QWidget* FullTextImportWindow::layoutRow() {
    auto* row = new QWidget(this);
    auto* marks = new QHBoxLayout(row);
    const char* defaults[] = {".", "?", "!"};
    for (int i = 0; i < 3; ++i) {
        marks_[i] = new QLineEdit(QString::fromLatin1(defaults[i]), row);
        marks_[i]->setMaxLength(1);
        marks->addWidget(new QLabel(g_.gLabelTxt[748 + i], row));
        marks->addWidget(marks_[i]);
    }
    return row;
}

QCheckBox* FullTextImportWindow::check(const char* name) const {
    return findChild<QCheckBox*>(QLatin1String(name));
}

FullTextOptions FullTextImportWindow::options() const {
    FullTextOptions o;
    for (int i = 0; i < 3; ++i)
        o.marks[i] = marks_[i]->text();
    o.ellipsis = text2_->text();
    o.contextLength = combo1_->currentData().toInt();
    o.countOccurrences = check1_[0]->isChecked();
    o.store = option1_[1]->isChecked()   ? StoreChoice::Sentence
              : option1_[2]->isChecked() ? StoreChoice::Nothing
                                         : StoreChoice::Context;
    return o;
}

KeywordSettings FullTextImportWindow::keywordSettings() const {
    KeywordSettings s;
    s.reuseEntries = check1_[1]->isChecked();
    s.autoAssign = check3_->isChecked();
    s.limitTexts = check2_->isChecked();
    s.limit = combo2_->currentData().toInt();
    // A link collection keeps its texts in the remark.
    s.target = g_.gProjektTyp != 2 && option2_[1]->isChecked() ? TextTarget::Meaning : TextTarget::Remark;
    s.ignoreAtSort = g_.gIgnoreAtSort;
    s.dbPath = g_.gDBPath;
    s.occurrenceName = g_.gLabelTxt[LabelTxt::Occurrences];
    s.occurrenceAbbreviation = g_.gLabelTxt[LabelTxt::Occ];
    s.now = QDateTime::currentDateTime();
    return s;
}

void FullTextImportWindow::chooseFile() {
    if (running())
        return;
    const QString path = askFile_ ? askFile_() : QString();
    if (path.isEmpty())
        return;
    path_ = path;
    label1_->setText(path);
    QFile file(path);
    if (file.open(QIODevice::ReadOnly))
        preview_->setPlainText(decodeText(file.read(64 * 1024), CharacterSet::Ansi));
    preview_->setVisible(true);
    start_->setEnabled(true);
}

void FullTextImportWindow::importNow() {
    if (running() || !g_.gDB || path_.isEmpty())
        return;
    QFile file(path_);
    if (!file.open(QIODevice::ReadOnly)) {
        shell::LogError(shell::RuntimeError::FileNotFound, path_ + QStringLiteral(": ") + file.errorString(),
                        objectName());
        return;
    }
    const QStringList lines = decodeText(file.readAll(), CharacterSet::Ansi).split(QLatin1Char('\n'));
    file.close();
    beginRun();
    qint64 total = 0;
    try {
        KeywordStore store(*g_.gDB, keywordSettings());
        WindowHost host(g_, this);
        total = runFullTextImport(*g_.gDB, store, lines, options(), host);
        database::FlatProgressWindow flat(g_, this);
        const auto logRow = [](const jet::JetError& e) {
            shell::LogError(e, QString::fromLatin1(shell::SharedModuleSource));
        };
        if (check4_->isChecked())
            database::BuildWoerterbuchFlat(*g_.gDB, database::FlatBuildMode::Full, flat, logRow);
        if (check5_->isChecked())
            database::BuildWortbedeutungFlat(*g_.gDB, database::FlatBuildMode::Full, flat, logRow);
    } catch (const std::exception& e) {
        endFailedRun(e);
        return;
    }
    endRun();
    const QString blank = QStringLiteral(" ");
    shell::showMessage(
        g_.gDialogTxt[DialogTxt::FullTextTotal] + blank + database::signedNumber(total) + blank +
            g_.gDialogTxt[DialogTxt::WordsWereRead] + blank + g_.gDialogTxt[DialogTxt::NewTermsNowCollection],
        shell::MsgButtons::Ok, shell::MsgIcon::Information, g_.gLabelTxt[shell::LabelTxt::ProgramName], this);
}

} // namespace lexo::exchange
