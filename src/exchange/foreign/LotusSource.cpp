#include "LotusSource.h"

#include "ExchangeError.h"
#include "ForeignTextLimit.h"

#include <librevenge-stream/librevenge-stream.h>
#include <librevenge/librevenge.h>
#include <libwps/libwps.h>

#include <QDate>
#include <QFile>
#include <QTime>

#include <map>

namespace lexo::exchange {

namespace {

using librevenge::RVNGPropertyList;
using librevenge::RVNGString;

struct Sheet {
    QString name;
    std::map<int, std::map<int, QVariant>> cells; // row, column, value
};

int intOf(const RVNGPropertyList& p, const char* key, int otherwise) {
    const librevenge::RVNGProperty* v = p[key];
    return v ? v->getInt() : otherwise;
}

// A date cell comes as its year, month and day: an ISO date, as dBASE and Excel dates come.
QVariant dateOf(const RVNGPropertyList& p) {
    const QDate d(intOf(p, "librevenge:year", 0), intOf(p, "librevenge:month", 0),
                  intOf(p, "librevenge:day", 0));
    return d.isValid() ? QVariant(d.toString(Qt::ISODate)) : QVariant();
}

// A time cell, where libwps gives its hours, minutes and seconds.
QVariant timeOf(const RVNGPropertyList& p) {
    if (!p["librevenge:hours"])
        return {};
    const QTime t(intOf(p, "librevenge:hours", 0), intOf(p, "librevenge:minutes", 0),
                  intOf(p, "librevenge:seconds", 0));
    return t.isValid() ? QVariant(t.toString(QStringLiteral("HH:mm:ss"))) : QVariant();
}

// Collects the cells of every sheet as libwps hands them over; all else it sends is passed by.
class SheetCollector final : public librevenge::RVNGSpreadsheetInterface {
public:
    std::vector<Sheet> sheets;

    void openSheet(const RVNGPropertyList& p) override {
        sheets.emplace_back();
        const librevenge::RVNGProperty* name = p["librevenge:sheet-name"];
        sheets.back().name =
            name ? QString::fromUtf8(name->getStr().cstr()) : QStringLiteral("Sheet%1").arg(sheets.size());
        row_ = -1;
    }
    void closeSheet() override {}
    void openSheetRow(const RVNGPropertyList& p) override {
        row_ = intOf(p, "librevenge:row", row_ + 1);
        rowsRepeated_ = std::max(1, intOf(p, "table:number-rows-repeated", 1));
        column_ = 0;
    }
    void closeSheetRow() override { row_ += std::max(1, rowsRepeated_) - 1; }
    void openSheetCell(const RVNGPropertyList& p) override {
        inCell_ = true;
        text_.clear();
        column_ = intOf(p, "librevenge:column", column_);
        row_ = intOf(p, "librevenge:row", row_);
        repeated_ = std::max(1, intOf(p, "table:number-columns-repeated", 1));
        value_ = QVariant();
        const librevenge::RVNGProperty* type = p["librevenge:value-type"];
        const librevenge::RVNGProperty* value = p["librevenge:value"];
        const QString kind = type ? QString::fromUtf8(type->getStr().cstr()) : QString();
        if (value && (kind == QLatin1String("float") || kind == QLatin1String("percentage") ||
                      kind == QLatin1String("currency") || kind == QLatin1String("double")))
            value_ = value->getDouble();
        else if (kind == QLatin1String("date"))
            value_ = dateOf(p);
        else if (kind == QLatin1String("time"))
            value_ = timeOf(p);
        else if (value && kind != QLatin1String("string"))
            value_ = QString::fromUtf8(value->getStr().cstr());
    }
    void closeSheetCell() override {
        inCell_ = false;
        if (sheets.empty() || row_ < 0)
            return;
        const QVariant v = text_.isEmpty() ? value_ : QVariant(text_);
        if (v.isNull())
            return;
        for (int i = 0; i < repeated_; ++i)
            sheets.back().cells[row_][column_ + i] = v;
        column_ += repeated_;
    }
    void insertText(const RVNGString& text) override {
        if (inCell_)
            text_ += QString::fromUtf8(text.cstr());
    }
    void insertSpace() override {
        if (inCell_)
            text_ += QLatin1Char(' ');
    }
    void insertTab() override {
        if (inCell_)
            text_ += QLatin1Char('\t');
    }
    void insertLineBreak() override {
        if (inCell_)
            text_ += QLatin1Char('\n');
    }

