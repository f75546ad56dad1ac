#include "ReportLayout.h"

#include "Twips.h"

#include <QDate>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QFont>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QImageReader>

#include <algorithm>
#include <cmath>

namespace lexo::report {

namespace {

constexpr double kTwipsPerPixel = 15.0; // at 96 pixels per inch

QString displayText(const QVariant& value) {
    if (value.isNull())
        return {};
    if (value.typeId() == QMetaType::QDateTime)
        return value.toDateTime().toString(QStringLiteral("dd.MM.yyyy hh:mm:ss"));
    if (value.typeId() == QMetaType::QDate)
        return value.toDate().toString(QStringLiteral("dd.MM.yyyy"));
    return value.toString();
}

// "{Bound_Control.year_num}" names the column year_num.
QString formulaColumn(const QString& formula) {
    QString inner = formula.trimmed();
    if (inner.startsWith(u'{') && inner.endsWith(u'}'))
        inner = inner.mid(1, inner.size() - 2);
    return inner.section(u'.', -1);
}

int compareValues(const QVariant& a, const QVariant& b) {
    if (a.isNull() || b.isNull()) // nulls first
        return a.isNull() == b.isNull() ? 0 : (a.isNull() ? -1 : 1);
    bool na = false;
    bool nb = false;
    const double da = a.toDouble(&na);
    const double db = b.toDouble(&nb);
    if (na && nb && a.typeId() != QMetaType::QString)
        return da < db ? -1 : (da > db ? 1 : 0);
    return QString::localeAwareCompare(a.toString(), b.toString());
}

// The document with its rows in the definition's sort order.
ReportDocument sortedDocument(const ReportDocument& doc) {
    ReportDocument sorted = doc;
    if (doc.definition.sortFields.isEmpty())
        return sorted;
    std::vector<int> order(doc.data.rowCount());
    for (int i = 0; i < int(order.size()); ++i)
        order[i] = i;
    std::stable_sort(order.begin(), order.end(), [&](int x, int y) {
        for (const QString& f : doc.definition.sortFields) {
            const int c = compareValues(doc.data.value(x, f), doc.data.value(y, f));
            if (c != 0)
                return c < 0;
        }
        return false;
    });
    sorted.data = ReportTable(doc.data.columns());
    for (int i : order)
        sorted.data.addRow(doc.data.row(i));
    return sorted;
}

class Layouter {
public:
    Layouter(const ReportDocument& doc, const TextMeasure& measure)
        : doc_(doc), def_(doc.definition), measure_(measure) {
        for (const ReportSection& s : def_.sections)
            if ((s.kind == SectionKind::GroupHeader || s.kind == SectionKind::GroupFooter) &&
                !s.groupField.isEmpty() && !groupFields_.contains(s.groupField, Qt::CaseInsensitive))
                groupFields_.append(s.groupField);
    }

    std::vector<LaidOutPage> run() {
        const ReportTable& data = doc_.data;
        startPage(data.rowCount() > 0 ? 0 : -1);
        emitKind(SectionKind::ReportHeader, data.rowCount() > 0 ? 0 : -1);
        for (int r = 0; r < data.rowCount(); ++r) {
            const int level = r == 0 ? 0 : firstChangedLevel(r);
            if (r > 0)
                for (int l = int(groupFields_.size()) - 1; l >= level; --l)
                    emitGroup(SectionKind::GroupFooter, l, r - 1);
            for (int l = level; l < groupFields_.size(); ++l)
                emitGroup(SectionKind::GroupHeader, l, r);
            emitKind(SectionKind::Details, r);
        }
        const int last = data.rowCount() - 1;
        if (last >= 0)
            for (int l = int(groupFields_.size()) - 1; l >= 0; --l)
                emitGroup(SectionKind::GroupFooter, l, last);
        emitKind(SectionKind::ReportFooter, last);
        finishPage(last);
        return std::move(pages_);
    }

private:
    int firstChangedLevel(int r) const {
        for (int l = 0; l < groupFields_.size(); ++l)
            if (doc_.data.value(r, groupFields_[l]) != doc_.data.value(r - 1, groupFields_[l]))
                return l;
        return int(groupFields_.size());
    }

    void emitGroup(SectionKind kind, int level, int row) {
        for (const ReportSection& s : def_.sections)
            if (s.kind == kind && s.groupField.compare(groupFields_[level], Qt::CaseInsensitive) == 0)
                emitSection(s, row, {});
    }

    void emitKind(SectionKind kind, int row) {
        for (const ReportSection& s : def_.sections)
            if (s.kind == kind)
                emitSection(s, row, {});
    }

    std::int32_t bottomLimit() const {
        std::int32_t footers = 0;
        for (const ReportSection& s : def_.sections)
            if (s.kind == SectionKind::PageFooter && !s.suppressed)
                footers += s.height;
        return def_.page.height - def_.page.marginBottom - footers;
    }

