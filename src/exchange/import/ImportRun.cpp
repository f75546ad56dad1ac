#include "ImportRun.h"

#include "shell/BlankTrim.h"

#include "database/flat/FlatTableBuild.h"
#include "database/rows/EntrySortKey.h"
#include "jet/BulkInsert.h"
#include "jet/Database.h"
#include "jet/JetDate.h"

#include <algorithm>

namespace lexo::exchange {

namespace {

constexpr int kMaxWidth = 250;

// gDialogTxt numbers of the row prompts.
namespace Prompt {
constexpr int MeaningMissing = 140;
constexpr int UrlMissing = 144;
constexpr int UrlNameMissing = 143;
constexpr int TooLong = 136;
constexpr int DoubleQuote = 137;
} // namespace Prompt

QVariant at(const QVariantList& row, int column) {
    return column >= 0 && column < row.size() ? row.at(column) : QVariant();
}

bool tooLong(const QVariant& v) {
    return !v.isNull() && v.toString().size() > kMaxWidth;
}
bool hasQuote(const QVariant& v) {
    return !v.isNull() && v.toString().contains(QLatin1Char('"'));
}

QVariant trimmedOrNull(const QVariant& v) {
    return v.isNull() ? QVariant() : QVariant(shell::trimBlanks(v.toString()));
}

class EntryWriter {
public:
    // Each table is written through statements bound by position (the rows of a large file).
    EntryWriter(jet::Database& db, const ImportRunSettings& s)
        : db_(db), s_(s), now_(jet::toIsoDateTime(s.now)),
          entries_(db, QStringLiteral("Woerterbuch"),
                   {QStringLiteral("ID_Woerterbuch"), QStringLiteral("ID_Woerterbuch1"),
                    QStringLiteral("Begriff"), QStringLiteral("PraefixBegriff"),
                    QStringLiteral("SortBegriff"), QStringLiteral("DatabaseName"),
                    QStringLiteral("MetaSuche"), QStringLiteral("Bemerkung"), QStringLiteral("Ebene"),
                    QStringLiteral("Prioritaet"), QStringLiteral("Unterbegriff"),
                    QStringLiteral("DateTimeStamp"), QStringLiteral("DateTimeStampLastChange")}),
          nextId_(entries_.nextId()) {
        if (s.kind == CollectionKind::Dictionary)
            meanings_.emplace(db, QStringLiteral("Wortbedeutung"),
                              QStringList{QStringLiteral("ID_Woerterbuch"), QStringLiteral("Wortbedeutung"),
                                          QStringLiteral("DatabaseName")});
        else if (s.option == LinkImportOption::Urls)
            urls_.emplace(db, QStringLiteral("URL"),
                          QStringList{QStringLiteral("ID_Woerterbuch"), QStringLiteral("URL"),
                                      QStringLiteral("URLName"), QStringLiteral("URLNotiz")});
    }

    // Rows are written a batch at a time: one statement per table and batch.
    void write(const QVariantList& row) {
        const ImportedValues v = importedValues(row, s_);
        // Each new entry is its own main entry.
        const qint64 id = nextId_++;
        entryRows_.push_back({id, id, v.term, v.key.prefix, v.key.key, s_.dbPath, v.metaSearch, v.remark, 1,
                              1, 0, now_, now_});
        if (s_.kind == CollectionKind::Dictionary)
            dependentRows_.push_back({id, v.second, s_.dbPath});
        else if (s_.option == LinkImportOption::Urls)
            dependentRows_.push_back({id, v.second, v.urlName, v.urlNote});
        if (entryRows_.size() >= std::max<std::size_t>(1, s_.batchSize))
            flush();
    }

    void finish() { flush(); }

private:
    void flush() {
        if (entryRows_.empty())
            return;
        entries_.insertMany(entryRows_);
        if (meanings_)
            meanings_->insertMany(dependentRows_);
        else if (urls_)
            urls_->insertMany(dependentRows_);
        for (const QVariantList& entry : entryRows_)
            shell::WriteChosenAssignments(db_, entry.front().toLongLong(), s_.assignments);
        entryRows_.clear();
        dependentRows_.clear();
    }