    void setDocumentMetaData(const RVNGPropertyList&) override {}
    void startDocument(const RVNGPropertyList&) override {}
    void endDocument() override {}
    void definePageStyle(const RVNGPropertyList&) override {}
    void defineEmbeddedFont(const RVNGPropertyList&) override {}
    void openPageSpan(const RVNGPropertyList&) override {}
    void closePageSpan() override {}
    void openHeader(const RVNGPropertyList&) override {}
    void closeHeader() override {}
    void openFooter(const RVNGPropertyList&) override {}
    void closeFooter() override {}
    void defineSheetNumberingStyle(const RVNGPropertyList&) override {}
    void defineChartStyle(const RVNGPropertyList&) override {}
    void openChart(const RVNGPropertyList&) override {}
    void closeChart() override {}
    void openChartTextObject(const RVNGPropertyList&) override {}
    void closeChartTextObject() override {}
    void openChartPlotArea(const RVNGPropertyList&) override {}
    void closeChartPlotArea() override {}
    void insertChartAxis(const RVNGPropertyList&) override {}
    void openChartSerie(const librevenge::RVNGPropertyList&) override {}
    void closeChartSerie() override {}
    void defineParagraphStyle(const RVNGPropertyList&) override {}
    void openParagraph(const RVNGPropertyList&) override {}
    void closeParagraph() override {}
    void defineCharacterStyle(const RVNGPropertyList&) override {}
    void openSpan(const RVNGPropertyList&) override {}
    void closeSpan() override {}
    void openLink(const RVNGPropertyList&) override {}
    void closeLink() override {}
    void defineSectionStyle(const RVNGPropertyList&) override {}
    void openSection(const RVNGPropertyList&) override {}
    void closeSection() override {}
    void insertField(const RVNGPropertyList&) override {}
    void openOrderedListLevel(const RVNGPropertyList&) override {}
    void openUnorderedListLevel(const RVNGPropertyList&) override {}
    void closeOrderedListLevel() override {}
    void closeUnorderedListLevel() override {}
    void openListElement(const RVNGPropertyList&) override {}
    void closeListElement() override {}
    void openFootnote(const RVNGPropertyList&) override {}
    void closeFootnote() override {}
    void openComment(const RVNGPropertyList&) override {}
    void closeComment() override {}
    void openFrame(const RVNGPropertyList&) override {}
    void closeFrame() override {}
    void insertBinaryObject(const RVNGPropertyList&) override {}
    void openTextBox(const RVNGPropertyList&) override {}
    void closeTextBox() override {}
    void openTable(const RVNGPropertyList&) override {}
    void openTableRow(const RVNGPropertyList&) override {}
    void closeTableRow() override {}
    void openTableCell(const RVNGPropertyList&) override {}
    void closeTableCell() override {}
    void insertCoveredTableCell(const RVNGPropertyList&) override {}
    void closeTable() override {}
    void openGroup(const RVNGPropertyList&) override {}
    void closeGroup() override {}
    void defineGraphicStyle(const RVNGPropertyList&) override {}
    void drawRectangle(const RVNGPropertyList&) override {}
    void drawEllipse(const RVNGPropertyList&) override {}
    void drawPolygon(const RVNGPropertyList&) override {}
    void drawPolyline(const RVNGPropertyList&) override {}
    void drawPath(const RVNGPropertyList&) override {}
    void drawConnector(const RVNGPropertyList&) override {}
    void insertEquation(const RVNGPropertyList&) override {}

private:
    int row_ = -1;
    int column_ = 0;
    int repeated_ = 1;
    int rowsRepeated_ = 1;
    bool inCell_ = false;
    QString text_;
    QVariant value_;
};

// Whether libwps reads the file as a worksheet, and whether the file names its character set.
bool namesItsCharacterSet(librevenge::RVNGInputStream& input, const QString& path) {
    if (!QFile::exists(path))
        throw ExchangeError(shell::RuntimeError::FileNotFound,
                            QStringLiteral("%1 does not exist.").arg(path));
    libwps::WPSKind kind = libwps::WPS_TEXT;
    libwps::WPSCreator creator = libwps::WPS_MSWORKS;
    bool needsEncoding = false;
    const libwps::WPSConfidence confidence =
        libwps::WPSDocument::isFileFormatSupported(&input, kind, creator, needsEncoding);
    if (confidence != libwps::WPS_CONFIDENCE_EXCELLENT || kind != libwps::WPS_SPREADSHEET)
        throw ExchangeError(shell::RuntimeError::FileNotFound,
                            QStringLiteral("%1 is no worksheet that can be read.").arg(path));
    return !needsEncoding;
}

std::vector<Sheet> readSheets(const QString& path, const QByteArray& characterSet) {
    librevenge::RVNGFileStream input(QFile::encodeName(path).constData());
    namesItsCharacterSet(input, path);
    SheetCollector sheets;
    // Without a set given libwps takes each release's own (code page 437 or 850 for the DOS
    // files); one is given only for a file that names none.
    if (libwps::WPSDocument::parse(&input, &sheets, "", characterSet.constData()) != libwps::WPS_OK)
        throw ExchangeError(shell::RuntimeError::FileNotFound,
                            QStringLiteral("%1 cannot be read as a worksheet.").arg(path));
    return std::move(sheets.sheets);
}

} // namespace

LotusSource::LotusSource(QString path, QByteArray characterSet)
    : path_(std::move(path)), characterSet_(std::move(characterSet)) {}

bool LotusSource::namesCharacterSet() const {
    librevenge::RVNGFileStream input(QFile::encodeName(path_).constData());
    if (namesItsCharacterSet(input, path_))
        return true;
    // Only the DOS releases' files (WKS, WK1: a BOF record of version 0x0404 to 0x0406) leave the
    // set open; for the later ones libwps takes their Windows page, which is theirs.
    QFile f(path_);
    const QByteArray bof = f.open(QIODevice::ReadOnly) ? f.read(6) : QByteArray();
    return !(bof.size() == 6 && bof.startsWith(QByteArray("\0\0\x02\0", 4)) && bof.at(5) == 0x04 &&
             bof.at(4) >= 0x04 && bof.at(4) <= 0x06);
}

QStringList LotusSource::tableNames(TableKind kind) const {
    if (kind == TableKind::Views)
        return {};
    QStringList names;
    for (const Sheet& s : readSheets(path_, characterSet_))
        names << s.name;
    return names;
}

ForeignTable LotusSource::readTable(const QString& name) const {
    const std::vector<Sheet> sheets = readSheets(path_, characterSet_);
    const auto sheet =
        std::find_if(sheets.begin(), sheets.end(), [&](const Sheet& s) { return s.name == name; });
    if (sheet == sheets.end())
        throw ExchangeError(shell::RuntimeError::FileNotFound,
                            QStringLiteral("The worksheet %1 has no sheet %2.").arg(path_, name));
    ForeignTable table;
    if (sheet->cells.empty())
        return table;
    int width = 0;
    for (const auto& [row, cells] : sheet->cells)
        if (!cells.empty())
            width = std::max(width, cells.rbegin()->first + 1);
    const auto& [headerRow, header] = *sheet->cells.begin();
    for (int c = 0; c < width; ++c) {
        const auto at = header.find(c);
        const QString title = at == header.end() ? QString() : at->second.toString().trimmed();
        table.columns << (title.isEmpty() ? QStringLiteral("F%1").arg(c + 1) : title);
    }
    ForeignTextBudget budget(name);
    for (auto it = std::next(sheet->cells.begin()); it != sheet->cells.end(); ++it) {
        QVariantList row;
        for (int c = 0; c < width; ++c) {
            const auto at = it->second.find(c);
            row.push_back(at == it->second.end() ? QVariant() : at->second);
        }
        budget.countRow(row);
        table.rows.push_back(std::move(row));
    }
    return table;
}

} // namespace lexo::exchange
