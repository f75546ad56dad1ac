#pragma once

#include "ExportRun.h"

#include <QDialog>

#include <array>
#include <functional>

class QComboBox;
class QLineEdit;
class QRadioButton;

namespace lexo::shell {
struct Shared;
}
namespace lexo::shell::window {
class StatusLine;
}

namespace lexo::exchange {

// frmExport: the target format, the text options and the Export button. The kind of the open
// collection chooses the dictionary or the link-collection export. The window stays open after
// an export; only Close ends it.
class ExportWindow : public QDialog {
    Q_OBJECT
public:
    // askFileName returns the chosen target path, empty when cancelled (the save dialog).
    using FileNameAsker =
        std::function<QString(const QString& title, const QString& filter, const QString& extension)>;

    // askDataSource returns the chosen ODBC data source, empty when cancelled.
    using DataSourceAsker = std::function<QString()>;

    ExportWindow(shell::Shared& g, ExportQueryRewrite rewrite, FileNameAsker askFileName,
                 DataSourceAsker askDataSource, shell::window::StatusLine* status, QWidget* parent = nullptr);

    ExportFormat format() const;
    void selectFormat(ExportFormat format);
    ExportTarget target(const QString& path) const;
    QString exportFileName() const { return exportFileName_; }

    // Command1: asks for the target and runs the export.
    void exportNow();

private:
    void run();
    QString closingMessage(CollectionKind kind) const;
    // Before writing: Yes when every character fits the chosen set or the user writes anyway.
    bool writeAllCharacters(CollectionKind kind, const ExportTarget& chosen);

    shell::Shared& g_;
    ExportQueryRewrite rewrite_;
    FileNameAsker askFileName_;
    DataSourceAsker askDataSource_;
    shell::window::StatusLine* status_;
    std::array<QRadioButton*, kExportFormatCount> formats_{};
    QComboBox* combo1_;
    QLineEdit* text1_;
    QLineEdit* text2_;
    QString exportFileName_;
    QString dataSource_;
    qint64 cellsCut_ = 0;    // by the last run
    qint64 rowsWritten_ = 0; // by the last run
};

} // namespace lexo::exchange
