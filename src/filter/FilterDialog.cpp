#include "filter/FilterDialog.h"

#include "filter/CountBoxGuard.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

namespace lexo::filter {

namespace {

template <typename W> W* named(W* widget, const char* name) {
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}

QFrame* newFrame(QWidget* parent, const char* name) {
    auto* frame = named(new QFrame(parent), name);
    frame->setFrameShape(QFrame::StyledPanel);
    return frame;
}

QLineEdit* newDateText(QWidget* parent, const char* name) {
    auto* box = named(new QLineEdit(parent), name);
    // Only digits and points reach the box.
    box->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9.]*")), box));
    return box;
}

QDateEdit* newPicker(QWidget* parent, const char* name) {
    auto* picker = named(new QDateEdit(parent), name);
    picker->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
    picker->setCalendarPopup(true);
    return picker;
}

} // namespace

FilterDialog::FilterDialog(FilterDialogEnv env, FilterStore* store, QWidget* parent)
    : QDialog(parent), env_(std::move(env)), store_(store) {
    setObjectName(QStringLiteral("frmFilter"));
    setModal(true);

    auto* grid = new QGridLayout(this);
    // Frame5 lies over Frame1; openers show at most one of them.
    grid->addWidget(buildPageFrame(), 0, 0);
    grid->addWidget(buildReportFrame(), 0, 0);
    grid->addWidget(buildListFrame(), 1, 0);
    grid->addWidget(buildDateFrame(), 2, 0);
    grid->addWidget(buildPresenceFrame(), 3, 0);

    auto* buttons = new QHBoxLayout;
    command1_ = named(new QPushButton(this), "Command1");
    command3_ = named(new QPushButton(this), "Command3");
    command2_ = named(new QPushButton(this), "Command2");
    ssCommand1_ = named(new QPushButton(this), "SSCommand1");
    ssCommand1_->hide();
    command1_->setDefault(true);
    buttons->addStretch();
    buttons->addWidget(command1_);
    buttons->addWidget(command3_);
    buttons->addWidget(command2_);
    grid->addLayout(buttons, 4, 0);

    connectControls();
    // The first access loads the dialog: its defaults come from the load.
    load();
}

QFrame* FilterDialog::buildPageFrame() {
    frame1_ = newFrame(this, "Frame1");
    auto* row = new QHBoxLayout(frame1_);
    label3_ = named(new QLabel(frame1_), "Label3");
    combo1_ = named(new QComboBox(frame1_), "Combo1");
    combo1_->setEditable(true);
    combo1_->setInsertPolicy(QComboBox::NoInsert);
    label11_ = named(new QLabel(frame1_), "Label11");
    label4_ = named(new QLabel(frame1_), "Label4");
    label4_->hide();
    combo4_ = named(new QComboBox(frame1_), "Combo4");
    combo4_->setEditable(true);
    combo4_->setInsertPolicy(QComboBox::NoInsert);
    // The start record is fixed by design: the user cannot change it.
    combo4_->setEnabled(false);
    for (QWidget* w :
         {static_cast<QWidget*>(label3_), static_cast<QWidget*>(combo1_), static_cast<QWidget*>(label11_),
          static_cast<QWidget*>(label4_), static_cast<QWidget*>(combo4_)})
        row->addWidget(w);
    row->addStretch();
    return frame1_;
}

QFrame* FilterDialog::buildListFrame() {
    frame2_ = newFrame(this, "Frame2");
    auto* grid = new QGridLayout(frame2_);
    label1_ = named(new QLabel(frame2_), "Label1");
    label2_ = named(new QLabel(frame2_), "Label2");
    combo2_ = named(new QListWidget(frame2_), "Combo2");
    combo3_ = named(new QListWidget(frame2_), "Combo3");
    combo2_->setSelectionMode(QAbstractItemView::MultiSelection);
    combo3_->setSelectionMode(QAbstractItemView::MultiSelection);
    label6_ = named(new QLabel(frame2_), "Label6");
    option1_ = named(new QRadioButton(frame2_), "Option1");
    option2_ = named(new QRadioButton(frame2_), "Option2");
    grid->addWidget(label1_, 0, 0);
    grid->addWidget(label2_, 0, 1);
    grid->addWidget(combo2_, 1, 0);
    grid->addWidget(combo3_, 1, 1);
    // Ten rows in sight and the choices named below: a choice scrolled out of view still shows.
    chosenAttributes_ = named(new QLabel(frame2_), "Label12");
    chosenSubjects_ = named(new QLabel(frame2_), "Label13");
    for (QLabel* chosen : {chosenAttributes_, chosenSubjects_})
        chosen->setWordWrap(true);
    for (QListWidget* list : {combo2_, combo3_})
        list->setMinimumHeight(list->fontMetrics().height() * 10 + 2 * list->frameWidth());
    grid->addWidget(chosenAttributes_, 2, 0);
    grid->addWidget(chosenSubjects_, 2, 1);
    auto* options = new QHBoxLayout;
    options->addWidget(label6_);
    options->addWidget(option1_);
    options->addWidget(option2_);
    options->addStretch();
    grid->addLayout(options, 3, 0, 1, 2);
    return frame2_;
}

