#include "ReportLayout.h"

#include "Twips.h"

#include "files/FolderFile.h"
#include "picture/PictureFile.h"

#include <QCollator>
#include <QDate>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QFont>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QHash>
#include <QTextLayout>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <optional>

namespace lexo::report {

namespace {

// The columns a group field or a subreport link names: one, or several separated by commas.
QStringList columnsOf(const QString& field) {
    QStringList columns = field.split(QLatin1Char(','));
    for (QString& c : columns)
        c = c.trimmed();
    return columns;
}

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

} // namespace

std::vector<bool> columnsLaidOut(const ReportDefinition& definition, const QStringList& columns) {
    const ReportTable named(columns);
    std::vector<bool> read(size_t(columns.size()), false);
    const auto mark = [&](const QString& name) {
        if (const int c = named.column(name); c >= 0)
            read[size_t(c)] = true;
    };
    for (const QString& formula : definition.formulaFields)
        mark(formulaColumn(formula));
    for (const QString& field : definition.sortFields)
        mark(field);
    for (const ReportSection& s : definition.sections) {
        for (const QString& c : columnsOf(s.groupField))
            mark(c);
        for (const ReportObject& o : s.objects)
            if (!o.field.isEmpty() && !o.field.startsWith(u'@'))
                mark(o.field);
    }
    for (const SubreportDefinition& sub : definition.subreports)
        for (const QString& c : columnsOf(sub.linkField))
            mark(c);
    return read;
}

namespace {

// The rows in the definition's sort order, in place.
void sortRows(ReportDocument& doc) {
    if (doc.definition.sortFields.isEmpty())
        return;
    doc.data = doc.data.held(); // sorted as a whole
    std::vector<int> order(doc.data.rowCount());
    for (int i = 0; i < int(order.size()); ++i)
        order[i] = i;
    std::stable_sort(order.begin(), order.end(), [&](int x, int y) {
        for (const QString& f : doc.definition.sortFields) {
            const int c = compareSortValues(doc.data.value(x, f), doc.data.value(y, f));
            if (c != 0)
                return c < 0;
        }
        return false;
    });
    ReportTable sorted(doc.data.columns());
    for (int i : order)
        sorted.addRow(doc.data.row(i));
    doc.data = std::move(sorted);
}

// What one section prints for one row: its items relative to the section's top left corner
// and the height it takes.
struct Block {
    std::int32_t height = 0;
    std::vector<LaidOutItem> items;
};

} // namespace

// Where a run stands between two of its steps (the report header, each row, the end): all it
// needs to go on from there.
struct LayoutStep {
    int step = -1;
    int pageNumber = 0;
    std::int32_t y = 0;
    std::int32_t bodyTop = 0;
    bool bodyOnPage = false;
    bool breakPending = false;
    std::optional<std::pair<std::int32_t, std::int32_t>> underlay;
};

// A subreport's rows by the text of their link value.
struct SubreportIndex {
    bool built = false;
    QHash<QString, std::vector<int>> rows;
};
using SubreportIndexes = std::map<QString, SubreportIndex>;

// The layout engine; named, as the paged layout keeps one running between its parts.
namespace detail {

// What a run does with the pages it lays out.
struct LayoutRun {
    // Pages from first to last (numbers from 1; 0 for no end) are handed to done, others
    // are measured and let go.
    int first = 1;
    int last = 0;
    std::function<void(LaidOutPage&&)> done;
    // Where each page's step began, in page order (the page index).
    std::vector<LayoutStep>* starts = nullptr;
};

class Layouter {
    // Of the kept group measured last, each section it measured in order: whether it was blank
    // and its height.
    struct Measured {
        const ReportSection* section;
        int row;
        bool blank;
        std::int32_t height;
    };

public:
    Layouter(const ReportDocument& doc, SubreportIndexes& subreports, const PageSetup& page,
             const TextMeasure& measure, const TextSplit& split, LayoutRun run)
        : doc_(doc), def_(doc.definition), subreportIndex_(subreports), pageSetup_(page), measure_(measure),
          split_(split), run_(std::move(run)) {
        std::int32_t footers = 0;
        for (const ReportSection& s : def_.sections)
            if (s.kind == SectionKind::PageFooter && !s.suppressed)
                footers += s.height;
        bottomLimit_ = pageSetup_.height - pageSetup_.marginBottom - footers;
        for (const ReportSection& s : def_.sections)
            if ((s.kind == SectionKind::GroupHeader || s.kind == SectionKind::GroupFooter) &&
                !s.groupField.isEmpty() && !groupFields_.contains(s.groupField, Qt::CaseInsensitive))
                groupFields_.append(s.groupField);
        // The sections of each group and the group's columns, found once: the layout asks
        // for them at every row.
        for (const QString& field : groupFields_) {
            std::vector<int> columns;
            for (const QString& c : columnsOf(field))
                columns.push_back(doc_.data.column(c));
            groupColumns_.push_back(std::move(columns));
            GroupSections sections;
            for (const ReportSection& s : def_.sections) {
                if (s.groupField.compare(field, Qt::CaseInsensitive) != 0)
                    continue;
                if (s.kind == SectionKind::GroupHeader) {
                    sections.headers.push_back(&s);
                    sections.kept = sections.kept || (s.keepGroupTogether && !s.suppressed);
                } else if (s.kind == SectionKind::GroupFooter) {
                    sections.footers.push_back(&s);
                }
            }
            groupSections_.push_back(std::move(sections));
        }
    }

