#include "LetterStatistics.h"

#include "filter/SqlTemp.h"
#include "jet/Database.h"

namespace lexo::reports {

namespace {

const QString kIndent = QString(10, u' ');

// The printed texts of the ticked criteria, in the order of the boxes.
constexpr std::array<int, filter::kFilterCheckCount> kCheckTexts{137, 253, 351, 420, 626, 627, 628,
                                                                 629, 630, 631, 632, 633, 634};

// Average character width of Arial at a size, in twips; print column n starts n - 1 of them in.
std::int32_t columnWidth(double pointSize) {
    return std::int32_t(pointSize * 11.0);
}

} // namespace

std::int32_t countRows(jet::Database& db, const QString& statement) {
    jet::Recordset rs = filter::openThroughSqlTemp(db, statement, jet::RecordsetType::Snapshot);
    if (rs.eof())
        return 0;
    rs.moveLast();
    return std::int32_t(rs.recordCount());
}

QStringList statisticLines(const LabelText& text, const StatisticCounts& counts, const StatisticFilter& f) {
    QStringList lines;
    auto criteria = [&] {
        lines << kIndent + text(216) + f.attributes + QStringLiteral("' ");
        lines << kIndent + text(217) + f.subjects + QStringLiteral("' ");
        if (!f.allLetters)
            lines << kIndent + text(220) + f.letter + QStringLiteral("' ");
    };
    lines << QString();
    lines << QString(50, u' ') + text(1) + QStringLiteral(" - ") + text(211);
    lines << QString() << QString();
    lines << kIndent + text(212) + u' ' + QString::number(counts.atLoad);
    lines << QString();
    lines << kIndent + text(214);
    lines << QString();
    lines << kIndent + text(215);
    for (int i = 0; i < filter::kFilterCheckCount; ++i)
        if (f.state.checks[i])
            lines << kIndent + text(kCheckTexts[i]);
    criteria();
    lines << QString();
    lines << kIndent + text(218) + QStringLiteral("  ") + QString::number(counts.firstLevel);
    lines << QString();
    lines << kIndent + text(219);
    criteria();
    lines << QString();
    lines << kIndent + text(218) + QStringLiteral("  ") + QString::number(counts.all);
    lines << QString() << QString();
    if (!f.state.fromDate.isEmpty() && !f.state.toDate.isEmpty())
        lines << kIndent + text(712) + u' ' + f.state.fromDate + QStringLiteral(" - ") + f.state.toDate;
    return lines;
}

report::LaidOutPage statisticPage(const QString& title, const QStringList& lines, const QString& date,
                                  const report::PageSetup& setup) {
    report::LaidOutPage page;
    page.width = setup.width;
    page.height = setup.height;
    const std::int32_t left = 720;
    std::int32_t y = 720;
    auto add = [&](const QString& text, double size, bool bold, int column) {
        report::LaidOutItem item;
        item.text = text;
        item.font.pointSize = size;
        item.font.bold = bold;
        item.colour = Qt::black;
        const std::int32_t height = std::int32_t(size * 20 * 1.2);
        item.rect = QRect(left + (column - 1) * columnWidth(size), y, page.width - 2 * left, height);
        page.items.push_back(item);
        y += height;
    };
    // The title block: two blank lines, the title at column 5, a rule of underscores, a blank line.
    y += 2 * std::int32_t(10 * 20 * 1.2);
    add(title, 12, true, 5);
    add(QString(95, u'_'), 10, false, 5);
    y += std::int32_t(10 * 20 * 1.2);
    for (const QString& line : lines)
        add(line, 10, false, 1);
    y = page.height - 1500;
    add(QString(95, u'_'), 10, false, 5);
    add(date, 10, false, 10);
    return page;
}

} // namespace lexo::reports
