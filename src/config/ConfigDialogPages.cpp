#include "ConfigDialog.h"

#include "InputRules.h"

#include "database/schema/TableCatalogue.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

namespace lexo::config {

namespace {

template <typename W> W* named(const QString& name, QWidget* parent) {
    auto* w = new W(parent);
    w->setObjectName(name);
    return w;
}

QString indexed(const char* name, int index) {
    return QStringLiteral("%1(%2)").arg(QLatin1String(name)).arg(index);
}

// A frame of controls stacked top to bottom.
QGroupBox* frame(const QString& name, QWidget* parent) {
    auto* box = named<QGroupBox>(name, parent);
    new QVBoxLayout(box);
    return box;
}

template <typename W> W* addTo(QWidget* container, const QString& name) {
    auto* w = named<W>(name, container);
    container->layout()->addWidget(w);
    return w;
}

QWidget* page(QTabWidget* tabs) {
    auto* p = new QWidget(tabs);
    new QVBoxLayout(p);
    return p;
}

QTableView* grid(const QString& name, QWidget* parent) {
    auto* view = named<QTableView>(name, parent);
    view->horizontalHeader()->setStretchLastSection(true);
    view->verticalHeader()->hide();
    return view;
}

} // namespace

void ConfigDialog::buildPages() {
    auto* outer = new QVBoxLayout(this);
    tabs_ = named<QTabWidget>(QStringLiteral("SSTab1"), this);
    outer->addWidget(tabs_);
    QWidget* (ConfigDialog::*const builders[])() = {
        &ConfigDialog::buildLanguagePage,      &ConfigDialog::buildSoundPage,
        &ConfigDialog::buildTextsPage,         &ConfigDialog::buildLetterPage,
        &ConfigDialog::buildPronunciationPage, &ConfigDialog::buildPrintTextPage,
        &ConfigDialog::buildHtmlPage,          &ConfigDialog::buildPrintFontPage,
        &ConfigDialog::buildXmlPage,           &ConfigDialog::buildSeparatorPage,
        &ConfigDialog::buildGeneralPage,       &ConfigDialog::buildPublisherPage,
        &ConfigDialog::buildReportPage,        &ConfigDialog::buildArticlePage};
    for (auto build : builders)
        tabs_->addTab((this->*build)(), QString());
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    for (const char* name : {"Command1", "Command2", "Command4"})
        buttons->addWidget(named<QPushButton>(QLatin1String(name), this));
    outer->addLayout(buttons);
    findChild<QPushButton*>(QStringLiteral("Command1"))->setDefault(true);
}

QWidget* ConfigDialog::buildLanguagePage() {
    QWidget* p = page(tabs_);
    QGroupBox* f = frame(QStringLiteral("Frame19"), p);
    p->layout()->addWidget(f);
    auto* lists = new QGridLayout;
    static_cast<QVBoxLayout*>(f->layout())->addLayout(lists);
    lists->addWidget(named<QLabel>(QStringLiteral("Label2"), f), 0, 0);
    lists->addWidget(named<QLabel>(QStringLiteral("Label3"), f), 0, 1);
    grid1_ = named<QListWidget>(QStringLiteral("Grid1"), f);
    grid2_ = named<QListWidget>(QStringLiteral("Grid2"), f);
    for (QListWidget* g : {grid1_, grid2_})
        g->setIconSize(QSize(16, 11));
    lists->addWidget(grid1_, 1, 0);
    lists->addWidget(grid2_, 1, 1);
    lists->addWidget(named<QCheckBox>(QStringLiteral("Check7"), f), 2, 0);
    lists->addWidget(named<QCheckBox>(QStringLiteral("Check8"), f), 2, 1);
    lists->addWidget(named<QPushButton>(QStringLiteral("Command5"), f), 3, 0);
    const char* labels[] = {"Label10", "Label11", "Label26"};
    const char* names[] = {"List4", "List5", "List6"};
    for (int i = 0; i < 3; ++i) {
        lists->addWidget(named<QLabel>(QLatin1String(labels[i]), f), 4, i);
        fontLists_[std::size_t(i)] = named<QListWidget>(QLatin1String(names[i]), f);
        lists->addWidget(fontLists_[std::size_t(i)], 5, i);
    }
    return p;
}

QWidget* ConfigDialog::buildSoundPage() {
    QWidget* p = page(tabs_);
    addTo<QLabel>(p, QStringLiteral("Label1"));
    addTo<QPushButton>(p, QStringLiteral("Command3"));
    const std::pair<const char*, std::vector<const char*>> groups[] = {
        {"Frame7", {"khz11", "khz22", "khz44"}}, {"Frame9", {"bit8", "bit16"}}, {"Frame3", {"one", "two"}}};
    for (const auto& [frameName, options] : groups) {
        QGroupBox* f = frame(QLatin1String(frameName), p);
        p->layout()->addWidget(f);
        for (const char* option : options)
            addTo<QRadioButton>(f, QLatin1String(option));
    }
    static_cast<QVBoxLayout*>(p->layout())->addStretch();
    return p;
}

QWidget* ConfigDialog::buildTextsPage() {
    QWidget* p = page(tabs_);
    const char* names[] = {"DBGrid1", "DBGrid2", "DBGrid3"};
    for (int i = 0; i < 3; ++i) {
        textGrids_[std::size_t(i)] = grid(QLatin1String(names[i]), p);
        p->layout()->addWidget(textGrids_[std::size_t(i)]);
    }
    QGroupBox* f = frame(QStringLiteral("Frame4"), p);
    p->layout()->addWidget(f);
    addTo<QLabel>(f, QStringLiteral("Label9"));
    addTo<QRadioButton>(f, QStringLiteral("Option1"));
    addTo<QRadioButton>(f, QStringLiteral("Option2"));
    return p;
}

QWidget* ConfigDialog::buildLetterPage() {
    QWidget* p = page(tabs_);
    addTo<QLabel>(p, QStringLiteral("Label4"));
    dataGrid1_ = grid(QStringLiteral("DataGrid1"), p);
    dataGrid1_->horizontalHeader()->setStretchLastSection(false);
    dataGrid1_->viewport()->installEventFilter(this);
    p->layout()->addWidget(dataGrid1_);
    addTo<QLabel>(p, QStringLiteral("Label5"));
    list2_ = addTo<QListWidget>(p, QStringLiteral("List2"));
    return p;
}

QWidget* ConfigDialog::buildPronunciationPage() {
    QWidget* p = page(tabs_);
    QGroupBox* f = frame(QStringLiteral("Frame5"), p);
    p->layout()->addWidget(f);
    addTo<QLabel>(f, QStringLiteral("Label6"));
    label7_ = addTo<QLabel>(f, QStringLiteral("Label7"));
    addTo<QLabel>(f, QStringLiteral("Label8"));
    list3_ = addTo<QListWidget>(f, QStringLiteral("List3"));
    addTo<QLabel>(f, QStringLiteral("Label25"));
    label24_ = addTo<QLabel>(f, QStringLiteral("Label24"));
    textBox3_ = addTo<QLineEdit>(f, QStringLiteral("TextBox3"));
    return p;
}

QWidget* ConfigDialog::buildPrintTextPage() {
    QWidget* p = page(tabs_);
    QGroupBox* f = frame(QStringLiteral("Frame6"), p);
    p->layout()->addWidget(f);
    dbGrid5_ = grid(QStringLiteral("DBGrid5"), f);
    f->layout()->addWidget(dbGrid5_);
    return p;
}

QWidget* ConfigDialog::buildHtmlPage() {
    QWidget* p = page(tabs_);
    QGroupBox* f = frame(QStringLiteral("Frame8"), p);
    p->layout()->addWidget(f);
    for (int i : {0, 1, 3, 4, 5})
        addTo<QCheckBox>(f, indexed("Check3", i));
    addTo<QLabel>(f, QStringLiteral("Label12"));
    auto* iconRow = new QHBoxLayout;
    static_cast<QVBoxLayout*>(f->layout())->addLayout(iconRow);
    iconRow->addWidget(named<QLineEdit>(QStringLiteral("Text1"), f));
    iconRow->addWidget(named<QPushButton>(QStringLiteral("Command6"), f));
    addTo<QLabel>(f, QStringLiteral("Label13"));
    auto* days = addTo<QLineEdit>(f, QStringLiteral("Text3"));
    days->setMaxLength(2);
    days->installEventFilter(new KeyFilter(KeyRule::Digits, days));
    addTo<QLabel>(f, QStringLiteral("Label14"));
    auto* cssRow = new QHBoxLayout;
    static_cast<QVBoxLayout*>(f->layout())->addLayout(cssRow);
    cssRow->addWidget(named<QLineEdit>(QStringLiteral("Text4"), f));
    cssRow->addWidget(named<QPushButton>(QStringLiteral("Command7"), f));
    QGroupBox* paths = frame(QStringLiteral("Frame16"), p);
    p->layout()->addWidget(paths);
    for (int i = 0; i < 3; ++i)
        addTo<QRadioButton>(paths, indexed("Option4", i));
    return p;
}

QWidget* ConfigDialog::buildPrintFontPage() {
    QWidget* p = page(tabs_);
    QGroupBox* f = named<QGroupBox>(QStringLiteral("Frame10"), p);
    p->layout()->addWidget(f);
    auto* layout = new QGridLayout(f);
    for (int i = 0; i < database::kPrintFontElementCount; ++i) {
        command8_[std::size_t(i)] = named<QPushButton>(indexed("Command8", i), f);
        label15_[std::size_t(i)] = named<QLabel>(indexed("Label15", i), f);
        layout->addWidget(command8_[std::size_t(i)], i, 0);
        layout->addWidget(label15_[std::size_t(i)], i, 1);
    }
    layout->addWidget(named<QPushButton>(QStringLiteral("Command12"), f), database::kPrintFontElementCount,
                      0);
    return p;
}

QWidget* ConfigDialog::buildXmlPage() {
    QWidget* p = page(tabs_);
    QGroupBox* f = frame(QStringLiteral("Frame11"), p);
    p->layout()->addWidget(f);
    addTo<QLabel>(f, QStringLiteral("Label16"));
    addTo<QLineEdit>(f, QStringLiteral("Text5"));
    addTo<QPushButton>(f, QStringLiteral("Command9"));
    static_cast<QVBoxLayout*>(p->layout())->addStretch();
    return p;
}

QWidget* ConfigDialog::buildSeparatorPage() {
    QWidget* p = page(tabs_);
    QGroupBox* f = frame(QStringLiteral("Frame12"), p);
    p->layout()->addWidget(f);
    for (const auto& [labelName, boxName] : {std::pair{"Label17", "Text6"}, std::pair{"Label18", "Text7"}}) {
        addTo<QLabel>(f, QLatin1String(labelName));
        auto* box = addTo<QLineEdit>(f, QLatin1String(boxName));
        box->setMaxLength(1);
        box->installEventFilter(new KeyFilter(KeyRule::Separators, box));
    }
    static_cast<QVBoxLayout*>(p->layout())->addStretch();
    return p;
}

QWidget* ConfigDialog::buildGeneralPage() {
    QWidget* p = page(tabs_);
    QGroupBox* f1 = frame(QStringLiteral("Frame1"), p);
    p->layout()->addWidget(f1);
    addTo<QLineEdit>(f1, QStringLiteral("Text2"));
    QGroupBox* f2 = frame(QStringLiteral("Frame2"), p);
    p->layout()->addWidget(f2);
    addTo<QCheckBox>(f2, QStringLiteral("Check1"));
    addTo<QCheckBox>(f2, QStringLiteral("Check2"));
    QGroupBox* f13 = frame(QStringLiteral("Frame13"), p);
    p->layout()->addWidget(f13);
    addTo<QCheckBox>(f13, QStringLiteral("Check4"));
    addTo<QRadioButton>(f13, indexed("Option3", 0));
    addTo<QRadioButton>(f13, indexed("Option3", 1));
    addTo<QCheckBox>(f13, QStringLiteral("Check5"));
    QGroupBox* f15 = frame(QStringLiteral("Frame15"), p);
    p->layout()->addWidget(f15);
    addTo<QCheckBox>(f15, QStringLiteral("Check6"));
    addTo<QLabel>(f15, QStringLiteral("Label21"));
    addTo<QLineEdit>(f15, QStringLiteral("Text9"));
    QGroupBox* f20 = frame(QStringLiteral("Frame20"), p);
    p->layout()->addWidget(f20);
    text11_ = addTo<QLineEdit>(f20, QStringLiteral("Text11"));
    text11_->setReadOnly(true);
    addTo<QPushButton>(f20, QStringLiteral("SSCommand1"));
    return p;
}

QWidget* ConfigDialog::buildPublisherPage() {
    QWidget* p = page(tabs_);
    QGroupBox* f = named<QGroupBox>(QStringLiteral("Frame14"), p);
    p->layout()->addWidget(f);
    auto* form = new QFormLayout(f);
    form->addRow(named<QLabel>(QStringLiteral("Label20"), f));
    const char* fields[] = {"Autorname", "Copyright", "AutorWebURL", "AutorEMail"};
    for (int i = 0; i < 4; ++i) {
        text8_[std::size_t(i)] = named<QLineEdit>(indexed("Text8", i), f);
        // Longer text would be refused only at save.
        text8_[std::size_t(i)]->setMaxLength(
            database::textFieldSize(QStringLiteral("Autor"), QString::fromLatin1(fields[i])));
        form->addRow(named<QLabel>(indexed("Label19", i), f), text8_[std::size_t(i)]);
    }
    return p;
}

QWidget* ConfigDialog::buildReportPage() {
    QWidget* p = page(tabs_);
    QGroupBox* f = named<QGroupBox>(QStringLiteral("Frame17"), p);
    p->layout()->addWidget(f);
    auto* layout = new QGridLayout(f);
    for (int i = 0; i < int(command10_.size()); ++i) {
        command10_[std::size_t(i)] = named<QPushButton>(indexed("Command10", i), f);
        layout->addWidget(command10_[std::size_t(i)], i % 7, i / 7);
    }
    layout->addWidget(named<QPushButton>(QStringLiteral("Command11"), f), 7, 0);
    layout->addWidget(named<QLabel>(QStringLiteral("Label22"), f), 8, 0);
    text10_ = named<QLineEdit>(QStringLiteral("Text10"), f);
    text10_->setMaxLength(8);
    text10_->installEventFilter(new KeyFilter(KeyRule::Digits, text10_));
    layout->addWidget(text10_, 8, 1);
    return p;
}

QWidget* ConfigDialog::buildArticlePage() {
    QWidget* p = page(tabs_);
    QGroupBox* f = frame(QStringLiteral("Frame18"), p);
    p->layout()->addWidget(f);
    f->setMouseTracking(true);
    f->installEventFilter(this);
    addTo<QLabel>(f, QStringLiteral("Label23"));
    dataGrid2_ = grid(QStringLiteral("DataGrid2"), f);
    dataGrid2_->setMouseTracking(true);
    dataGrid2_->viewport()->installEventFilter(this);
    f->layout()->addWidget(dataGrid2_);
    auto* row = new QHBoxLayout;
    static_cast<QVBoxLayout*>(f->layout())->addLayout(row);
    textBox2_ = named<QLineEdit>(QStringLiteral("TextBox2"), f);
    textBox2_->setMaxLength(database::textFieldSize(QStringLiteral("WArtikel"), QStringLiteral("Artikel")));
    row->addWidget(textBox2_);
    row->addWidget(named<QPushButton>(QStringLiteral("SSCommand16"), f));
    addTo<QLabel>(f, QStringLiteral("Label27"));
    textBox1_ = addTo<QLineEdit>(f, QStringLiteral("TextBox1"));
    textBox1_->setMaxLength(
        database::textFieldSize(QStringLiteral("Sprache"), QStringLiteral("IgnoreAtSort")));
    return p;
}

} // namespace lexo::config