    // Runs from the step on (the first step of the report when none is given) until the last
    // wanted page is done.
    void run(const LayoutStep& from = {}) {
        start(from);
        advance(std::numeric_limits<int>::max());
    }

    // Goes on from the step at the next advance.
    void start(const LayoutStep& from) {
        pageNumber_ = from.pageNumber;
        y_ = from.y;
        bodyTop_ = from.bodyTop;
        bodyOnPage_ = from.bodyOnPage;
        breakPending_ = from.breakPending;
        underlay_ = from.underlay;
        keep_ = false;
        next_ = from.step;
    }

    // Runs up to count more steps; false once the report or the last wanted page is done.
    bool advance(int count) {
        for (int n = 0; n < count && !done(); ++n) {
            step_ = LayoutStep{next_, pageNumber_, y_, bodyTop_, bodyOnPage_, breakPending_, underlay_};
            runStep(next_++);
        }
        return !done();
    }

private:
    // Past the step that ends the report, the one after the last row.
    bool done() const { return finished_ || (next_ > 0 && !doc_.data.hasRow(next_ - 1)); }

    // Step -1 opens the report, each row is a step, and the step past the last row ends it.
    void runStep(int r) {
        const ReportTable& data = doc_.data;
        if (r < 0) {
            const int first = data.hasRow(0) ? 0 : -1;
            startPage(first);
            emitKind(SectionKind::ReportHeader, first);
            return;
        }
        if (data.hasRow(r)) {
            const int level = r == 0 ? 0 : firstChangedLevel(r);
            if (r > 0)
                for (int l = int(groupFields_.size()) - 1; l >= level; --l)
                    emitGroup(SectionKind::GroupFooter, l, r - 1);
            keepTogether(r, level);
            for (int l = level; l < groupFields_.size(); ++l)
                emitGroup(SectionKind::GroupHeader, l, r);
            emitKind(SectionKind::Details, r);
            return;
        }
        const int last = r - 1;
        if (last >= 0)
            for (int l = int(groupFields_.size()) - 1; l >= 0; --l)
                emitGroup(SectionKind::GroupFooter, l, last);
        emitKind(SectionKind::ReportFooter, last);
        finishPage(last);
    }

private:
    // Whether two rows hold the same value of a group: of each of its columns.
    bool sameValue(int a, int b, int level) const {
        for (const int column : groupColumns_[std::size_t(level)])
            if (doc_.data.value(a, column) != doc_.data.at(b, column))
                return false;
        return true;
    }

    int firstChangedLevel(int r) const {
        for (int l = 0; l < groupFields_.size(); ++l)
            if (!sameValue(r, r - 1, l))
                return l;
        return int(groupFields_.size());
    }

    bool sameGroup(int a, int b, int level) const {
        for (int l = 0; l <= level; ++l)
            if (!sameValue(a, b, l))
                return false;
        return true;
    }

    bool opensKeptGroup(int level) const { return groupSections_[std::size_t(level)].kept; }

    // Before the headers of the groups from level on open at row: the outermost kept group
    // among them that fits on a page starts one when the room left is too small for it.
    void keepTogether(int row, int level) {
        if (!bodyOnPage_ || breakPending_)
            return;
        for (int l = level; l < groupFields_.size(); ++l) {
            if (!opensKeptGroup(l))
                continue;
            int last = row;
            while (doc_.data.hasRow(last + 1) && sameGroup(last + 1, row, l))
                ++last;
            const std::int32_t height = measureRows(row, last, level, l);
            if (height > bottomLimit() - bodyTop_)
                continue; // it goes over pages anyway; an inner group may still be kept
            if (y_ + height > bottomLimit()) {
                finishPage(row);
                startPage(row);
            }
            return;
        }
    }

    // The height the rows first..last take from the headers of level on at first to the
    // footers of keptLevel and the groups inside it at last, as if on one endless page.
    std::int32_t measureRows(int first, int last, int level, int keptLevel) {
        const auto savedUnderlay = underlay_;
        const ReportSection* savedCurrent = current_;
        underlay_.reset();
        measuring_ = true;
        measureY_ = 0;
        measured_.clear();
        measuredNext_ = 0;
        for (int r = first; r <= last; ++r) {
            const int changed = r == first ? level : firstChangedLevel(r);
            if (r > first)
                for (int l = int(groupFields_.size()) - 1; l >= changed; --l)
                    emitGroup(SectionKind::GroupFooter, l, r - 1);
            for (int l = changed; l < groupFields_.size(); ++l)
                emitGroup(SectionKind::GroupHeader, l, r);
            emitKind(SectionKind::Details, r);
        }
        for (int l = int(groupFields_.size()) - 1; l >= keptLevel; --l)
            emitGroup(SectionKind::GroupFooter, l, last);
        measuring_ = false;
        underlay_ = savedUnderlay;
        current_ = savedCurrent;
        return measureY_;
    }

    void emitGroup(SectionKind kind, int level, int row) {
        const GroupSections& group = groupSections_[std::size_t(level)];
        for (const ReportSection* s : kind == SectionKind::GroupHeader ? group.headers : group.footers)
            emitSection(*s, row);
    }

