#include "PrintWindow.h"
#include "PublishTexts.h"

#include "PublishError.h"

#include "report/ReportPainter.h"

#include "shell/AskOutputFileName.h"
#include "shell/CenterForm.h"
#include "shell/LogError.h"
#include "shell/Messages.h"
#include "shell/PrinterInstalled.h"
#include "shell/Shared.h"
#include "shell/ShellError.h"
#include "shell/TextPositions.h"
#include "shell/window/BusyCursor.h"
#include "shell/window/ModalRunProgress.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <memory>

namespace lexo::publish {

namespace {

const QString kWindow = QStringLiteral("frmPrint");

// An empty text gives the status line back its default text.
void showStatus(const PrintWindowHooks& hooks, const QString& text) {
    if (hooks.setStatusText)
        hooks.setStatusText(text);
}

QString extensionOf(OutputKind kind) {
    switch (kind) {
    case OutputKind::Xml:
        return QStringLiteral("xml");
    case OutputKind::Html:
        return QStringLiteral("htm");
    case OutputKind::Rss:
        return QStringLiteral("rss");
    case OutputKind::PrinterOrPreview:
    case OutputKind::DelimitedText:
        break;
    }
    return QStringLiteral("std");
}

QCheckBox* option(const QString& caption, QVBoxLayout* column, const char* name) {
    auto* box = new QCheckBox(caption);
    box->setObjectName(QString::fromLatin1(name));
    box->setChecked(true);
    column->addWidget(box);
    return box;
}

} // namespace

PrintWindow::PrintWindow(shell::Shared& shared, PrintWindowHooks hooks, QWidget* parent)
    : QDialog(parent), g_(shared), hooks_(std::move(hooks)), session_(shared) {
    setObjectName(kWindow);
    setWindowTitle(g_.gLabelTxt.at(shell::LabelTxt::ProgramName));
    auto* layout = new QVBoxLayout(this);
    auto* letters = new QGridLayout;
    layout->addLayout(letters);
    session_.load();
    buildLetterBar(letters);
    auto* options = new QVBoxLayout;
    layout->addLayout(options);
    buildOptions(options);
    filterCaption_ = new QLabel;
    // The filter indicator finds the label by this name.
    filterCaption_->setObjectName(QStringLiteral("Label1"));
    layout->addWidget(filterCaption_);
    auto* buttons = new QHBoxLayout;
    auto* filterButton = new QPushButton(g_.gLabelTxt.at(PublishLabel::Filter));
    filterButton->setObjectName(QStringLiteral("SSCommand1"));
    filterButton->setEnabled(bool(hooks_.showFilterDialog));
    auto* close = new QPushButton(g_.gLabelTxt.at(shell::LabelTxt::Close));
    buttons->addWidget(filterButton);
    buttons->addStretch();
    buttons->addWidget(close);
    layout->addLayout(buttons);
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    connect(filterButton, &QPushButton::clicked, this, [this] {
        hooks_.showFilterDialog();
        applyFilterStatus();
    });
    applyFilterStatus();
    applyOutputMode();
    shell::CenterForm(*this);
}

void PrintWindow::buildLetterBar(QGridLayout* grid) {
    int i = 0;
    for (const QString& caption : session_.letterCaptions()) {
        auto* b = new QPushButton(caption);
        b->setObjectName(QStringLiteral("Command1_%1").arg(i));
        grid->addWidget(b, i / 13, i % 13);
        connect(b, &QPushButton::clicked, this, [this, caption] { startRun(caption); });
        ++i;
    }
    auto* all = new QPushButton(g_.gLabelTxt.at(PublishLabel::AllLetters));
    all->setObjectName(QStringLiteral("Command4"));
    grid->addWidget(all, (i + 12) / 13, 0, 1, 13);
    connect(all, &QPushButton::clicked, this, [this] { startRun(QString()); });
}

void PrintWindow::buildOptions(QVBoxLayout* column) {
    const bool dictionary = g_.gProjektTyp == 1;
    examples_ = option(g_.gLabelTxt.at(PublishLabel::Examples), column, "Check5");
    examples_->setVisible(dictionary);
    entryAttributes_ = option(g_.gPrintTxt.at(PublishPrint::Attributes), column, "Check6");
    entrySubjects_ = option(g_.gPrintTxt.at(PublishPrint::SubjectAreas), column, "Check7");
    meaningAttributes_ = option(g_.gPrintTxt.at(PublishPrint::MeaningAttributes), column, "Check8");
    meaningSubjects_ = option(g_.gPrintTxt.at(PublishPrint::MeaningSubjectAreas), column, "Check9");
    attachments_ = option(g_.gLabelTxt.at(PublishLabel::Attachments), column, "Check23");

    auto* row = new QHBoxLayout;
    perPage_ = new QComboBox;
    perPage_->setObjectName(QStringLiteral("Combo1"));
    for (const char* n : {"10", "20", "50", "100", "200", "500"})
        perPage_->addItem(QString::fromLatin1(n));
    perPage_->setCurrentIndex(1);
    row->addWidget(perPage_);
    auto* label = new QLabel(g_.gLabelTxt.at(PublishLabel::CharacterSet) + QLatin1Char(':'));
    label->setObjectName(QStringLiteral("Label4"));
    charset_ = new QComboBox;
    charset_->setObjectName(QStringLiteral("Combo3"));
    // The code travels as item data, so a code with "(" or a blank description stays whole.
    for (const CharsetItem& item : session_.charsets())
        charset_->addItem(item.text(), item.code);
    if (charset_->count() == 0)
        charset_->addItem(QStringLiteral("UTF-8"), QStringLiteral("UTF-8"));
    charset_->setCurrentIndex(0);
    row->addWidget(label);
    row->addWidget(charset_);
    column->addLayout(row);
    charsetLabel_ = label;

    auto* target = new QHBoxLayout;
    printer_ = new QRadioButton(g_.gLabelTxt.at(PublishLabel::Print));
    printer_->setObjectName(QStringLiteral("Option1"));
    preview_ = new QRadioButton(g_.gLabelTxt.at(PublishLabel::Preview));
    preview_->setObjectName(QStringLiteral("Option2"));
    preview_->setChecked(true);
    target->addWidget(printer_);
    target->addWidget(preview_);
    column->addLayout(target);
}

void PrintWindow::applyOutputMode() {
    mode_ = g_.gOutputMode;
    singleEntry_ = g_.gEinzelBegriff;
    const bool printing = mode_ == shell::OutputMode::PrinterOrPreview;
    attachments_->setVisible(!printing);
    perPage_->setVisible(mode_ == shell::OutputMode::Html);
    charsetLabel_->setVisible(!printing);
    charset_->setVisible(!printing);
    printer_->setVisible(printing);
    preview_->setVisible(printing);
}

filter::FilterState PrintWindow::filter() const {
    return hooks_.filterState ? hooks_.filterState() : filter::FilterState{};
}

// SetFilterStatusPrint: while the filter restricts attributes or subjects, the matching lists
// are left out of the output.
void PrintWindow::applyFilterStatus() {
    const filter::FilterState f = filter();
    const bool entryLevel = f.level == filter::ListLevel::Entry;
    auto set = [](QCheckBox* box, bool restricted) {
        box->setEnabled(!restricted);
        box->setChecked(!restricted);
    };
    set(entryLevel ? entryAttributes_ : meaningAttributes_, !f.attributes.isEmpty());
    set(entryLevel ? entrySubjects_ : meaningSubjects_, !f.subjects.isEmpty());
    filterCaption_->setText(session_.filterCaption(f));
}

PrintChoices PrintWindow::choices() const {
    PrintChoices c;
    c.examples = examples_->isChecked();
    c.entryAttributes = entryAttributes_->isChecked();
    c.entrySubjects = entrySubjects_->isChecked();
    c.meaningAttributes = meaningAttributes_->isChecked();
    c.meaningSubjects = meaningSubjects_->isChecked();
    c.attachments = attachments_->isChecked();
    c.entriesPerPage = perPage_->currentText().toInt();
    c.charset = charset_->currentData().toString();
    return c;
}

void PrintWindow::startRun(const QString& letter) {
    if (!g_.gDB)
        return;
    // The run is of the command that brought the window up, whatever ran since.
    g_.gOutputMode = mode_;
    g_.gEinzelBegriff = singleEntry_;
    session_.chooseLetter(letter);
    const filter::FilterState f = filter();
    const SelectionRequest request = session_.selectionFor(f);
    OutputKind kind = OutputKind::PrinterOrPreview;
    try {
        kind = outputKindOf(g_.gOutputMode);
    } catch (const PublishError& e) {
        shell::LogError(e, kWindow);
        return;
    }
    if (kind == OutputKind::PrinterOrPreview) {
        runPrinted(session_.settingsFor(choices(), {}, f), request);
        return;
    }
    QString file = QFileInfo(g_.gDBPath).completeBaseName() + QLatin1Char('.') + extensionOf(kind);
    shell::AskOutputFileName(file, g_.gLabelTxt.at(shell::LabelTxt::ProgramName), extensionOf(kind));
    if (g_.gFileDialogError != 0 || file.isEmpty())
        return;
    runPublished(session_.settingsFor(choices(), shell::withOutputExtension(file, g_.gOutputMode), f),
                 request);
}

void PrintWindow::runPublished(const RunSettings& settings, const SelectionRequest& request) {
    shell::BusyCursor busy;
    QString done;
    qint64 entries = 0;
    try {
        showStatus(hooks_, g_.gLabelTxt.at(PublishLabel::ReadingData));
        RunSettings asking = settings;
        // Modal while it runs, so no other window reads or writes the rows under it; made when
        // the run starts, after the question below, which comes before the first file.
        std::unique_ptr<shell::window::ModalRunProgress> progress;
        const QString entriesText = g_.gDialogTxt[PublishDialog::EntriesWritten] + QLatin1Char(' ');
        // The Export window's warning, before the file replaces an earlier one.
        asking.confirmReplaced = [this](qint64 replaced) {
            // The question is answered with the arrow, not under the run's hourglass.
            QGuiApplication::setOverrideCursor(Qt::ArrowCursor);
            const bool goOn = shell::askWriteReplacedCharacters(replaced, this);
            QGuiApplication::restoreOverrideCursor();
            return goOn;
        };
        const RunResult r = session_.publish(asking, request, [&](qint64 written) {
            if (!progress)
                progress = std::make_unique<shell::window::ModalRunProgress>(
                    this, g_.gLabelTxt.at(PublishLabel::ReadingData),
                    shell::window::ProgressKind::AnimationOnly);
            if (written % 64 == 0)
                progress->setNote(entriesText + QString::number(written));
            progress->tick();
            return true;
        });
        progress.reset();
        entries = r.entries;
        for (const QString& p : r.problems)
            shell::LogError(0, p, kWindow);
        for (const QString& sheet : r.refusedStyleSheets)
            shell::LogError(0, g_.gDialogTxt[PublishDialog::NotAStyleSheet] + QLatin1Char(' ') + sheet,
                            kWindow);
        for (const QString& sheet : r.outsideStyleSheets)
            shell::LogError(0, g_.gDialogTxt[shell::DialogTxt::OutsideStyleSheet] + QLatin1Char(' ') + sheet,
                            kWindow);
        for (const QString& skipped : r.skippedFiles)
            shell::writeErrorLogLine(shell::RuntimeError::FileNotFound,
                                     QStringLiteral("Not copied, no regular file of the folder: ") + skipped,
                                     kWindow);
        // One file is named itself; a run of several pages, by the folder it wrote them into.
        if (!r.files.isEmpty()) {
            const QString where =
                r.files.size() == 1 ? r.files.first() : QFileInfo(r.files.first()).absolutePath();
            done = g_.gDialogTxt[PublishDialog::Written] + QLatin1Char(' ') + QDir::toNativeSeparators(where);
        }
    } catch (const std::exception& e) {
        shell::LogError(e, kWindow);
    }
    showStatus(hooks_, done);
    if (!done.isEmpty())
        shell::showMessage(done + QChar(13) + g_.gDialogTxt[PublishDialog::EntriesWritten] +
                               QLatin1Char(' ') + QString::number(entries),
                           shell::MsgButtons::Ok, shell::MsgIcon::Information,
                           g_.gLabelTxt.at(shell::LabelTxt::ProgramName), this);
}

void PrintWindow::runPrinted(const RunSettings& settings, const SelectionRequest& request) {
    QPrinter printer(QPrinter::HighResolution);
    report::takeLocalePaperWithoutPrinter(printer);
    auto run = [&](QPrinter* device) {
        shell::BusyCursor busy;
        showStatus(hooks_, g_.gLabelTxt.at(PublishLabel::Printing));
        try {
            session_.print(settings, request, *device);
        } catch (const std::exception& e) {
            shell::LogError(e, kWindow);
        }
        showStatus(hooks_, QString());
    };
    if (preview_->isChecked()) {
        QPrintPreviewDialog dialog(&printer, this);
        connect(&dialog, &QPrintPreviewDialog::paintRequested, this, run);
        dialog.exec();
        return;
    }
    if (!shell::PrinterInstalled().contains(QLatin1Char(',')))
        return;
    QPrintDialog dialog(&printer, this);
    if (dialog.exec() == QDialog::Accepted)
        run(&printer);
}

} // namespace lexo::publish
