#pragma once

#include "exchange/foreign/SchemaIni.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QLineEdit;

namespace lexo::shell {
struct Shared;
}

namespace lexo::exchange {

// frmTextImport: the layout of a delimited text source. OK writes schema.ini beside the file
// and clears gCancelled; Cancel or the close box sets it and writes nothing.
class TextImportDialog : public QDialog {
    Q_OBJECT
public:
    // folder is the text file's own folder: schema.ini goes there, never into the current folder.
    TextImportDialog(shell::Shared& g, QString folder, QString fileName, QWidget* parent = nullptr);

    // The layout as the controls hold it.
    TextLayout textLayout() const;
    // MakeSchema: writes schema.ini for fileName from the controls. Throws ExchangeError.
    void makeSchema(const QString& fileName) const;

    void done(int result) override;

private:
    void accept() override;

    shell::Shared& g_;
    QString folder_;
    QString fileName_;
    QLineEdit* text1_;
    QCheckBox* check1_;
    QComboBox* combo1_;
    QLineEdit* text2_;
};

} // namespace lexo::exchange