    void emitKind(SectionKind kind, int row) {
        for (const ReportSection& s : def_.sections)
            if (s.kind == kind)
                emitSection(s, row);
    }

    std::int32_t bodyLeft() const { return pageSetup_.marginLeft; }
    std::int32_t bodyWidth() const {
        return std::max(0, pageSetup_.width - pageSetup_.marginLeft - pageSetup_.marginRight);
    }

    // Above the page footers: asked for at every section.
    std::int32_t bottomLimit() const { return bottomLimit_; }

    void startPage(int row) {
        ++pageNumber_;
        if (run_.starts)
            run_.starts->push_back(step_);
        keep_ = pageNumber_ >= run_.first && (run_.last == 0 || pageNumber_ <= run_.last);
        page_ = LaidOutPage{};
        page_.number = pageNumber_;
        page_.width = pageSetup_.width;
        page_.height = pageSetup_.height;
        y_ = pageSetup_.marginTop;
        bodyOnPage_ = false;
        underlay_.reset();
        for (const ReportSection& s : def_.sections)
            if (s.kind == SectionKind::PageHeader && !s.suppressed) {
                current_ = &s;
                put(s, build(s, row), y_);
            }
        bodyTop_ = y_;
    }

    void finishPage(int row) {
        std::int32_t y = bottomLimit();
        for (const ReportSection& s : def_.sections) {
            if (s.kind != SectionKind::PageFooter || s.suppressed)
                continue;
            // The footer's room is reserved by its designed height, so it cannot grow.
            ReportSection fixed = s;
            fixed.keepHeight = true;
            current_ = &fixed;
            put(fixed, build(fixed, row), y);
            y += s.height;
        }
        current_ = nullptr;
        if (keep_ && run_.done)
            run_.done(std::move(page_));
        keep_ = false;
        if (run_.last > 0 && pageNumber_ >= run_.last)
            finished_ = true;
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
            case ObjectKind::Count:
            case ObjectKind::PageNumber:
                break;
            }
        }
        return data;
    }

    void emitSection(const ReportSection& s, int row) {
        const std::optional<std::pair<std::int32_t, std::int32_t>> beside = underlay_;
        underlay_.reset();
        if (s.suppressed)
            return;
        const std::optional<Measured> known = measuring_ ? std::nullopt : takeMeasured(s, row);
        const bool blank = known ? known->blank : s.suppressBlank && isBlank(s, row);
        if (measuring_ && blank)
            measured_.push_back({&s, row, true, 0});
        if (blank)
            return;
        current_ = &s;
        if (measuring_) {
            const std::int32_t top = beside ? beside->first : measureY_;
            const std::int32_t height = heightOf(s, row);
            measured_.push_back({&s, row, false, height});
            measureY_ = std::max(top + height, beside ? beside->second : 0);
            if (s.underlayFollowing)
                underlay_ = std::make_pair(top, measureY_);
            return;
        }
        // A page that is only counted needs no items of a section that fits on it.
        std::optional<Block> block;
        if (keep_)
            block = build(s, row);
        const std::int32_t height = block ? block->height : known ? known->height : heightOf(s, row);
        std::int32_t top = y_;
        bool besideUsed = false;
        if (beside && beside->first + height <= bottomLimit()) {
            top = beside->first;
            besideUsed = true;
        }
        // One taller than a whole page starts where it is and goes on over the next pages.
        const bool fitsAPage = height <= bottomLimit() - bodyTop_;
        if (breakPending_ || (bodyOnPage_ && fitsAPage && top + height > bottomLimit())) {
            finishPage(row);
            startPage(row);
            breakPending_ = false;
            top = y_;
            besideUsed = false;
        }
        std::int32_t bottom = top + height;
        if (keep_ || bottom > bottomLimit()) {
            if (!block)
                block = build(s, row);
            bottom = putAcrossPages(s, std::move(*block), top, row);
        }
        y_ = besideUsed ? std::max(bottom, beside->second) : bottom;
        bodyOnPage_ = true;
        if (s.newPageAfter)
            breakPending_ = true;
        if (s.underlayFollowing)
            underlay_ = std::make_pair(top, y_);
    }

    std::vector<int> subreportRows(const ReportObject& o, int row) const {
        std::vector<int> rows;
        const SubreportDefinition* sub = def_.findSubreport(o.subreport);
        auto it = doc_.subreportData.find(o.subreport);
        if (!sub || it == doc_.subreportData.end() || row < 0)
            return rows;
        const ReportTable& table = it->second;
        if (sub->linkField.isEmpty()) {
            for (int r = 0; r < table.rowCount(); ++r)
                rows.push_back(r);
            return rows;
        }
        // The rows by the text of their link value, made once per subreport: equal values
        // have equal texts, and the comparison below keeps the answer exact.
        // A link of several columns (comma-separated, as group fields) matches on each.
        const QStringList links = columnsOf(sub->linkField);
        const QStringList children = columnsOf(sub->childField);
        if (links.size() != children.size())
            return rows;
        const auto valuesOf = [](const ReportTable& t, int r, const QStringList& columns) {
            QVariantList values;
            for (const QString& c : columns)
                values << t.value(r, c);
            return values;
        };
        const auto textOf = [](const QVariantList& values) {
            QStringList texts;
            for (const QVariant& v : values)
                texts << v.toString();
            return texts.join(QChar(0x1F));
        };
        SubreportIndex& index = subreportIndex_[o.subreport];
        if (!index.built) {
            for (int r = 0; r < table.rowCount(); ++r)
                index.rows[textOf(valuesOf(table, r, children))].push_back(r);
            index.built = true;
        }
        const QVariantList key = valuesOf(doc_.data, row, links);
        const auto candidates = index.rows.constFind(textOf(key));
        if (candidates != index.rows.constEnd())
            for (int r : *candidates)
                if (valuesOf(table, r, children) == key)
                    rows.push_back(r);
        return rows;
    }

