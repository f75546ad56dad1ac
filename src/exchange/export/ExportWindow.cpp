#include "ExportWindow.h"

#include "exchange/common/ImportTexts.h"

#include "database/rows/EntrySortKey.h"
#include "shell/CenterForm.h"
#include "shell/HelpTopics.h"
#include "shell/LogError.h"
#include "shell/Messages.h"
#include "shell/Shared.h"
#include "shell/window/BusyCursor.h"
#include "shell/window/ModalRunProgress.h"
#include "shell/window/StatusLine.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace lexo::exchange {

namespace {

// One row per target: its button, the save dialog's extension and filter. The buttons follow
// the rows' order, so a new target is one row here and one value of ExportFormat.
struct FormatRow {
    ExportFormat format;
    int menuCaption;  // gMenuTxt position of the button's caption, or -1
    int labelCaption; // gLabelTxt position, or -1
    const char* fixedCaption;
    const char* extension;
    const char* filter;
};

constexpr FormatRow kFormats[] = {
    {ExportFormat::Access, MenuTxt::AccessFormat, -1, nullptr, "MDB", "Access (*.MDB *.mdb)"},
    {ExportFormat::Text, MenuTxt::TextFormat, -1, nullptr, "TXT", "Text (*.TXT *.txt)"},
    {ExportFormat::Csv, -1, -1, "CSV", "CSV", "CSV (*.CSV *.csv)"},
    {ExportFormat::Excel, -1, LabelTxt::ExcelFormat, nullptr, "XLSX", "Excel (*.xlsx *.XLSX)"},
    {ExportFormat::Paradox, -1, LabelTxt::ParadoxFormat, nullptr, "DB", "Paradox-DB(*.DB *.db)"},
    {ExportFormat::Odbc, MenuTxt::OdbcFormat, -1, nullptr, "", ""},
};
static_assert(std::size(kFormats) == kExportFormatCount);

const FormatRow& rowOf(ExportFormat format) {
    for (const FormatRow& row : kFormats)
        if (row.format == format)
            return row;
    return kFormats[0];
}

QString captionOf(const shell::Shared& g, const FormatRow& row) {
    if (row.menuCaption >= 0)
        return g.gMenuTxt[row.menuCaption];
    if (row.labelCaption >= 0)
        return g.gLabelTxt[row.labelCaption];
    return QString::fromLatin1(row.fixedCaption);
}

// Combo1's items in their order.
constexpr CharacterSet kSets[] = {CharacterSet::Ansi, CharacterSet::Oem, CharacterSet::Unicode,
                                  CharacterSet::Utf8};

} // namespace

ExportWindow::ExportWindow(shell::Shared& g, ExportQueryRewrite rewrite, FileNameAsker askFileName,
                           DataSourceAsker askDataSource, shell::window::StatusLine* status, QWidget* parent)
    : QDialog(parent), g_(g), rewrite_(std::move(rewrite)), askFileName_(std::move(askFileName)),
      askDataSource_(std::move(askDataSource)), status_(status), combo1_(new QComboBox(this)),
      text1_(new QLineEdit(QStringLiteral(";"), this)), text2_(new QLineEdit(QStringLiteral("."), this)) {
    setObjectName(QStringLiteral("frmExport"));
    setWindowTitle(g.gLabelTxt[LabelTxt::ExportCaption]);
    combo1_->setObjectName(QStringLiteral("Combo1"));
    text1_->setObjectName(QStringLiteral("Text1"));
    text2_->setObjectName(QStringLiteral("Text2"));

    auto* frame = new QGroupBox(g.gLabelTxt[LabelTxt::TargetFormat], this);
    frame->setObjectName(QStringLiteral("Frame1"));
    auto* formats = new QVBoxLayout(frame);
    for (std::size_t i = 0; i < std::size(kFormats); ++i) {
        formats_[i] = new QRadioButton(captionOf(g, kFormats[i]), frame);
        formats_[i]->setObjectName(QStringLiteral("Option1_%1").arg(i));
        // Formats without a writer in this build stay visible but cannot be chosen.
        formats_[i]->setEnabled(exportFormatAvailable(kFormats[i].format));
        formats->addWidget(formats_[i]);
    }
    combo1_->addItems(
        {QStringLiteral("ANSI"), QStringLiteral("OEM"), QStringLiteral("Unicode"), QStringLiteral("UTF-8")});
    combo1_->setCurrentIndex(2);
    // The first format with a writer here; the Access target is not written in this build.
    selectFormat(ExportFormat::Text);

    auto* options = new QFormLayout;
    options->addRow(g.gLabelTxt[LabelTxt::FieldSeparator], text1_);
    options->addRow(g.gLabelTxt[LabelTxt::CharacterSet], combo1_);
    options->addRow(g.gLabelTxt[LabelTxt::DecimalSymbol], text2_);
    auto* exportButton = new QPushButton(g.gLabelTxt[LabelTxt::ExportButton], this);
    exportButton->setObjectName(QStringLiteral("Command1"));
    auto* help = new QPushButton(g.gLabelTxt[shell::LabelTxt::Help], this);
    help->setObjectName(QStringLiteral("Command2"));
    auto* closeButton = new QPushButton(g.gLabelTxt[shell::LabelTxt::Close], this);
    closeButton->setObjectName(QStringLiteral("Command3"));
    connect(exportButton, &QPushButton::clicked, this, &ExportWindow::exportNow);
    connect(help, &QPushButton::clicked, this,
            [] { shell::ShowHelpTopic(QStringLiteral("html\\lexo9f5g.htm")); });
    connect(closeButton, &QPushButton::clicked, this, &ExportWindow::accept);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(exportButton);
    buttons->addWidget(help);
    buttons->addWidget(closeButton);
    auto* box = new QVBoxLayout(this);
    box->addWidget(frame);
    box->addLayout(options);
    box->addLayout(buttons);
    shell::CenterForm(*this);
}