    void startPage(int row) {
        LaidOutPage page;
        page.number = int(pages_.size()) + 1;
        page.width = def_.page.width;
        page.height = def_.page.height;
        pages_.push_back(std::move(page));
        y_ = def_.page.marginTop;
        bodyOnPage_ = false;
        for (const ReportSection& s : def_.sections)
            if (s.kind == SectionKind::PageHeader && !s.suppressed)
                place(s, row, measureSection(s, row), QString());
    }

    void finishPage(int row) {
        std::int32_t y = bottomLimit();
        for (const ReportSection& s : def_.sections) {
            if (s.kind != SectionKind::PageFooter || s.suppressed)
                continue;
            y_ = y;
            place(s, row, s.height, QString());
            y += s.height;
        }
    }

    // Blank: it has data objects and none of them shows anything; labels and lines are its
    // decoration and count for nothing.
    bool isBlank(const ReportSection& s, int row) const {
        bool data = false;
        for (const ReportObject& o : s.objects) {
            if (o.suppressed)
                continue;
            switch (o.kind) {
            case ObjectKind::Field:
                data = true;
                if (!fieldText(o, row).isEmpty())
                    return false;
                break;
            case ObjectKind::Picture:
                data = true;
                if (!picturePath(fieldText(o, row)).isEmpty())
                    return false;
                break;
            case ObjectKind::Subreport:
                data = true;
                if (!subreportRows(o, row).empty())
                    return false;
                break;
            case ObjectKind::Label:
            case ObjectKind::Line:
                break;
            }
        }
        return data;
    }

    void emitSection(const ReportSection& s, int row, const QString& prefix) {
        if (s.suppressed || (s.suppressBlank && isBlank(s, row)))
            return;
        const std::int32_t h = measureSection(s, row);
        if (breakPending_ || (bodyOnPage_ && y_ + h > bottomLimit())) {
            finishPage(row);
            startPage(row);
            breakPending_ = false;
        }
        place(s, row, h, prefix);
        bodyOnPage_ = true;
        if (s.newPageAfter)
            breakPending_ = true;
    }

    std::vector<int> subreportRows(const ReportObject& o, int row) const {
        std::vector<int> rows;
        const SubreportDefinition* sub = def_.findSubreport(o.subreport);
        auto it = doc_.subreportData.find(o.subreport);
        if (!sub || it == doc_.subreportData.end() || row < 0)
            return rows;
        const QVariant key = doc_.data.value(row, sub->linkField);
        for (int r = 0; r < it->second.rowCount(); ++r)
            if (sub->linkField.isEmpty() || it->second.value(r, sub->childField) == key)
                rows.push_back(r);
        return rows;
    }

    std::int32_t subreportHeight(const ReportObject& o, int row) const {
        const SubreportDefinition* sub = def_.findSubreport(o.subreport);
        if (!sub)
            return 0;
        std::int32_t h = 0;
        const std::int32_t n = std::int32_t(subreportRows(o, row).size());
        for (const ReportSection& s : sub->sections)
            if (!s.suppressed)
                h += s.kind == SectionKind::Details ? s.height * n : (n > 0 ? s.height : 0);
        return h;
    }

    std::int32_t objectHeight(const ReportObject& o, int row) const {
        if (o.kind == ObjectKind::Subreport)
            return subreportHeight(o, row);
        if (o.kind == ObjectKind::Picture)
            return pictureSize(o, row).height();
        if (o.kind == ObjectKind::Field && o.canGrow)
            return std::max(o.height, measure_(fieldText(o, row), o.font, o.width));
        return o.height;
    }

    std::int32_t measureSection(const ReportSection& s, int row) const {
        std::int32_t h = s.height;
        for (const ReportObject& o : s.objects)
            if (!o.suppressed)
                h = std::max(h, o.top + objectHeight(o, row));
        return h;
    }

    QString fieldText(const ReportObject& o, int row) const {
        if (row < 0)
            return {};
        if (o.field.startsWith(u'@')) {
            const int n = o.field.mid(1).toInt();
            if (n < 1 || n > def_.formulaFields.size())
                return {};
            return displayText(doc_.data.value(row, formulaColumn(def_.formulaFields[n - 1])));
        }
        return displayText(doc_.data.value(row, o.field));
    }

    QString picturePath(const QString& value) const {
        if (value.isEmpty() || QFileInfo(value).isAbsolute() || doc_.pictureFolder.isEmpty())
            return value;
        return QDir(doc_.pictureFolder).filePath(value);
    }

    QSize pictureSize(const ReportObject& o, int row) const {
        const QString path = picturePath(fieldText(o, row));
        const QSize pixels = path.isEmpty() ? QSize() : QImageReader(path).size();
        if (!pixels.isValid())
            return QSize(o.width, o.height);
        return QSize(roundHalfEven(pixels.width() * kTwipsPerPixel * o.scaleX),
                     roundHalfEven(pixels.height() * kTwipsPerPixel * o.scaleY));
    }