    // The rows of the group that the current section opens or closes at row.
    int groupCount(int row) const {
        const ReportTable& data = doc_.data;
        if (row < 0)
            return 0;
        int level = -1;
        if (current_)
            for (int l = 0; l < groupFields_.size(); ++l)
                if (groupFields_[l].compare(current_->groupField, Qt::CaseInsensitive) == 0)
                    level = l;
        if (level < 0 ||
            (current_->kind != SectionKind::GroupHeader && current_->kind != SectionKind::GroupFooter))
            return data.rowCount();
        int first = row;
        int last = row;
        while (first > 0 && sameGroup(first - 1, row, level))
            --first;
        while (data.hasRow(last + 1) && sameGroup(last + 1, row, level))
            ++last;
        return last - first + 1;
    }

    QString fieldText(const ReportObject& o, int row) const { return fieldText(o, row, doc_.data); }

    QString fieldText(const ReportObject& o, int row, const ReportTable& data) const {
        if (row < 0)
            return {};
        return displayText(data.at(row, fieldColumn(o, data)));
    }

    // The column of the table an object shows, looked up once per object and table.
    int fieldColumn(const ReportObject& o, const ReportTable& data) const {
        const auto key = std::make_pair(&o, &data);
        if (const auto known = fieldColumns_.find(key); known != fieldColumns_.end())
            return known->second;
        int column = -1;
        if (o.field.startsWith(u'@')) {
            const int n = o.field.mid(1).toInt();
            if (n >= 1 && n <= def_.formulaFields.size())
                column = data.column(formulaColumn(def_.formulaFields[n - 1]));
        } else {
            column = data.column(o.field);
        }
        fieldColumns_.emplace(key, column);
        return column;
    }

    QString picturePath(const QString& value) const {
        if (value.isEmpty() || QFileInfo(value).isAbsolute() || doc_.pictureFolder.isEmpty())
            return value;
        return QDir(doc_.pictureFolder).filePath(value);
    }

    // Pictures named by a report's rows are read only inside the document's picture folder.
    QString pictureFolderFor(const QString& path) const {
        return doc_.pictureFolder.isEmpty() ? QFileInfo(path).absolutePath() : doc_.pictureFolder;
    }

    QSize pictureSize(const ReportObject& o, const QString& path) const {
        std::optional<files::FolderFile> file =
            path.isEmpty() ? std::nullopt : files::FolderFile::openInside(path, {pictureFolderFor(path)});
        const QSize pixels = file ? picture::pictureSize(*file) : QSize();
        if (!pixels.isValid())
            return QSize(o.width, o.height);
        return QSize(roundHalfEven(pixels.width() * kTwipsPerPixel * o.scaleX),
                     roundHalfEven(pixels.height() * kTwipsPerPixel * o.scaleY));
    }

    // The section's items for a row of data (the main rows, or a subreport's), laid out from
    // the section's top left corner; the section grows to the lowest of them unless it keeps
    // its height. Nothing reaches past the body's width.
    Block build(const ReportSection& s, int row, const ReportTable* rows = nullptr,
                const QString& name = {}) {
        const ReportTable& data = rows ? *rows : doc_.data;
        const QString sectionName = name.isEmpty() ? s.name : name;
        Block block;
        block.items.reserve(s.objects.size());
        for (const ReportObject& o : s.objects) {
            if (o.suppressed)
                continue;
            LaidOutItem item;
            item.section = sectionName;
            item.object = o.name;
            item.font = o.font;
            item.colour = o.colour;
            item.rect = QRect(o.left, o.top, o.width, o.height);
            switch (o.kind) {
            case ObjectKind::Field:
                item.text = fieldText(o, row, data);
                if (o.canGrow)
                    item.rect.setHeight(std::max(o.height, measure_(item.text, o.font, o.width)));
                break;
            case ObjectKind::Label:
                item.text = o.text;
                break;
            case ObjectKind::Count:
                item.text = rows ? QString() : QString::number(groupCount(row));
                break;
            case ObjectKind::PageNumber:
                item.text = QString::number(std::max(1, pageNumber_));
                break;
            case ObjectKind::Picture:
                item.kind = ItemKind::Picture;
                item.picturePath = picturePath(fieldText(o, row, data));
                if (item.picturePath.isEmpty())
                    continue;
                item.pictureFolder = pictureFolderFor(item.picturePath);
                item.rect.setSize(pictureSize(o, item.picturePath));
                break;
            case ObjectKind::Line:
                item.kind = ItemKind::Line;
                break;
            case ObjectKind::Subreport:
                if (!rows)
                    addSubreport(block, o, row, sectionName);
                continue;
            }
            block.items.push_back(std::move(item));
        }
        // Subreport rows have set their bottom already.
        block.height = s.keepHeight ? s.height : std::max(s.height, block.height);
        if (!s.keepHeight)
            for (const LaidOutItem& i : block.items)
                block.height = std::max(block.height, i.rect.bottom() + 1);
        for (LaidOutItem& i : block.items)
            fit(i.rect, s.keepHeight ? block.height : std::numeric_limits<std::int32_t>::max());
        return block;
    }

