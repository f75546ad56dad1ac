#include "ConfigDialog.h"

#include "TableGridModel.h"

#include "shell/Shared.h"

#include "jet/Database.h"

#include <QCheckBox>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>

namespace lexo::config {

namespace {
constexpr const char* kHelpTopic = "html\\lexo9f79.htm";
} // namespace

ConfigDialog::ConfigDialog(shell::Shared& g, ConfigDialogEnv env, QWidget* parent)
    : QDialog(parent), g_(g), env_(std::move(env)) {
    setObjectName(QString::fromLatin1(Source));
    setModal(true);
    buildPages();
    connectControls();
}

ConfigDialog::~ConfigDialog() = default;

void ConfigDialog::connectControls() {
    const auto button = [this](const QString& name) { return findChild<QPushButton*>(name); };
    connect(button(QStringLiteral("Command1")), &QPushButton::clicked, this, &ConfigDialog::save);
    connect(button(QStringLiteral("Command2")), &QPushButton::clicked, this, &ConfigDialog::cancel);
    connect(button(QStringLiteral("Command4")), &QPushButton::clicked, this, [this] {
        if (env_.showHelp)
            env_.showHelp(QString::fromLatin1(kHelpTopic));
    });
    connect(button(QStringLiteral("Command3")), &QPushButton::clicked, this, [this] {
        if (env_.soundInfo)
            env_.soundInfo();
        activate();
    });
    connect(button(QStringLiteral("Command5")), &QPushButton::clicked, this, &ConfigDialog::addLanguageRow);
    connect(button(QStringLiteral("Command6")), &QPushButton::clicked, this, [this] {
        pickFile(findChild<QLineEdit*>(QStringLiteral("Text1")), QStringLiteral("Bilder (*.jpg *.gif)"));
    });
    connect(button(QStringLiteral("Command7")), &QPushButton::clicked, this, [this] {
        pickFile(findChild<QLineEdit*>(QStringLiteral("Text4")), QStringLiteral("Stylesheets (*.css)"));
    });
    connect(button(QStringLiteral("Command9")), &QPushButton::clicked, this, [this] {
        pickFile(findChild<QLineEdit*>(QStringLiteral("Text5")), QStringLiteral("Stylesheets (*.css)"));
    });
    for (int i = 0; i < database::kPrintFontElementCount; ++i)
        connect(command8_[std::size_t(i)], &QPushButton::clicked, this, [this, i] { changePrintFont(i); });
    for (int i = 0; i < int(command10_.size()); ++i)
        connect(command10_[std::size_t(i)], &QPushButton::clicked, this, [this, i] { openReportElement(i); });
    connect(button(QStringLiteral("Command11")), &QPushButton::clicked, this,
            &ConfigDialog::copyReportGeometry);
    connect(button(QStringLiteral("Command12")), &QPushButton::clicked, this,
            &ConfigDialog::defaultPrintFonts);
    connect(button(QStringLiteral("SSCommand1")), &QPushButton::clicked, this,
            &ConfigDialog::changeDataFolder);
    QPushButton* addArticle = button(QStringLiteral("SSCommand16"));
    connect(addArticle, &QPushButton::clicked, this, &ConfigDialog::addArticleRow);
    // Enter only moves on to the button; the article is added by the button.
    connect(textBox2_, &QLineEdit::returnPressed, addArticle, [addArticle] { addArticle->setFocus(); });
    connect(findChild<QCheckBox*>(QStringLiteral("Check3(0)")), &QCheckBox::toggled, this, [this](bool on) {
        if (on)
            pictureAsUrlClicked(0);
    });
    connect(tabs_, &QTabWidget::currentChanged, this, &ConfigDialog::tabChanged);
    connect(list3_, &QListWidget::itemClicked, this, &ConfigDialog::pronunciationFontChosen);
    for (int i = 0; i < int(fontLists_.size()); ++i) {
        QListWidget* list = fontLists_[std::size_t(i)];
        connect(list, &QListWidget::itemClicked, this,
                [this, i](QListWidgetItem* item) { setFontLabel(i, item->text()); });
    }
    for (QListWidget* grid : {grid1_, grid2_})
        connect(grid, &QListWidget::itemClicked, this, [this] {
            if (auto* description = findChild<QLineEdit*>(QStringLiteral("Text2")))
                description->setFocus();
        });
    for (const char* name : {"Text1", "Text3", "Text4", "Text5", "Text6", "Text7"}) {
        auto* box = findChild<QLineEdit*>(QLatin1String(name));
        connect(box, &QLineEdit::textChanged, this, [this, box] { boxChanged(box); });
    }
}

int ConfigDialog::showModal() {
    return exec();
}

void ConfigDialog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    activate();
}

bool ConfigDialog::eventFilter(QObject* watched, QEvent* event) {
    // The letter columns share the grid's width, whatever it becomes.
    if (event->type() == QEvent::Resize && dataGrid1_ && watched == dataGrid1_->viewport())
        layoutLetterGrid();
    if (event->type() == QEvent::MouseMove) {
        if (env_.hideToolTip)
            env_.hideToolTip();
        g_.gLastHintKey = -1;
        if (env_.setStatusText) {
            const bool overArticles = dataGrid2_ && watched == dataGrid2_->viewport();
            env_.setStatusText(overArticles ? label(657) : QString());
        }
    }
    return QDialog::eventFilter(watched, event);
}

QString ConfigDialog::label(int position) const {
    return g_.gLabelTxt[position];
}

QString ConfigDialog::dialogText(int position) const {
    return g_.gDialogTxt.text(position);
}

std::int32_t ConfigDialog::message(int dialogTextPosition, shell::MsgButtons buttons, shell::MsgIcon icon) {
    const std::int32_t answer =
        env_.message
            ? env_.message(dialogTextPosition < 0 ? QString() : dialogText(dialogTextPosition), buttons, icon)
            : shell::MsgAnswer::No;
    g_.gAntwort = answer;
    return answer;
}

void ConfigDialog::logError(const std::exception& e) const {
    if (env_.logError)
        env_.logError(e);
}

bool ConfigDialog::isLinkCollection() const {
    return g_.gProjektTyp == shell::DictionaryKind::LinkCollection;
}

} // namespace lexo::config