    void place(const ReportSection& s, int row, std::int32_t height, const QString& prefix) {
        LaidOutPage& page = pages_.back();
        const QString name = prefix.isEmpty() ? s.name : prefix + u'/' + s.name;
        page.sections.push_back({name, y_, height});
        const std::int32_t x0 = def_.page.marginLeft;
        for (const ReportObject& o : s.objects) {
            if (o.suppressed)
                continue;
            LaidOutItem item;
            item.section = name;
            item.object = o.name;
            item.font = o.font;
            item.colour = o.colour;
            item.rect = QRect(x0 + o.left, y_ + o.top, o.width, objectHeight(o, row));
            switch (o.kind) {
            case ObjectKind::Field:
                item.text = fieldText(o, row);
                break;
            case ObjectKind::Label:
                item.text = o.text;
                break;
            case ObjectKind::Picture:
                item.kind = ItemKind::Picture;
                item.picturePath = picturePath(fieldText(o, row));
                item.rect.setSize(pictureSize(o, row));
                if (item.picturePath.isEmpty())
                    continue;
                break;
            case ObjectKind::Line:
                item.kind = ItemKind::Line;
                break;
            case ObjectKind::Subreport:
                placeSubreport(o, row, x0 + o.left, y_ + o.top, name);
                continue;
            }
            page.items.push_back(std::move(item));
        }
        y_ += height;
    }

    void placeSubreport(const ReportObject& o, int row, std::int32_t x, std::int32_t y,
                        const QString& owner) {
        const SubreportDefinition* sub = def_.findSubreport(o.subreport);
        auto it = doc_.subreportData.find(o.subreport);
        if (!sub || it == doc_.subreportData.end())
            return;
        ReportDocument inner;
        inner.data = it->second;
        inner.pictureFolder = doc_.pictureFolder;
        const std::vector<int> rows = subreportRows(o, row);
        for (const ReportSection& s : sub->sections) {
            if (s.suppressed)
                continue;
            const bool details = s.kind == SectionKind::Details;
            if (rows.empty())
                continue;
            const std::vector<int> each = details ? rows : std::vector<int>{rows.front()};
            for (int r : each) {
                for (const ReportObject& so : s.objects) {
                    if (so.suppressed || so.kind == ObjectKind::Subreport)
                        continue;
                    LaidOutItem item;
                    item.section = owner + u'/' + sub->name + u'/' + s.name;
                    item.object = so.name;
                    item.font = so.font;
                    item.colour = so.colour;
                    item.rect = QRect(x + so.left, y + so.top, so.width, so.height);
                    if (so.kind == ObjectKind::Line)
                        item.kind = ItemKind::Line;
                    else
                        item.text = so.kind == ObjectKind::Label ? so.text
                                                                 : displayText(inner.data.value(r, so.field));
                    pages_.back().items.push_back(std::move(item));
                }
                y += s.height;
            }
        }
    }

    const ReportDocument& doc_;
    const ReportDefinition& def_;
    const TextMeasure& measure_;
    QStringList groupFields_;
    std::vector<LaidOutPage> pages_;
    std::int32_t y_ = 0;
    bool bodyOnPage_ = false;
    bool breakPending_ = false;
};

} // namespace

TextMeasure defaultTextMeasure() {
    return [](const QString& text, const ReportFont& font, std::int32_t width) -> std::int32_t {
        const double lineHeight = font.pointSize * kTwipsPerPoint * 1.2;
        if (text.isEmpty() || width <= 0)
            return roundHalfEven(lineHeight);
        if (qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
            QFont f(font.family);
            f.setPointSizeF(font.pointSize);
            f.setBold(font.bold);
            f.setItalic(font.italic);
            const QFontMetricsF fm(f);
            // Points at 72 per inch: one point is 20 twips; the metrics are in pixels at 72 dpi
            // of the font's own point size once scaled by the screen's logical resolution.
            const double toTwips = kTwipsPerInch / fm.fontDpi();
            const QRectF r = fm.boundingRect(QRectF(0, 0, width / toTwips, 1e6), Qt::TextWordWrap, text);
            return roundHalfEven(std::ceil(r.height() * toTwips));
        }
        const double charWidth = font.pointSize * kTwipsPerPoint * 0.5;
        const double perLine = std::max(1.0, std::floor(width / charWidth));
        const double lines = std::ceil(text.size() / perLine);
        return roundHalfEven(lines * lineHeight);
    };
}

std::vector<LaidOutPage> layoutReport(const ReportDocument& document, const TextMeasure& measure) {
    const ReportDocument sorted = sortedDocument(document);
    return Layouter(sorted, measure).run();
}

} // namespace lexo::report