    // What the kept group's measure found of the section at row when it is the next one it
    // measured (a kept group is laid out in the order it was measured in); else nothing.
    std::optional<Measured> takeMeasured(const ReportSection& s, int row) {
        if (measuredNext_ >= measured_.size())
            return std::nullopt;
        const Measured& next = measured_[measuredNext_];
        if (next.section != &s || next.row != row)
            return std::nullopt;
        ++measuredNext_;
        return next;
    }

    // The height build gives a section of the main rows at row, without making its items: a
    // kept group is measured so before it is laid out.
    std::int32_t heightOf(const ReportSection& s, int row) {
        if (s.keepHeight)
            return s.height;
        std::int32_t height = s.height;
        for (const ReportObject& o : s.objects) {
            if (o.suppressed)
                continue;
            switch (o.kind) {
            case ObjectKind::Field:
                height = std::max(height, o.top + (o.canGrow ? std::max(o.height, measure_(fieldText(o, row),
                                                                                           o.font, o.width))
                                                             : o.height));
                break;
            case ObjectKind::Picture:
                if (const QString path = picturePath(fieldText(o, row)); !path.isEmpty())
                    height = std::max(height, o.top + pictureSize(o, path).height());
                break;
            case ObjectKind::Subreport: {
                Block block;
                addSubreport(block, o, row, s.name);
                height = std::max(height, block.height);
                for (const LaidOutItem& i : block.items)
                    height = std::max(height, i.rect.bottom() + 1);
                break;
            }
            case ObjectKind::Label:
            case ObjectKind::Count:
            case ObjectKind::PageNumber:
            case ObjectKind::Line:
                height = std::max(height, o.top + o.height);
                break;
            }
        }
        return height;
    }

    // Moves a box back inside the body's width (and, for a section that keeps its height,
    // inside that height), cutting what is larger than the room.
    void fit(QRect& r, std::int32_t height) const {
        const std::int32_t width = bodyWidth();
        r.setWidth(std::min(r.width(), width));
        r.moveLeft(std::clamp(r.left(), 0, width - r.width()));
        if (height == std::numeric_limits<std::int32_t>::max())
            return;
        r.setHeight(std::min(r.height(), height));
        r.moveTop(std::clamp(r.top(), 0, height - r.height()));
    }

    // The subreport's rows that belong to the main row, one block of each of its sections per
    // row, stacked from the object's place.
    void addSubreport(Block& block, const ReportObject& o, int row, const QString& owner) {
        const SubreportDefinition* sub = def_.findSubreport(o.subreport);
        auto it = doc_.subreportData.find(o.subreport);
        const std::vector<int> rows = subreportRows(o, row);
        if (!sub || it == doc_.subreportData.end() || rows.empty())
            return;
        const std::int32_t x = std::clamp(o.left, 0, bodyWidth());
        std::int32_t y = o.top;
        for (const ReportSection& s : sub->sections) {
            if (s.suppressed)
                continue;
            const std::vector<int> each =
                s.kind == SectionKind::Details ? rows : std::vector<int>{rows.front()};
            for (int r : each) {
                Block inner = build(s, r, &it->second, owner + u'/' + sub->name + u'/' + s.name);
                for (LaidOutItem& i : inner.items) {
                    i.rect.translate(x, y);
                    i.sectionBox = QRect(0, y, bodyWidth(), inner.height);
                    fit(i.rect, std::numeric_limits<std::int32_t>::max());
                    block.items.push_back(std::move(i));
                }
                y += inner.height;
            }
        }
        block.height = std::max(block.height, y);
    }

    // A text item that reaches over cut keeps the lines that fit above it; the rest becomes
    // an item of its own from cut on, and what lies below moves down when the rest needs more
    // room than the item had below cut.
    void splitTextsAt(Block& block, std::int32_t cut) {
        std::vector<LaidOutItem> tails;
        for (LaidOutItem& i : block.items) {
            if (i.kind != ItemKind::Text || i.rect.top() >= cut || i.rect.top() + i.rect.height() <= cut)
                continue;
            const qsizetype n = split_(i.text, i.font, i.rect.width(), cut - i.rect.top());
            if (n <= 0 || n >= i.text.size())
                continue;
            LaidOutItem tail = i;
            tail.text = i.text.mid(n);
            i.text = i.text.left(n);
            while (!i.text.isEmpty() && i.text.back().isSpace())
                i.text.chop(1);
            const std::int32_t below = i.rect.top() + i.rect.height() - cut;
            const std::int32_t needed = measure_(tail.text, tail.font, tail.rect.width());
            i.rect.setHeight(cut - i.rect.top());
            tail.rect = QRect(tail.rect.left(), cut, tail.rect.width(), std::max(below, needed));
            if (needed > below) {
                const std::int32_t oldBottom = cut + below;
                for (LaidOutItem& other : block.items)
                    if (other.rect.top() >= oldBottom)
                        other.rect.translate(0, needed - below);
                block.height += needed - below;
            }
            tails.push_back(std::move(tail));
        }
        for (LaidOutItem& t : tails)
            block.items.push_back(std::move(t));
    }

