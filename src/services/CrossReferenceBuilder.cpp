#include "CrossReferenceBuilder.h"

#include "CrossReferenceTexts.h"

#include "database/flat/FlatReportStamp.h"
#include "editor/CrossReferenceStore.h"
#include "editor/DerivedData.h"

#include "jet/Database.h"
#include "jet/JetDate.h"

#include "shell/Shared.h"

namespace lexo::services {

namespace CrossLinkAnswer = shell::CrossLinkAnswer;

namespace {

bool hasReference(jet::Database& db, std::int32_t from, std::int32_t to) {
    return !db.scalar(QStringLiteral("SELECT ID_Querverweis FROM Querverweis WHERE ID_Woerterbuch = pFrom"
                                     " AND ID_WoerterbuchQV = pTo"),
                      {{QStringLiteral("pFrom"), from}, {QStringLiteral("pTo"), to}})
                .isNull();
}

void stampEntry(jet::Database& db, CrossReferenceTexts& texts, std::int32_t id, const QDateTime& now) {
    db.execute(
        QStringLiteral("UPDATE Woerterbuch SET DateTimeStampLastChange = pNow WHERE ID_Woerterbuch = pId"),
        {{QStringLiteral("pNow"), jet::toIsoDateTime(now)}, {QStringLiteral("pId"), id}});
    texts.setStamp(id, now);
}

// The mark of the change-date rule: a collection without any cross-reference starts from
// 1 January 2000. Without a readable mark every term entry counts as changed.
std::optional<QDateTime> prepareMark(jet::Database& db) {
    if (db.scalar(QStringLiteral("SELECT TOP 1 ID_Querverweis FROM Querverweis;")).isNull())
        database::writeReportStamp(db, jet::makeJetDateTime(QDate(2000, 1, 1)));
    return database::readReportStamp(db);
}

class Run {
public:
    Run(jet::Database& db, shell::Shared& g, const CrossReferenceOptions& o, const CrossReferenceHooks& hooks)
        : db_(db), g_(g), o_(o), hooks_(hooks), derived_(editor::makeDerivedData()), store_(db, *derived_) {}

    CrossReferenceEnd walk();
    int stored() const { return stored_; }

private:
    enum class Next { Go, Cancel };

    QString searchTermOf(const WalkEntry& r) const {
        if (o_.singleTerm)
            return o_.typedTerm;
        return o_.wholeTerms ? r.term : crossReferenceStem(r.term, o_.stemStart, o_.stemLength);
    }
    bool isSkipped(const WalkEntry& r) const;
    bool isTermEntry(const WalkEntry& r, const QString& term) const {
        return o_.wholeTerms ? term == r.term
                             : term == crossReferenceStem(r.term, o_.stemStart, o_.stemLength);
    }
    bool isRestricted(const WalkEntry& r) const {
        if (!mark_)
            return false;
        const ChangeStamp own = texts_.stamp(r.id);
        return own && *mark_ >= *own;
    }
    bool sameTerm(const QString& found, const QString& search) const {
        if (o_.wholeTerms)
            return found.compare(search, Qt::CaseInsensitive) == 0;
        return crossReferenceStem(found, o_.stemStart, o_.stemLength)
                   .compare(crossReferenceStem(search, o_.stemStart, o_.stemLength), Qt::CaseInsensitive) ==
               0;
    }
    void indexSearchTerms();
    Next searchFor(const WalkEntry& r, const QString& term);
    Next propose(const WalkEntry& r, const SearchRow& h);
    void store(const WalkEntry& r, const SearchRow& h);
    QString termOf(std::int32_t id) const { return terms_.value(id); }

