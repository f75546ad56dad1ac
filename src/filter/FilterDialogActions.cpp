#include "filter/FilterDialog.h"

#include "filter/FilterDates.h"
#include "filter/FilterError.h"
#include "filter/FilterStore.h"

#include "shell/window/ModalRunProgress.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>

#include <QSignalBlocker>
#include <memory>

namespace lexo::filter {

namespace {

const char* const kWindow = "frmFilter";

QStringList selectedNames(const QListWidget* list) {
    QStringList names;
    for (int row = 0; row < list->count(); ++row)
        if (list->item(row)->isSelected())
            names << list->item(row)->text();
    return names;
}

void fillNames(QListWidget* list, const QStringList& names) {
    list->clear();
    list->addItems(names);
    // The first item gets the focus mark, not the selection.
    if (list->count() > 0)
        list->setCurrentRow(0, QItemSelectionModel::NoUpdate);
}

constexpr int kCaptions[kFilterCheckCount] = {
    LabelTxt::WithRemark,
    LabelTxt::WithSound,
    LabelTxt::WithPicture,
    LabelTxt::InWork,
    LabelTxt::WithAttachment,
    LabelTxt::WithUrl,
    LabelTxt::WithoutAttachment,
    LabelTxt::WithoutUrl,
    LabelTxt::WithoutSound,
    LabelTxt::WithoutPicture,
    LabelTxt::WithoutRemark,
    LabelTxt::WithCrossReference,
    LabelTxt::WithoutCrossReference,
};

} // namespace

QString FilterDialog::label(int index) const {
    return env_.labelText ? env_.labelText(index) : QString();
}

void FilterDialog::warn(int dialogTextIndex) {
    const QString text = env_.dialogText ? env_.dialogText(dialogTextIndex) : QString();
    inMessage_ = true;
    if (env_.warn)
        env_.warn(this, text, label(LabelTxt::Program));
    else
        QMessageBox::warning(this, label(LabelTxt::Program), text);
    inMessage_ = false;
}

void FilterDialog::setCaptions() {
    setWindowTitle(label(LabelTxt::Program) + QLatin1String(": ") + label(LabelTxt::FilterTitle));
    label3_->setText(label(LabelTxt::PageSize));
    label11_->setText(label(LabelTxt::EntryCount));
    label4_->setText(label(LabelTxt::StartRecord));
    label1_->setText(label(LabelTxt::Attributes));
    label2_->setText(label(LabelTxt::Subjects));
    label6_->setText(label(LabelTxt::MatchAgainst));
    option1_->setText(label(LabelTxt::EntryLevel));
    option2_->setText(label(LabelTxt::MeaningLevel));
    label9_->setText(label(LabelTxt::FromDate));
    label10_->setText(label(LabelTxt::ToDate));
    for (int i = 0; i < kFilterCheckCount; ++i)
        checks_[i]->setText(label(kCaptions[i]));
    check14_->setText(label(LabelTxt::IncludeSubEntries));
    command1_->setText(label(LabelTxt::Apply));
    command3_->setText(label(LabelTxt::Reset));
    command2_->setText(label(LabelTxt::Help));
}

void FilterDialog::load() {
    try {
        setCaptions();
        option2_->setVisible(!env_.linkCollection);
        option1_->setChecked(true);
        if (store_) {
            fillCategoryList();
            fillSubjectList();
        }
        fillCountLists();
        label5_->setText(label(LabelTxt::Letter) + QLatin1Char(':'));
        combo5_->clear();
        combo5_->addItem(label(LabelTxt::AllLetters));
        for (char c = 'A'; c <= 'Z'; ++c)
            combo5_->addItem(QString(QLatin1Char(c)));
        combo5_->setCurrentIndex(0);
        check(FilterCheck::Sound)->setVisible(env_.soundDevice);
        setPickersToday();
    } catch (const std::exception& e) {
        if (env_.logError)
            env_.logError(QString::fromLatin1(kWindow), QString::fromUtf8(e.what()));
    }
}

void FilterDialog::reload() {
    text1_->clear();
    text2_->clear();
    for (QCheckBox* box : checks_) {
        box->setChecked(false);
        box->setEnabled(true);
    }
    check14_->setChecked(true);
    combo2_->clear();
    combo3_->clear();
    attributes_.clear();
    subjects_.clear();
    load();
    emitSharedTexts();
}

void FilterDialog::setPickersToday() {
    const QSignalBlocker b1(picker1_);
    const QSignalBlocker b2(picker2_);
    picker1_->setDate(QDate::currentDate());
    picker2_->setDate(QDate::currentDate());
}

void FilterDialog::setFrames(const FilterFrames& frames) {
    frame1_->setVisible(frames.pageSettings);
    frame2_->setVisible(frames.lists);
    frame3_->setVisible(frames.dates);
    frame4_->setVisible(frames.presence);
    frame5_->setVisible(frames.reports);
    if (frames.reports)
        frame5_->raise();
}

int FilterDialog::showFor(FilterOpener opener) {
    setFrames(framesFor(opener));
    return exec();
}

FilterState FilterDialog::state() const {
    FilterState s;
    s.pageSize = combo1_->currentText();
    s.startRecord = combo4_->currentText();
    s.attributes = attributes_;
    s.subjects = subjects_;
    s.level = option1_->isChecked()   ? ListLevel::Entry
              : option2_->isChecked() ? ListLevel::Meaning
                                      : ListLevel::None;
    s.fromDate = text1_->text();
    s.toDate = text2_->text();
    for (int i = 0; i < kFilterCheckCount; ++i)
        s.checks[i] = checks_[i]->isChecked();
    s.reportLetter = combo5_->currentIndex() > 0 ? combo5_->currentText() : QString();
    s.includeSubEntries = check14_->isChecked();
    return s;
}

QString FilterDialog::sharedAttributeText() const {
    return sharedNameListText(attributes_, label(LabelTxt::AllAttributes));
}

QString FilterDialog::sharedSubjectText() const {
    return sharedNameListText(subjects_, label(LabelTxt::AllSubjects));
}

void FilterDialog::showChosen() {
    const QString caption = label(LabelTxt::Chosen) + QStringLiteral(": ");
    const QStringList attributes = selectedNames(combo2_);
    const QStringList subjects = selectedNames(combo3_);
    chosenAttributes_->setText(caption + (attributes.isEmpty() ? label(LabelTxt::AllAttributes)
                                                               : attributes.join(QStringLiteral(", "))));
    chosenSubjects_->setText(
        caption + (subjects.isEmpty() ? label(LabelTxt::AllSubjects) : subjects.join(QStringLiteral(", "))));
}

void FilterDialog::emitSharedTexts() {
    emit filterTextsChanged(sharedAttributeText(), sharedSubjectText());
}

void FilterDialog::fillCategoryList() {
    QStringList names;
    try {
        if (store_)
            names = store_->attributeNames();
    } catch (const std::exception& e) {
        if (env_.logError)
            env_.logError(QStringLiteral("Module1"), QString::fromUtf8(e.what()));
    }
    fillNames(combo2_, names);
    showChosen();
}

void FilterDialog::fillSubjectList() {
    QStringList names;
    try {
        if (store_)
            names = store_->subjectNames();
    } catch (const std::exception& e) {
        if (env_.logError)
            env_.logError(QStringLiteral("Module1"), QString::fromUtf8(e.what()));
    }
    fillNames(combo3_, names);
    showChosen();
}

void FilterDialog::fillCountLists() {
    combo1_->clear();
    combo1_->addItems({"50", "5", "10", "20", "30", "40", "75", "100", "200", "300", "400", "500", "1000"});
    combo1_->setCurrentIndex(0);
    combo4_->clear();
    combo4_->addItems(
        {"---", "5", "10", "20", "30", "40", "50", "75", "100", "200", "300", "400", "500", "1000"});
    combo4_->setCurrentIndex(0);
}

void FilterDialog::resetCriteria() {
    if (combo2_->count() > 0)
        combo2_->setCurrentRow(0, QItemSelectionModel::NoUpdate);
    if (combo3_->count() > 0)
        combo3_->setCurrentRow(0, QItemSelectionModel::NoUpdate);
    option1_->setChecked(true);
    combo1_->setCurrentIndex(0);
    combo4_->setCurrentIndex(0);
    for (QCheckBox* box : checks_)
        box->setChecked(false);
    for (QCheckBox* box : checks_)
        box->setEnabled(true);
}

void FilterDialog::updatePartner(FilterCheck which) {
    if (const auto partner = exclusivePartner(which))
        check(*partner)->setEnabled(!check(which)->isChecked());
}

void FilterDialog::restorePairs() {
    using C = FilterCheck;
    const C order[][2] = {
        {C::CrossReference, C::NoCrossReference},
        {C::NoCrossReference, C::CrossReference},
        {C::Url, C::NoUrl},
        {C::NoUrl, C::Url},
        {C::Attachment, C::NoAttachment},
        {C::NoAttachment, C::Attachment},
        {C::Picture, C::NoPicture},
        {C::NoPicture, C::Picture},
        {C::Sound, C::NoSound},
        {C::NoSound, C::Sound},
        {C::Remark, C::NoRemark},
        {C::NoRemark, C::Remark},
    };
    for (const auto& arrow : order)
        check(arrow[1])->setEnabled(!check(arrow[0])->isChecked());
}

void FilterDialog::apply() {
    const DateRangeTexts dates = completeDateRange({text1_->text(), text2_->text()}, QDate::currentDate());
    text1_->setText(dates.from);
    text2_->setText(dates.to);
    attributes_ = selectedNames(combo2_);
    subjects_ = selectedNames(combo3_);
    emitSharedTexts();
    try {
        if (!store_)
            throw FilterError(QStringLiteral("No collection is open"));
        // The ids go in block by block under a progress window that keeps other windows still.
        std::unique_ptr<shell::window::ModalRunProgress> progress;
        store_->setProgress([&](qint64 done, qint64 total) {
            if (!progress)
                progress = std::make_unique<shell::window::ModalRunProgress>(this, label(LabelTxt::Applying));
            progress->step(done, total);
        });
        const auto unhook = qScopeGuard([&] { store_->setProgress({}); });
        store_->applySelection(state());
    } catch (const std::exception& e) {
        // The dialog stays open: the user may correct the criteria and apply again.
        if (env_.logError)
            env_.logError(QString::fromLatin1(kWindow), QString::fromUtf8(e.what()));
        return;
    }
    accept();
}

void FilterDialog::reset() {
    combo5_->setCurrentIndex(0);
    setPickersToday();
    text1_->clear();
    text2_->clear();
    for (QCheckBox* box : checks_)
        box->setChecked(false);
    for (QCheckBox* box : checks_)
        box->setEnabled(true);
    combo1_->setCurrentIndex(0);
    combo2_->clearSelection();
    combo3_->clearSelection();
    attributes_.clear();
    subjects_.clear();
    emitSharedTexts();
    combo4_->setCurrentIndex(0);
    option1_->setChecked(true);
    try {
        if (store_)
            store_->clearSelection();
    } catch (const std::exception& e) {
        if (env_.logError)
            env_.logError(QString::fromLatin1(kWindow), QString::fromUtf8(e.what()));
    }
}

void FilterDialog::help() {
    if (env_.showHelp)
        env_.showHelp(QStringLiteral("html/lexo9f5e.htm"));
}

bool FilterDialog::checkDateOnLeave(QLineEdit* box) {
    if (inMessage_ || box->text().isEmpty() || parseTypedDate(box->text()))
        return false;
    warn(DialogTxt::BadDate);
    box->clear();
    box->setFocus();
    return true;
}

bool FilterDialog::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusOut && (watched == text1_ || watched == text2_))
        checkDateOnLeave(static_cast<QLineEdit*>(watched));
    return QDialog::eventFilter(watched, event);
}

bool FilterDialog::event(QEvent* event) {
    if (event->type() == QEvent::WindowActivate)
        restorePairs();
    return QDialog::event(event);
}

} // namespace lexo::filter