    // A section taller than the room left goes on over the next pages, cut between its items
    // and a text between its lines (no other item is cut); returns where it ends.
    std::int32_t putAcrossPages(const ReportSection& s, Block block, std::int32_t top, int row) {
        while (top + block.height > bottomLimit()) {
            std::int32_t cut = bottomLimit() - top;
            splitTextsAt(block, cut);
            for (bool moved = true; moved;) {
                moved = false;
                for (const LaidOutItem& i : block.items)
                    if (i.rect.top() < cut && i.rect.top() + i.rect.height() > cut) {
                        cut = i.rect.top();
                        moved = true;
                    }
            }
            if (std::none_of(block.items.begin(), block.items.end(),
                             [cut](const LaidOutItem& i) { return i.rect.top() < cut; }))
                cut = 0;
            if (cut <= 0 && top > bodyTop_) { // not even its first item fits here
                finishPage(row);
                startPage(row);
                top = y_;
                continue;
            }
            if (cut <= 0) // an item taller than the page: it is drawn as it is
                break;
            Block first;
            Block rest;
            first.height = cut;
            rest.height = block.height - cut;
            for (LaidOutItem& i : block.items) {
                const bool above = i.rect.top() < cut;
                if (!above) {
                    i.rect.translate(0, -cut);
                    i.sectionBox.translate(0, -cut);
                }
                if (!i.sectionBox.isNull())
                    i.sectionBox &= QRect(0, 0, bodyWidth(), above ? first.height : rest.height);
                (above ? first : rest).items.push_back(std::move(i));
            }
            put(s, std::move(first), top);
            finishPage(row);
            startPage(row);
            top = y_;
            block = std::move(rest);
        }
        const std::int32_t bottom = top + block.height;
        put(s, std::move(block), top);
        return bottom;
    }

    void put(const ReportSection& s, Block block, std::int32_t top) {
        if (s.kind == SectionKind::PageHeader)
            y_ = top + block.height;
        if (!keep_) // a page only measured
            return;
        LaidOutPage& page = page_;
        page.sections.push_back({s.name, top, block.height});
        const QRect box(bodyLeft(), top, bodyWidth(), block.height);
        for (LaidOutItem& i : block.items) {
            i.rect.translate(bodyLeft(), top);
            i.sectionBox = i.sectionBox.isNull() ? box : i.sectionBox.translated(bodyLeft(), top);
            page.items.push_back(std::move(i));
        }
    }

    const ReportDocument& doc_;
    const ReportDefinition& def_;
    SubreportIndexes& subreportIndex_;
    const PageSetup& pageSetup_;
    const TextMeasure& measure_;
    const TextSplit& split_;
    LayoutRun run_;
    // A group's header and footer sections in the definition's order, and whether a header
    // keeps it together.
    struct GroupSections {
        std::vector<const ReportSection*> headers;
        std::vector<const ReportSection*> footers;
        bool kept = false;
    };
    QStringList groupFields_;
    std::vector<std::vector<int>> groupColumns_; // of each group field: its columns in the rows
    std::vector<GroupSections> groupSections_;   // of each group field
    mutable std::map<std::pair<const ReportObject*, const ReportTable*>, int> fieldColumns_;
    LaidOutPage page_; // the page laid out now; its items only when it is kept
    int pageNumber_ = 0;
    bool keep_ = false;
    bool finished_ = false;
    LayoutStep step_; // where the step now running began
    int next_ = -1;   // the step the next advance runs
    std::int32_t y_ = 0;
    std::int32_t bodyTop_ = 0; // below the page header
    bool bodyOnPage_ = false;
    bool breakPending_ = false;
    // Sections only advance measureY_ while a kept group is measured.
    bool measuring_ = false;
    std::int32_t measureY_ = 0;
    std::int32_t bottomLimit_ = 0;
    std::vector<Measured> measured_;
    size_t measuredNext_ = 0;
    const ReportSection* current_ = nullptr;
    // The top and bottom of a section whose follower prints beside it.
    std::optional<std::pair<std::int32_t, std::int32_t>> underlay_;
};

} // namespace detail

using detail::Layouter;
using detail::LayoutRun;

QFont textFont(const ReportFont& font) {
    QFont f(font.family);
    f.setPixelSize(std::max(1, int(std::lround(font.pointSize * kTwipsPerPoint / kTextTwipsPerPixel))));
    f.setBold(font.bold);
    f.setItalic(font.italic);
    f.setUnderline(font.underline);
    return f;
}

namespace {

// A font's metrics at the text resolution, made once, with what the quick measure of a line
// needs: the advance of each simple character the font itself holds.
class FontMeasure {
public:
    explicit FontMeasure(const ReportFont& font) : font_(font), metrics_(textFont(font)) {
        advances_.fill(kUnknown);
    }

    const ReportFont& font() const { return font_; }
    const QFontMetricsF& metrics() const { return metrics_; }

    // The height of the text wrapped to a width in pixels, as the metrics' word-wrapped bounding
    // rectangle gives it, in twips.
    std::int32_t wrapped(const QString& text, double widthPixels) const {
        const QRectF r = metrics_.boundingRect(QRectF(0, 0, widthPixels, 1e7), Qt::TextWordWrap, text);
        return roundHalfEven(std::ceil(r.height() * kTextTwipsPerPixel));
    }