    jet::Database& db_;
    const ImportRunSettings& s_;
    QString now_;
    jet::BulkInsert entries_;
    std::optional<jet::BulkInsert> meanings_;
    std::optional<jet::BulkInsert> urls_;
    std::vector<QVariantList> entryRows_;
    std::vector<QVariantList> dependentRows_; // meanings or URLs, one per entry
    qint64 nextId_;
};

} // namespace

ImportedValues importedValues(const QVariantList& row, const ImportRunSettings& s) {
    ImportedValues v;
    const QString term = at(row, s.columns.term).toString();
    v.term = shell::trimBlanks(term);
    v.key = database::entrySortKey(term, s.ignoreAtSort, std::nullopt, database::KeyBlanks::Trimmed);
    const QVariant second = at(row, s.columns.second);
    v.second = shell::trimBlanks(second.toString());
    const bool dictionary = s.kind == CollectionKind::Dictionary;
    v.metaSearch = dictionary ? QStringLiteral("//") + v.second + QStringLiteral("////") + v.term
                              : QStringLiteral("////") + v.term;
    if (dictionary && s.columns.remark >= 0)
        v.remark = trimmedOrNull(at(row, s.columns.remark));
    if (!dictionary && s.option == LinkImportOption::Remark)
        v.remark = trimmedOrNull(second);
    if (!dictionary && s.option == LinkImportOption::Urls) {
        v.urlName = shell::trimBlanks(at(row, s.columns.urlName).toString());
        const QVariant note = at(row, s.columns.urlNote);
        v.urlNote = note.isNull() ? QString() : shell::trimBlanks(note.toString());
    }
    return v;
}

RowCheckResult checkImportRow(const QVariantList& row, const ImportRunSettings& s) {
    const QVariant term = at(row, s.columns.term);
    const QVariant second = at(row, s.columns.second);
    const QVariant urlName = at(row, s.columns.urlName);
    const bool dictionary = s.kind == CollectionKind::Dictionary;
    const bool urls = !dictionary && s.option == LinkImportOption::Urls;
    const bool withName = urls && s.columns.urlName >= 0;
    const auto ask = [](const QVariant& v, int number) {
        return RowCheckResult{RowCheck::Ask, {v.toString(), number}};
    };
    // A blank term would give an entry without a name: it goes the way of a Null one.
    if (term.isNull() || shell::trimBlanks(term.toString()).isEmpty())
        return {RowCheck::SkipSilently, {}};
    if (dictionary && second.isNull())
        return ask(term, Prompt::MeaningMissing);
    if (urls && second.isNull())
        return ask(term, Prompt::UrlMissing);
    if (withName && urlName.isNull())
        return ask(term, Prompt::UrlNameMissing);
    if (tooLong(term))
        return ask(term, Prompt::TooLong);
    if ((dictionary || urls) && tooLong(second))
        return ask(second, Prompt::TooLong);
    if (withName && tooLong(urlName))
        return ask(urlName, Prompt::TooLong);
    if (hasQuote(term))
        return ask(term, Prompt::DoubleQuote);
    if (hasQuote(second))
        return ask(second, Prompt::DoubleQuote);
    if (withName && hasQuote(urlName))
        return ask(urlName, Prompt::DoubleQuote);
    return {};
}

ImportOutcome runImport(jet::Database& db, const ForeignTable& source, const ImportRunSettings& settings,
                        ImportRunHost& host) {
    ImportOutcome outcome;
    outcome.unread = source.unreadRows;
    outcome.total = static_cast<qint64>(source.rows.size()) + source.unreadRows;
    if (settings.columns.term < 0) {
        outcome.end = ImportEnd::NoTermColumn;
        return outcome;
    }
    jet::Transaction transaction(db);
    EntryWriter writer(db, settings);
    qint64 row = 0;
    for (const QVariantList& values : source.rows) {
        row = std::min(row + 1, outcome.total);
        host.progress(row, outcome.total);
        ++outcome.read;
        const RowCheckResult check = checkImportRow(values, settings);
        if (check.check == RowCheck::SkipSilently) {
            ++outcome.skippedNoTerm;
            continue;
        }
        if (check.check == RowCheck::Ask) {
            if (host.refused(check.refusal) == RowDecision::Stop) {
                outcome.end = ImportEnd::Stopped;
                break;
            }
            ++outcome.skippedRefused;
            continue;
        }
        writer.write(values);
        ++outcome.stored;
    }
    writer.finish();
    transaction.commit();
    // The entries are stored: a failed refresh is reported, not taken for a failed import.
    if (outcome.end == ImportEnd::Finished) {
        try {
            database::BuildWoerterbuchFlat(db, database::FlatBuildMode::Delta, host.flatProgress(),
                                           [&host](const jet::JetError& e) { host.flatRowFailed(e); });
        } catch (const jet::JetError& e) {
            host.flatRowFailed(e);
        }
    }
    return outcome;
}

} // namespace lexo::exchange
