#include "filter/FilterWhere.h"

#include "filter/FilterDates.h"
#include "filter/FilterError.h"
#include "filter/SqlText.h"

#include "jet/JetLike.h"

#include <QStringList>

namespace lexo::filter {

namespace {

// Each fragment in its two forms: for a text without a WHERE so far, and otherwise.
struct Fragment {
    const char* whereForm;
    const char* andForm;
};

bool hasWhere(const QString& sql) {
    return containsKeyword(sql, QStringLiteral("WHERE"), Depth::TopLevel);
}

// The fragment's subquery reads the tables of the file the member reads: inClause goes after
// its FROM part. An empty inClause leaves the fragment as it is.
QString inFile(const QString& fragment, const QString& inClause) {
    if (inClause.isEmpty())
        return fragment;
    const int from = fragment.indexOf(QLatin1String(" from "), 0, Qt::CaseInsensitive);
    const int where = from < 0 ? -1 : fragment.indexOf(QLatin1String(" where "), from, Qt::CaseInsensitive);
    if (where < 0)
        return fragment;
    return fragment.left(where) + inClause + fragment.mid(where);
}

void append(QString& sql, const Fragment& fragment, const QString& inClause = {}) {
    sql += inFile(QLatin1String(hasWhere(sql) ? fragment.andForm : fragment.whereForm), inClause);
}

void appendCondition(QString& sql, const QString& condition) {
    sql += (hasWhere(sql) ? QLatin1String(" and ") : QLatin1String(" WHERE ")) + condition;
}

// Cuts before the first ";" when one stands near the end of the text.
void semicolonCut(QString& sql) {
    const QString trimmed = sql.trimmed();
    if (!trimmed.right(10).contains(QLatin1Char(';')))
        return;
    const int pos = findSemicolon(sql);
    if (pos >= 0)
        sql.truncate(pos);
}

struct CheckFragment {
    FilterCheck check;
    Fragment fragment;
    // The same test on the row of a text over the entry table alone (the subquery looks the
    // row up by its key); none where the test reads another table.
    const char* rowTest = nullptr;
};

// The presence and absence criteria in the order they are added.
const CheckFragment kCheckFragments[] = {
    {FilterCheck::Remark,
     {" WHERE ( exists (Select ID_Woerterbuch from Woerterbuch as Q4 WHERE bemerkung is not null and "
      "bemerkung <> '' and Q4.id_woerterbuch = woerterbuch.id_woerterbuch))",
      " and  ( exists (Select ID_Woerterbuch from Woerterbuch as Q4 WHERE bemerkung is not null and "
      "bemerkung <> '' and Q4.id_woerterbuch = woerterbuch.id_woerterbuch))"},
     "(bemerkung is not null and bemerkung <> '')"},
    {FilterCheck::NoRemark,
     {" WHERE ( not exists (Select ID_Woerterbuch from Woerterbuch as Q4 WHERE bemerkung is not null and "
      "bemerkung <> '' and Q4.id_woerterbuch = Woerterbuch.ID_Woerterbuch))",
      " and  ( not exists (Select ID_Woerterbuch from Woerterbuch as Q4 WHERE bemerkung is not null and "
      "bemerkung <> '' and Q4.id_woerterbuch = Woerterbuch.ID_Woerterbuch))"},
     "not (bemerkung is not null and bemerkung <> '')"},
    {FilterCheck::InWork,
     {" WHERE ( exists (Select ID_Woerterbuch from Woerterbuch as Q1 WHERE InBearbeitung <> 0 and "
      "Q1.id_woerterbuch = woerterbuch.id_woerterbuch))",
      " and  ( exists (Select ID_Woerterbuch from Woerterbuch as Q1 WHERE InBearbeitung <> 0 and "
      "Q1.id_woerterbuch = woerterbuch.id_woerterbuch))"},
     "InBearbeitung <> 0"},
    {FilterCheck::Sound,
     {" WHERE ( exists (Select ID_Woerterbuch from Woerterbuch as Q2 WHERE klang is not null and klang <> '' "
      "and Q2.id_woerterbuch = woerterbuch.id_woerterbuch))",
      " and  ( exists (Select ID_Woerterbuch from Woerterbuch as Q2 WHERE klang is not null and klang <> '' "
      "and Q2.id_woerterbuch = woerterbuch.id_woerterbuch))"},
     "(klang is not null and klang <> '')"},
    {FilterCheck::NoSound,
     {" WHERE ( not exists (Select ID_Woerterbuch from Woerterbuch as Q2 WHERE klang is not null and klang "
      "<> '' and Q2.id_woerterbuch = woerterbuch.id_woerterbuch))",
      " and ( not exists (Select ID_Woerterbuch from Woerterbuch as Q2 WHERE klang is not null and klang <> "
      "'' and Q2.id_woerterbuch = woerterbuch.id_woerterbuch))"},
     "not (klang is not null and klang <> '')"},
    {FilterCheck::Picture,
     {" WHERE ( exists (Select ID_Woerterbuch from Woerterbuch as Q3 WHERE bild is not null and bild <> '' "
      "and Q3.id_woerterbuch = woerterbuch.id_woerterbuch))",
      " and  ( exists (Select ID_Woerterbuch from Woerterbuch as Q3 WHERE bild is not null and bild <> '' "
      "and Q3.id_woerterbuch = woerterbuch.id_woerterbuch))"},
     "(bild is not null and bild <> '')"},
    {FilterCheck::NoPicture,
     {" WHERE ( not exists (Select ID_Woerterbuch from Woerterbuch as Q3 WHERE bild is not null and bild <> "
      "'' and Q3.id_woerterbuch = woerterbuch.id_woerterbuch))",
      " and  ( not exists (Select ID_Woerterbuch from Woerterbuch as Q3 WHERE bild is not null and bild <> "
      "'' and Q3.id_woerterbuch = woerterbuch.id_woerterbuch))"},
     "not (bild is not null and bild <> '')"},
    {FilterCheck::Attachment,
     {" WHERE ( exists (Select ID_Woerterbuch from Attachment WHERE woerterbuch.id_woerterbuch = "
      "attachment.id_woerterbuch))",
      " and ( exists (Select ID_Woerterbuch from Attachment WHERE woerterbuch.id_woerterbuch = "
      "attachment.id_woerterbuch))"}},
    {FilterCheck::NoAttachment,
     {" WHERE ( not exists (Select ID_Woerterbuch from Attachment WHERE woerterbuch.id_woerterbuch = "
      "attachment.id_woerterbuch))",
      " and ( not exists (Select ID_Woerterbuch from Attachment WHERE woerterbuch.id_woerterbuch = "
      "attachment.id_woerterbuch))"}},
    {FilterCheck::Url,
     {" WHERE ( exists (Select ID_Woerterbuch from URL WHERE woerterbuch.id_woerterbuch = "
      "URL.id_woerterbuch))",
      " and ( exists (Select ID_Woerterbuch from URL WHERE woerterbuch.id_woerterbuch = "
      "URL.id_woerterbuch))"}},
    {FilterCheck::NoUrl,
     {" WHERE ( not exists (Select ID_Woerterbuch from URL WHERE woerterbuch.id_woerterbuch = "
      "URL.id_woerterbuch))",
      " and ( not exists (Select ID_Woerterbuch from URL WHERE woerterbuch.id_woerterbuch = "
      "URL.id_woerterbuch))"}},
    {FilterCheck::CrossReference,
     {" WHERE ( exists (Select ID_Woerterbuch from Querverweis WHERE woerterbuch.id_woerterbuch = "
      "Querverweis.id_woerterbuch))",
      " and ( exists (Select ID_Woerterbuch from Querverweis WHERE woerterbuch.id_woerterbuch = "
      "Querverweis.id_woerterbuch))"}},
    {FilterCheck::NoCrossReference,
     {" WHERE ( not exists (Select ID_Woerterbuch from Querverweis WHERE woerterbuch.id_woerterbuch = "
      "Querverweis.id_woerterbuch))",
      " and ( not exists (Select ID_Woerterbuch from Querverweis WHERE woerterbuch.id_woerterbuch = "
      "Querverweis.id_woerterbuch))"}},
};

QString quotedList(const QStringList& names) {
    QStringList quoted;
    quoted.reserve(names.size());
    for (const QString& name : names)
        quoted << sqlTextLiteral(name);
    return quoted.join(QLatin1Char(','));
}

QString isoDateValue(const QString& typed) {
    const auto date = parseTypedDate(typed);
    if (!date)
        throw FilterError(QStringLiteral("Not a date: %1").arg(typed));
    // Our own ISO text, never the typed one.
    return QStringLiteral("DateValue('%1')").arg(date->toString(Qt::ISODate));
}

void appendListClauses(QString& sql, const FilterState& state) {
    QString attributeField;
    QString subjectField;
    switch (state.level) {
    case ListLevel::Entry:
        attributeField = QStringLiteral("kategorie");
        subjectField = QStringLiteral("sachgebiet");
        break;
    case ListLevel::Meaning:
        attributeField = QStringLiteral("exportview2.wkategorie.kategorie");
        subjectField = QStringLiteral("exportview2.wsachgebiet.sachgebiet");
        break;
    case ListLevel::None:
        return;
    }
    if (!state.attributes.isEmpty())
        appendCondition(sql, attributeField + QLatin1String(" in (") + quotedList(state.attributes) +
                                 QLatin1Char(')'));
    if (!state.subjects.isEmpty())
        appendCondition(sql, subjectField + QLatin1String(" in (") + quotedList(state.subjects) +
                                 QLatin1Char(')'));
}

void appendDateRange(QString& sql, const FilterState& state) {
    if (state.fromDate.trimmed().isEmpty() || state.toDate.trimmed().isEmpty())
        return;
    appendCondition(sql, QLatin1String("(DateValue([datetimestamp]) >= ") + isoDateValue(state.fromDate) +
                             QLatin1String(" and DateValue([datetimestamp]) <= ") +
                             isoDateValue(state.toDate) + QLatin1Char(')'));
}

void stageDialog(QString& sql, const FilterContext& context, const QString& inClause) {
    const FilterState& state = context.filter;
    semicolonCut(sql);
    appendListClauses(sql, state);
    for (const CheckFragment& c : kCheckFragments) {
        if (!state.checked(c.check))
            continue;
        if (context.checksOnEntryRow && c.rowTest)
            appendCondition(sql, QLatin1String(c.rowTest));
        else
            append(sql, c.fragment, inClause);
    }
    appendDateRange(sql, state);
}

QString likePrefix(const QString& field, const QString& prefix) {
    return field + QLatin1String(" like ") +
           sqlTextLiteral(jet::escapeLikeLiteral(prefix) + QLatin1Char('*'));
}

// The letter and its non-blank equivalents as one group, so that the alternatives never
// escape the conditions joined to them with AND.
void appendLetterGroup(QString& sql, const FilterContext& context) {
    QStringList alternatives;
    const auto add = [&](const QString& initial) {
        if (!initial.trimmed().isEmpty())
            alternatives << likePrefix(QStringLiteral("SortBegriff"), initial);
    };
    add(context.letters.letter);
    for (const QString& equivalent : context.letters.equivalents)
        add(equivalent);
    if (alternatives.isEmpty())
        return;
    const QString letters = QLatin1Char('(') + alternatives.join(QLatin1String(" or ")) + QLatin1Char(')');
    if (context.caller != CallerWindow::Woerter) {
        appendCondition(sql, letters);
        return;
    }
    const QString subEntries = QStringLiteral("ebene = 2");
    switch (context.letterGroupPart) {
    case LetterGroupPart::Whole:
        alternatives << subEntries;
        appendCondition(sql, QLatin1Char('(') + alternatives.join(QLatin1String(" or ")) + QLatin1Char(')'));
        break;
    case LetterGroupPart::Letters:
        appendCondition(sql, letters);
        break;
    case LetterGroupPart::SubEntries:
        appendCondition(sql, subEntries);
        break;
    case LetterGroupPart::LettersAndSubEntries:
        appendCondition(sql, letters + QLatin1String(" and ") + subEntries);
        break;
    }
}

void stageLetters(QString& sql, const FilterContext& context) {
    semicolonCut(sql);
    if (context.caller == CallerWindow::Woerter && !context.skipText.isEmpty())
        appendCondition(sql, likePrefix(QStringLiteral("woerterbuch.SortBegriff"), context.skipText));
    if (!context.filter.reportLetter.isEmpty() || !context.letters.allLetters)
        appendLetterGroup(sql, context);
}

void stageSelection(QString& sql, const FilterContext& context, const QString& inClause) {
    if (IsFilterActive(context.filter)) {
        semicolonCut(sql);
        const bool qualified = containsOutsideLiterals(sql, QStringLiteral("WOERTERBUCH.ID_WOERTERBUCH"));
        const bool where = hasWhere(sql);
        // The main entry's id in the list, so that sub-entries follow their main entry. The list
        // is read once (not per row), which lets the engine start from the listed ids.
        if (qualified)
            sql += QLatin1String(
                where ? " and  woerterbuch.id_woerterbuch1 in (Select distinct ID_Woerterbuch"
                      : " WHERE  woerterbuch.id_woerterbuch1 in (Select distinct ID_Woerterbuch");
        else
            sql += QLatin1String(where ? " and id_woerterbuch1 in (Select distinct ID_Woerterbuch"
                                       : " WHERE  id_woerterbuch1 in (Select distinct ID_Woerterbuch");
        sql += QLatin1String(" from FilterSelektion1 as FS") + inClause + QLatin1Char(')');
    }
    if (context.caller == CallerWindow::StandardReports && !context.filter.includeSubEntries)
        append(sql, {" WHERE woerterbuch.ebene = 1", " and woerterbuch.ebene = 1"});
}

void stageTrainer(QString& sql, TrainerChoice choice) {
    switch (choice) {
    case TrainerChoice::NotFiveTimesRight:
        append(sql, {" WHERE not exists (select * from Vokabeltraining where Woerterbuch.Begriff = "
                     "Vokabeltraining.Begriff and Wortbedeutung.Wortbedeutung = "
                     "Vokabeltraining.Wortbedeutung and Richtig >= 5) ",
                     " and not exists (select * from Vokabeltraining where Woerterbuch.Begriff = "
                     "Vokabeltraining.Begriff and Wortbedeutung.Wortbedeutung = "
                     "Vokabeltraining.Wortbedeutung and Richtig >= 5) "});
        break;
    case TrainerChoice::NeverRight:
        append(
            sql,
            {" WHERE exists (select * from Vokabeltraining where Woerterbuch.Begriff = "
             "Vokabeltraining.Begriff and Wortbedeutung.Wortbedeutung = Vokabeltraining.Wortbedeutung and "
             "Richtig = 0) ",
             " and exists (select * from Vokabeltraining where Woerterbuch.Begriff = Vokabeltraining.Begriff "
             "and Wortbedeutung.Wortbedeutung = Vokabeltraining.Wortbedeutung and Richtig = 0) "});
        break;
    case TrainerChoice::NeverTrained:
        append(sql,
               {" WHERE not exists (select * from Vokabeltraining where Woerterbuch.Begriff = "
                "Vokabeltraining.Begriff and Wortbedeutung.Wortbedeutung = Vokabeltraining.Wortbedeutung) ",
                " and not exists (select * from Vokabeltraining where Woerterbuch.Begriff = "
                "Vokabeltraining.Begriff and Wortbedeutung.Wortbedeutung = Vokabeltraining.Wortbedeutung) "});
        break;
    case TrainerChoice::None:
        break;
    }
}

bool isOneOf(CallerWindow w, std::initializer_list<CallerWindow> windows) {
    for (CallerWindow x : windows)
        if (x == w)
            return true;
    return false;
}

} // namespace

void BuildFilterWhere(QString& sql, const FilterContext& context, const QString& file) {
    const QString inClause = file.isEmpty() ? QString() : QLatin1String(" IN ") + sqlTextLiteral(file);
    const CallerWindow w = context.caller;
    if (w == CallerWindow::Filter)
        stageDialog(sql, context, inClause);
    if (isOneOf(w, {CallerWindow::Statist, CallerWindow::StandardReports, CallerWindow::Woerter}))
        stageLetters(sql, context);
    if (isOneOf(w, {CallerWindow::StandardReports, CallerWindow::Eintrag, CallerWindow::WordTrainer,
                    CallerWindow::Print, CallerWindow::Statist, CallerWindow::Woerter}))
        stageSelection(sql, context, inClause);
    if (w == CallerWindow::WordTrainer)
        stageTrainer(sql, context.trainer);
    if (w == CallerWindow::Woerter && !context.rowCondition.isEmpty()) {
        semicolonCut(sql);
        appendCondition(sql, QLatin1Char('(') + context.rowCondition + QLatin1Char(')'));
    }
}

} // namespace lexo::filter