    // The height of one line when the text surely fits on one: only simple characters of the
    // font's own (no breaks, tabs, marks or characters another font stands in for) whose
    // advances add up to well under the width, so that kerning and ligatures cannot make it
    // wrap. Nothing when that is not certain.
    std::optional<std::int32_t> oneLine(const QString& text, double widthPixels) {
        const double room = widthPixels * 0.9;
        double sum = 0;
        for (const QChar c : text) {
            const char16_t u = c.unicode();
            if (u >= kSimpleEnd || u < 0x20 || (u >= 0x7f && u < 0xa0) || u == 0xad)
                return std::nullopt;
            float& advance = advances_[u];
            if (advance == kUnknown)
                advance = metrics_.inFont(c) ? float(metrics_.horizontalAdvance(c)) : kNotInFont;
            if (advance == kNotInFont)
                return std::nullopt;
            sum += advance;
            if (sum > room)
                return std::nullopt;
        }
        if (!lineHeight_)
            lineHeight_ = wrapped(QStringLiteral("x"), 1e6);
        return lineHeight_;
    }

private:
    // Latin letters up to the end of Latin Extended-B.
    static constexpr char16_t kSimpleEnd = 0x250;
    static constexpr float kUnknown = -1.0f;
    static constexpr float kNotInFont = -2.0f;

    ReportFont font_;
    QFontMetricsF metrics_;
    std::array<float, kSimpleEnd> advances_;
    std::optional<std::int32_t> lineHeight_;
};

bool sameFont(const ReportFont& a, const ReportFont& b) {
    return a.pointSize == b.pointSize && a.bold == b.bold && a.italic == b.italic &&
           a.underline == b.underline && a.family == b.family;
}

// The heights measured last, by font, width and text: a kept group is measured before it is
// laid out, and a page laid out again measures what the first pass measured. Kept small, as
// these come close together.
class MeasureMemo {
public:
    static constexpr qsizetype kMostEntries = 8192;

    // The measure of a font; a report uses a handful of them.
    FontMeasure& font(const ReportFont& font) {
        if (last_ < fonts_.size() && sameFont(fonts_[last_]->font(), font))
            return *fonts_[last_];
        for (last_ = 0; last_ < fonts_.size(); ++last_)
            if (sameFont(fonts_[last_]->font(), font))
                return *fonts_[last_];
        fonts_.push_back(std::make_unique<FontMeasure>(font));
        return *fonts_.back();
    }
    std::optional<std::int32_t> find(const FontMeasure& font, std::int32_t width, const QString& text) const {
        const auto it = heights_.constFind(Key{&font, width, text});
        return it == heights_.constEnd() ? std::nullopt : std::optional(*it);
    }
    void keep(const FontMeasure& font, std::int32_t width, const QString& text, std::int32_t height) {
        if (heights_.size() >= kMostEntries)
            heights_.clear();
        heights_.insert(Key{&font, width, text}, height);
    }

private:
    struct Key {
        const FontMeasure* font;
        std::int32_t width;
        QString text;
        bool operator==(const Key& other) const {
            return font == other.font && width == other.width && text == other.text;
        }
        friend size_t qHash(const Key& key, size_t seed = 0) {
            return qHashMulti(seed, key.font, key.width, key.text);
        }
    };

    QHash<Key, std::int32_t> heights_;
    std::vector<std::unique_ptr<FontMeasure>> fonts_;
    size_t last_ = 0;
};

} // namespace

TextMeasure defaultTextMeasure() {
    auto memo = std::make_shared<MeasureMemo>();
    return [memo](const QString& text, const ReportFont& font, std::int32_t width) -> std::int32_t {
        const double lineHeight = font.pointSize * kTwipsPerPoint * 1.2;
        if (text.isEmpty() || width <= 0)
            return roundHalfEven(lineHeight);
        if (qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
            FontMeasure& measure = memo->font(font);
            // A slightly narrower line, so that no device's rounding breaks it into one more line.
            const double widthPixels = width / kTextTwipsPerPixel * 0.96;
            if (const std::optional<std::int32_t> line = measure.oneLine(text, widthPixels))
                return *line;
            if (const std::optional<std::int32_t> known = memo->find(measure, width, text))
                return *known;
            const std::int32_t height = measure.wrapped(text, widthPixels);
            memo->keep(measure, width, text, height);
            return height;
        }
        const double charWidth = font.pointSize * kTwipsPerPoint * 0.5;
        const double perLine = std::max(1.0, std::floor(width / charWidth));
        const double lines = std::ceil(text.size() / perLine);
        return roundHalfEven(lines * lineHeight);
    };
}

