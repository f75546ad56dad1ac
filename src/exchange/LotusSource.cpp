#include "LotusSource.h"

#include "ExchangeError.h"
#include "ForeignTextLimit.h"

#include <librevenge-stream/librevenge-stream.h>
#include <librevenge/librevenge.h>
#include <libwps/libwps.h>

#include <QFile>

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

std::vector<Sheet> readSheets(const QString& path) {
    if (!QFile::exists(path))
        throw ExchangeError(shell::RuntimeError::FileNotFound,
                            QStringLiteral("%1 does not exist.").arg(path));
    librevenge::RVNGFileStream input(QFile::encodeName(path).constData());
    libwps::WPSKind kind = libwps::WPS_TEXT;
    libwps::WPSCreator creator = libwps::WPS_MSWORKS;
    bool needsEncoding = false;
    const libwps::WPSConfidence confidence =
        libwps::WPSDocument::isFileFormatSupported(&input, kind, creator, needsEncoding);
    if (confidence != libwps::WPS_CONFIDENCE_EXCELLENT || kind != libwps::WPS_SPREADSHEET)
        throw ExchangeError(shell::RuntimeError::FileNotFound,
                            QStringLiteral("%1 is no worksheet that can be read.").arg(path));
    SheetCollector sheets;
    // The files name no character set of their own: libwps takes each release's own (code
    // page 437 for the DOS files, the Windows page for the later ones).
    if (libwps::WPSDocument::parse(&input, &sheets, "", "") != libwps::WPS_OK)
        throw ExchangeError(shell::RuntimeError::FileNotFound,
                            QStringLiteral("%1 cannot be read as a worksheet.").arg(path));
    return std::move(sheets.sheets);
}

} // namespace

LotusSource::LotusSource(QString path) : path_(std::move(path)) {}

QStringList LotusSource::tableNames(TableKind kind) const {
    if (kind == TableKind::Views)
        return {};
    QStringList names;
    for (const Sheet& s : readSheets(path_))
        names << s.name;
    return names;
}

ForeignTable LotusSource::readTable(const QString& name) const {
    const std::vector<Sheet> sheets = readSheets(path_);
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