ExportFormat ExportWindow::format() const {
    for (std::size_t i = 0; i < std::size(kFormats); ++i)
        if (formats_[i]->isChecked())
            return kFormats[i].format;
    return ExportFormat::Access;
}

void ExportWindow::selectFormat(ExportFormat format) {
    for (std::size_t i = 0; i < std::size(kFormats); ++i)
        if (kFormats[i].format == format)
            formats_[i]->setChecked(true);
}

ExportTarget ExportWindow::target(const QString& path) const {
    ExportTarget t;
    t.format = format();
    t.path = path;
    t.dataSource = dataSource_;
    t.layout.separator = text1_->text();
    t.layout.characterSet = kSets[std::max(0, combo1_->currentIndex())];
    t.layout.decimalSymbol = text2_->text();
    return t;
}

void ExportWindow::exportNow() {
    const FormatRow& row = rowOf(format());
    if (row.format == ExportFormat::Odbc) {
        // The data source the user names takes the place of the engine's own choice.
        const QString source = askDataSource_ ? askDataSource_() : QString();
        if (source.isEmpty()) {
            if (status_)
                status_->setStatusText({}, shell::window::StatusSuffix::None);
            return;
        }
        dataSource_ = source;
    } else {
        exportFileName_.clear();
        const QString path =
            askFileName_ ? askFileName_(g_.gLabelTxt[shell::LabelTxt::ProgramName] +
                                            g_.gLabelTxt[LabelTxt::ExportSaveTitle],
                                        QString::fromLatin1(row.filter), QString::fromLatin1(row.extension))
                         : QString();
        if (path.isEmpty()) {
            if (status_)
                status_->setStatusText({}, shell::window::StatusSuffix::None);
            return;
        }
        exportFileName_ = path;
    }
    run();
}

void ExportWindow::run() {
    if (!g_.gDB || (g_.gProjektTyp != 1 && g_.gProjektTyp != 2))
        return;
    const CollectionKind kind =
        g_.gProjektTyp == 2 ? CollectionKind::LinkCollection : CollectionKind::Dictionary;
    cellsCut_ = 0;
    rowsWritten_ = 0;
    try {
        const ExportTarget chosen = target(exportFileName_);
        if (!writeAllCharacters(kind, chosen))
            return;
        {
            shell::BusyCursor busy;
            if (status_)
                status_->setStatusText(g_.gLabelTxt[shell::LabelTxt::CreatingFile],
                                       shell::window::StatusSuffix::Append);
            // Modal while it runs: no other window reads or writes the rows under it.
            shell::window::ModalRunProgress progress(this, g_.gLabelTxt[shell::LabelTxt::CreatingFile],
                                                     shell::window::ProgressKind::AnimationOnly);
            const QString rowsText = g_.gDialogTxt[DialogTxt::RowsExported] + QLatin1Char(' ');
            rowsWritten_ = runExport(*g_.gDB, kind, chosen, rewrite_, &cellsCut_, [&](qint64 rows) {
                if (rows % 256 == 0)
                    progress.setNote(rowsText + QString::number(rows));
                progress.tick();
            });
        }
        if (status_)
            status_->setStatusText({}, shell::window::StatusSuffix::None);
    } catch (const std::exception& e) {
        // Every failure is reported; none is passed over as a success.
        if (status_)
            status_->setStatusText({}, shell::window::StatusSuffix::None);
        shell::LogError(e, objectName());
        return;
    }
    shell::showMessage(closingMessage(kind), shell::MsgButtons::Ok, shell::MsgIcon::Information,
                       g_.gLabelTxt[shell::LabelTxt::ProgramName], this);
}

bool ExportWindow::writeAllCharacters(CollectionKind kind, const ExportTarget& chosen) {
    qint64 missing = 0;
    {
        shell::BusyCursor busy;
        shell::window::ModalRunProgress progress(this, g_.gLabelTxt[shell::LabelTxt::CreatingFile],
                                                 shell::window::ProgressKind::AnimationOnly);
        missing = unwritableCharacters(*g_.gDB, kind, chosen, rewrite_, [&](qint64) { progress.tick(); });
    }
    if (missing == 0)
        return true;
    const bool goOn = shell::askWriteReplacedCharacters(missing, this);
    if (!goOn && status_)
        status_->setStatusText({}, shell::window::StatusSuffix::None);
    return goOn;
}

QString ExportWindow::closingMessage(CollectionKind kind) const {
    const QString blank = QStringLiteral(" ");
    // An ODBC export has no file: the message names the data source; a Paradox export names the
    // table it wrote in the chosen folder.
    const ExportFormat f = format();
    const QString target = f == ExportFormat::Odbc      ? dataSource_
                           : f == ExportFormat::Paradox ? paradoxExportPath(exportFileName_)
                                                        : exportFileName_;
    QString text =
        kind == CollectionKind::Dictionary && g_.gOpenDBCount > 1
            ? g_.gDialogTxt[DialogTxt::AllCollectionsExportedTo] + blank + target + QStringLiteral("!")
            : g_.gDialogTxt[shell::DialogTxt::TheFile] + blank + g_.gDBPath + blank +
                  g_.gDialogTxt[DialogTxt::ExportedTo] + blank + target + QStringLiteral("!");
    text +=
        QChar(13) + g_.gDialogTxt[DialogTxt::RowsExported] + QLatin1Char(' ') + QString::number(rowsWritten_);
    if (cellsCut_ > 0)
        text += QChar(13) + g_.gDialogTxt[shell::DialogTxt::CellsCut] + database::signedNumber(cellsCut_);
    return text;
}

} // namespace lexo::exchange