TextSplit defaultTextSplit() {
    return [](const QString& text, const ReportFont& font, std::int32_t width,
              std::int32_t height) -> qsizetype {
        if (text.isEmpty() || width <= 0 || height <= 0)
            return 0;
        if (qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
            // The lines as the measure breaks them: the same font, width and line spacing.
            const QFont f = textFont(font);
            const QFontMetricsF fm(f);
            QString laid = text;
            laid.replace(u'\n', QChar::LineSeparator);
            QTextLayout layout(laid, f);
            QTextOption option;
            option.setWrapMode(QTextOption::WordWrap);
            layout.setTextOption(option);
            const double widthPixels = width / kTextTwipsPerPixel * 0.96;
            const double room = height / kTextTwipsPerPixel;
            double y = 0;
            qsizetype fits = 0;
            layout.beginLayout();
            for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
                line.setLineWidth(widthPixels);
                y += std::max(0.0, fm.leading()) + line.height();
                if (std::ceil(y) > room)
                    break;
                fits = line.textStart() + line.textLength();
            }
            layout.endLayout();
            return fits;
        }
        const double charWidth = font.pointSize * kTwipsPerPoint * 0.5;
        const double lineHeight = font.pointSize * kTwipsPerPoint * 1.2;
        const auto perLine = qsizetype(std::max(1.0, std::floor(width / charWidth)));
        const auto lines = qsizetype(std::floor(height / lineHeight));
        return std::min(text.size(), lines * perLine);
    };
}

std::vector<LaidOutPage> layoutReport(const ReportDocument& document, const TextMeasure& measure,
                                      const TextSplit& split) {
    std::vector<LaidOutPage> pages;
    PagedLayout(document, measure, split).forEachPage([&pages](const LaidOutPage& page) {
        pages.push_back(page);
    });
    return pages;
}

struct PagedLayout::Impl {
    std::shared_ptr<const ReportDocument> document;
    PageSetup page;
    TextMeasure measure;
    TextSplit split;
    std::shared_ptr<SubreportIndexes> subreports = std::make_shared<SubreportIndexes>();
    // The page index as far as it is made, and the run making it.
    mutable std::vector<LayoutStep> starts;
    mutable bool complete = false;
    mutable std::unique_ptr<Layouter> indexer;

    void layout(const LayoutRun& run, const LayoutStep& from = {}) const {
        Layouter(*document, *subreports, page, measure, split, run).run(from);
    }
    bool indexMore(int steps) const {
        if (complete)
            return false;
        if (!indexer) {
            LayoutRun run;
            run.first = std::numeric_limits<int>::max();
            run.starts = &starts;
            indexer = std::make_unique<Layouter>(*document, *subreports, page, measure, split, run);
            indexer->start({});
        }
        if (!indexer->advance(steps)) {
            complete = true;
            indexer.reset();
        }
        return !complete;
    }
    const std::vector<LayoutStep>& index() const {
        while (indexMore(std::numeric_limits<int>::max())) {
        }
        return starts;
    }
};

namespace {

// The default locale's collator, one per thread, made anew when the default locale changes.
// QString::localeAwareCompare keeps one the same way, but frees it only with the application
// object, which a program may leave to the end of the process.
const QCollator& localeCollator() {
    struct Cached {
        QLocale locale;
        QCollator collator;
    };
    thread_local std::optional<Cached> cached;
    const QLocale current;
    if (!cached || cached->locale != current)
        cached.emplace(Cached{current, QCollator()});
    return cached->collator;
}

} // namespace

int compareSortValues(const QVariant& a, const QVariant& b) {
    if (a.isNull() || b.isNull()) // nulls first
        return a.isNull() == b.isNull() ? 0 : (a.isNull() ? -1 : 1);
    bool na = false;
    bool nb = false;
    const double da = a.toDouble(&na);
    const double db = b.toDouble(&nb);
    if (na && nb && a.typeId() != QMetaType::QString)
        return da < db ? -1 : (da > db ? 1 : 0);
    return localeCollator().compare(a.toString(), b.toString());
}

PagedLayout::PagedLayout(ReportDocument document, TextMeasure measure, TextSplit split)
    : impl_(std::make_shared<Impl>()) {
    sortRows(document);
    impl_->page = document.definition.page;
    impl_->document = std::make_shared<const ReportDocument>(std::move(document));
    impl_->measure = std::move(measure);
    impl_->split = std::move(split);
}

PagedLayout PagedLayout::withPage(const PageSetup& page) const {
    PagedLayout other = *this;
    other.impl_ = std::make_shared<Impl>();
    other.impl_->document = impl_->document;
    other.impl_->page = page;
    other.impl_->measure = impl_->measure;
    other.impl_->split = impl_->split;
    other.impl_->subreports = impl_->subreports;
    return other;
}

const ReportDocument& PagedLayout::document() const {
    return *impl_->document;
}

const PageSetup& PagedLayout::pageSetup() const {
    return impl_->page;
}

int PagedLayout::pageCount() const {
    return int(impl_->index().size());
}

bool PagedLayout::indexMore(int steps) const {
    return impl_->indexMore(steps);
}

int PagedLayout::pagesKnown() const {
    return int(impl_->starts.size());
}

LaidOutPage PagedLayout::page(int index) const {
    // Only as much of the index as the page needs.
    while (index >= pagesKnown() && impl_->indexMore(256)) {
    }
    const std::vector<LayoutStep>& starts = impl_->starts;
    if (index < 0 || index >= int(starts.size()))
        return {};
    LaidOutPage out;
    LayoutRun run;
    run.first = run.last = index + 1;
    run.done = [&out](LaidOutPage&& page) { out = std::move(page); };
    impl_->layout(run, starts[index]);
    return out;
}

void PagedLayout::forEachPage(const std::function<void(const LaidOutPage&)>& visit) const {
    LayoutRun run;
    run.done = [&visit](LaidOutPage&& page) { visit(page); };
    impl_->layout(run);
}

} // namespace lexo::report