    jet::Database& db_;
    shell::Shared& g_;
    const CrossReferenceOptions& o_;
    const CrossReferenceHooks& hooks_;
    std::unique_ptr<editor::DerivedData> derived_;
    editor::CrossReferenceStore store_;
    CrossReferenceTexts texts_;
    std::vector<int> fieldSlots_;
    std::optional<QDateTime> mark_;
    QHash<std::int32_t, QString> terms_;
    int stored_ = 0;
};

bool Run::isSkipped(const WalkEntry& r) const {
    if (!o_.singleTerm && r.term.size() < o_.stemStart + o_.stemLength - 1)
        return true;
    if (o_.capitalInitialOnly) {
        const QString first = r.term.left(1);
        if (first == first.toLower())
            return true;
    }
    return false;
}

CrossReferenceEnd Run::walk() {
    mark_ = prepareMark(db_);
    texts_ = CrossReferenceTexts::load(db_, g_.gProjektTyp);
    fieldSlots_ = searchedSlots(o_, g_.gProjektTyp);
    for (const WalkEntry& e : texts_.entries())
        terms_.insert(e.id, e.term);
    g_.gCrossLinkAnswer = CrossLinkAnswer::None;

    const auto& entries = texts_.entries();
    const qint64 total = static_cast<qint64>(entries.size());
    if (!o_.singleTerm)
        indexSearchTerms();
    const QString typedFolded = o_.typedTerm.toCaseFolded();
    qint64 counter = 0;
    for (const WalkEntry& r : entries) {
        // In single-term mode only the entries whose term holds the typed term are visited.
        if (o_.singleTerm && counter > 0 && !r.term.toCaseFolded().contains(typedFolded))
            continue;
        ++counter;
        if (hooks_.step)
            hooks_.step(counter, total);
        if (o_.stopAtHundred && counter == 100) {
            return CrossReferenceEnd::Limit;
        }
        if (isSkipped(r))
            continue;
        const QString term = searchTermOf(r);
        g_.gMarkText = term;
        if (g_.gCrossLinkAnswer != CrossLinkAnswer::AddAll)
            g_.gCrossLinkAnswer = CrossLinkAnswer::None;
        if (!isTermEntry(r, term))
            continue;
        if (searchFor(r, term) == Next::Cancel) {
            return CrossReferenceEnd::Cancelled;
        }
    }
    return CrossReferenceEnd::Normal;
}

// The terms of every entry the walk will examine, looked for in one pass.
void Run::indexSearchTerms() {
    QStringList terms;
    qint64 counter = 0;
    for (const WalkEntry& r : texts_.entries()) {
        if (o_.stopAtHundred && ++counter == 100)
            break;
        if (!isSkipped(r))
            terms << searchTermOf(r);
    }
    texts_.indexTerms(terms, fieldSlots_);
}

Run::Next Run::searchFor(const WalkEntry& r, const QString& term) {
    const QDateTime mark = mark_.value_or(QDateTime());
    const auto hits = texts_.hits(term, fieldSlots_, isRestricted(r), mark);
    for (const SearchRow* h : hits) {
        if (o_.wholeTerms && termStartsInsideWord(*h, fieldSlots_, term))
            break;
        if (propose(r, *h) == Next::Cancel)
            return Next::Cancel;
    }
    return Next::Go;
}

Run::Next Run::propose(const WalkEntry& r, const SearchRow& h) {
    if (hasReference(db_, h.mainId, r.mainId))
        return Next::Go;
    const QString search = g_.gMarkText.trimmed();
    g_.gCrossLinkTargetTerm = r.term.trimmed();
    g_.gCrossLinkOwnerTerm = h.text[0].trimmed();
    if (o_.skipOwnTerm && sameTerm(g_.gCrossLinkOwnerTerm, search))
        return Next::Go;
    if (h.mainId == r.mainId)
        return Next::Go;
    if (g_.gCrossLinkAnswer != CrossLinkAnswer::AddAll)
        g_.gCrossLinkAnswer = hooks_.ask ? hooks_.ask() : CrossLinkAnswer::Skip;
    switch (g_.gCrossLinkAnswer) {
    case CrossLinkAnswer::Cancel:
        return Next::Cancel;
    case CrossLinkAnswer::Add:
    case CrossLinkAnswer::AddAll:
        store(r, h);
        return Next::Go;
    default:
        return Next::Go;
    }
}

// The forward row from the mentioning main entry, and with the option the reverse one. Every
// main entry that receives a row is stamped, so the change-based refreshes pick it up.
void Run::store(const WalkEntry& r, const SearchRow& h) {
    const bool writeReverse = o_.reverse && !hasReference(db_, r.mainId, h.mainId);
    jet::Transaction t(db_);
    const auto added =
        store_.add(h.mainId, h.text[0], {r.mainId, r.mainId, r.term},
                   writeReverse ? editor::ReverseReference::Write : editor::ReverseReference::Skip);
    if (added != editor::CrossReferenceAdd::Added)
        return;
    const QDateTime now = database::reportStampNow();
    stampEntry(db_, texts_, h.mainId, now);
    ++stored_;
    if (writeReverse) {
        stampEntry(db_, texts_, r.mainId, now);
        derived_->updateWoerterbuchFlatRow(db_, r.mainId);
        ++stored_;
    }
    t.commit();
}

} // namespace

CrossReferenceEnd CrossReferenceBuilder::run(const CrossReferenceOptions& options,
                                             const CrossReferenceHooks& hooks) {
    stored_ = 0;
    jet::Transaction t(db_);
    Run run(db_, g_, options, hooks);
    CrossReferenceEnd end = CrossReferenceEnd::Normal;
    try {
        end = run.walk();
    } catch (...) {
        stored_ = run.stored();
        // What was stored before the failure stays, as the run's proposals were answered.
        t.commit();
        throw;
    }
    stored_ = run.stored();
    t.commit();
    return end;
}

} // namespace lexo::services