QFrame* FilterDialog::buildDateFrame() {
    frame3_ = newFrame(this, "Frame3");
    auto* grid = new QGridLayout(frame3_);
    label9_ = named(new QLabel(frame3_), "Label9");
    text1_ = newDateText(frame3_, "Text1");
    picker1_ = newPicker(frame3_, "DTPicker1");
    label10_ = named(new QLabel(frame3_), "Label10");
    text2_ = newDateText(frame3_, "Text2");
    picker2_ = newPicker(frame3_, "DTPicker2");
    grid->addWidget(label9_, 0, 0);
    grid->addWidget(text1_, 0, 1);
    grid->addWidget(picker1_, 0, 2);
    grid->addWidget(label10_, 1, 0);
    grid->addWidget(text2_, 1, 1);
    grid->addWidget(picker2_, 1, 2);
    return frame3_;
}

QFrame* FilterDialog::buildPresenceFrame() {
    frame4_ = newFrame(this, "Frame4");
    auto* grid = new QGridLayout(frame4_);
    // Presence on the left, absence on the right, pairs side by side.
    const FilterCheck layout[][2] = {
        {FilterCheck::Remark, FilterCheck::NoRemark},
        {FilterCheck::Sound, FilterCheck::NoSound},
        {FilterCheck::Picture, FilterCheck::NoPicture},
        {FilterCheck::Attachment, FilterCheck::NoAttachment},
        {FilterCheck::Url, FilterCheck::NoUrl},
        {FilterCheck::CrossReference, FilterCheck::NoCrossReference},
    };
    for (int i = 0; i < kFilterCheckCount; ++i) {
        const QByteArray name = "Check" + QByteArray::number(i + 1);
        checks_[i] = named(new QCheckBox(frame4_), name.constData());
    }
    int row = 0;
    for (const auto& pair : layout) {
        grid->addWidget(check(pair[0]), row, 0);
        grid->addWidget(check(pair[1]), row, 1);
        ++row;
    }
    grid->addWidget(check(FilterCheck::InWork), row, 0);
    return frame4_;
}

QFrame* FilterDialog::buildReportFrame() {
    frame5_ = newFrame(this, "Frame5");
    auto* row = new QHBoxLayout(frame5_);
    label5_ = named(new QLabel(frame5_), "Label5");
    combo5_ = named(new QComboBox(frame5_), "Combo5");
    check14_ = named(new QCheckBox(frame5_), "Check14");
    check14_->setChecked(true);
    row->addWidget(label5_);
    row->addWidget(combo5_);
    row->addWidget(check14_);
    row->addStretch();
    frame5_->hide();
    return frame5_;
}

void FilterDialog::connectControls() {
    connect(combo2_, &QListWidget::itemSelectionChanged, this, &FilterDialog::showChosen);
    connect(combo3_, &QListWidget::itemSelectionChanged, this, &FilterDialog::showChosen);
    connect(command1_, &QPushButton::clicked, this, &FilterDialog::apply);
    connect(command3_, &QPushButton::clicked, this, &FilterDialog::reset);
    connect(command2_, &QPushButton::clicked, this, &FilterDialog::help);
    connect(ssCommand1_, &QPushButton::clicked, this, &FilterDialog::reset);
    for (int i = 0; i < kFilterCheckCount; ++i) {
        const auto which = static_cast<FilterCheck>(i + 1);
        if (exclusivePartner(which))
            connect(checks_[i], &QCheckBox::toggled, this, [this, which] { updatePartner(which); });
    }
    connect(picker1_, &QDateEdit::dateChanged, this,
            [this](const QDate& d) { text1_->setText(d.toString(QStringLiteral("dd.MM.yyyy"))); });
    connect(picker2_, &QDateEdit::dateChanged, this,
            [this](const QDate& d) { text2_->setText(d.toString(QStringLiteral("dd.MM.yyyy"))); });
    // The count boxes let editing keys work and refuse letters; an empty page size means 50.
    const auto warnKey = [this] { warn(DialogTxt::BadPageSizeKey); };
    new CountBoxGuard(combo1_, QString::fromLatin1(kDefaultPageSize), EditingKeys::Allowed, warnKey);
    new CountBoxGuard(combo4_, QString::fromLatin1(kNoStartRecord), EditingKeys::Allowed, warnKey);
    for (QObject* o : {static_cast<QObject*>(text1_), static_cast<QObject*>(text2_)})
        o->installEventFilter(this);
}

} // namespace lexo::filter
