#include "SettingsSave.h"

#include "SettingsTable.h"

#include "database/rows/StorableValue.h"
#include "shell/Shared.h"

#include "jet/Database.h"
#include "jet/JetDate.h"
#include "jet/Recordset.h"

namespace lexo::config {

namespace {

using database::storableValue;

QVariant controlValue(const SettingRow& row, const SettingsForm& form) {
    const QVariant v = form.control(QString::fromLatin1(row.control));
    if (row.kind != ControlKind::TextBox)
        return v.toBool();
    return row.save == SaveSource::ControlTrimmed ? v.toString().trimmed() : v.toString();
}

QString chosenFont(const QString& listed, const QVariant& current) {
    return listed.trimmed().isEmpty() ? current.toString() : listed;
}

QString separatorToStore(const QString& boxText, const char* fallback) {
    return boxText.trimmed().isEmpty() ? QString::fromLatin1(fallback) : QString(separatorCharacter(boxText));
}

// The table's one row made ready for writing: a new row when it has none yet.
jet::Recordset openOnlyRowForWriting(jet::Database& db, const QString& table) {
    jet::Recordset rs = db.openRecordset(table, jet::RecordsetType::Dynaset);
    if (rs.eof())
        rs.addNew();
    else
        rs.edit();
    return rs;
}

struct Fonts {
    QString von;
    QString nach;
    QString bemerkung;
};

void writeSettingsRow(jet::Database& db, const shell::Shared& g, const SettingsForm& form,
                      const QString& date, const Fonts& fonts) {
    const QString table = QStringLiteral("Sprache");
    jet::Recordset rs = openOnlyRowForWriting(db, table);
    const auto set = [&](const QString& field, const QVariant& value) {
        rs.setValue(field, storableValue(db, table, field, value));
    };
    set(QStringLiteral("LastReportTableUpdate"), date);
    if (form.sourceLanguage)
        set(QStringLiteral("UebersetzungVon"), form.sourceLanguage->trimmed());
    if (form.targetLanguage)
        set(QStringLiteral("UebersetzungNach"), form.targetLanguage->trimmed());
    set(QStringLiteral("Sortierreihenfolge"), form.sortOrderName.trimmed());
    set(QStringLiteral("Lautschrift"), form.pronunciationFont.trimmed());
    set(QStringLiteral("SchriftVon"), fonts.von);
    set(QStringLiteral("SchriftNach"), fonts.nach);
    set(QStringLiteral("SchriftBemerkung"), fonts.bemerkung);
    for (const SettingRow& row : settingsTable())
        if (row.save == SaveSource::Control || row.save == SaveSource::ControlTrimmed)
            set(QString::fromLatin1(row.field), controlValue(row, form));
    set(QStringLiteral("SteuerzeichenFeld"),
        separatorToStore(form.control(QStringLiteral("Text6")).toString(), "^"));
    set(QStringLiteral("SteuerzeichenSatz"),
        separatorToStore(form.control(QStringLiteral("Text7")).toString(), "~"));
    // The day count as the box last held a number; an emptied box keeps the previous one.
    set(QStringLiteral("NewNumberOfDays"), g.gNewNumberOfDays);
    set(QStringLiteral("LautschriftZeichenArialUnicode"), form.phoneticCharacters);
    set(QStringLiteral("IgnoreAtSort"), form.ignoreAtSort.trimmed());
    rs.update();
}

void writeAuthor(jet::Database& db, const std::array<QString, 4>& author) {
    const QString table = QStringLiteral("Autor");
    jet::Recordset rs = openOnlyRowForWriting(db, table);
    const char* fields[] = {"Autorname", "Copyright", "AutorWebURL", "AutorEMail"};
    for (std::size_t i = 0; i < author.size(); ++i) {
        const QString field = QString::fromLatin1(fields[i]);
        rs.setValue(field, storableValue(db, table, field, author[i]));
    }
    rs.update();
}

void setMirrors(shell::Shared& g, const SettingsForm& form, const Fonts& fonts) {
    g.gFontVon = fonts.von;
    g.gFontNach = fonts.nach;
    g.gFontBemerkung = fonts.bemerkung;
    for (const SettingRow& row : settingsTable())
        if (row.mirror && (row.save == SaveSource::Control || row.save == SaveSource::ControlTrimmed))
            row.mirror(g, controlValue(row, form));
    g.gSteuerzeichenFeld = separatorToStore(form.control(QStringLiteral("Text6")).toString(), "^").front();
    g.gSteuerzeichenSatz = separatorToStore(form.control(QStringLiteral("Text7")).toString(), "~").front();
    const QString days = form.control(QStringLiteral("Text3")).toString().trimmed();
    g.gNewNumberOfDays = static_cast<std::int16_t>(days.isEmpty() ? 7 : days.toInt());
    g.gIgnoreAtSort = form.ignoreAtSort;
}

} // namespace

std::optional<QString> reportDateToStore(const QString& eightDigits) {
    if (eightDigits.size() != 8)
        return std::nullopt;
    for (QChar c : eightDigits)
        if (!c.isDigit() || c.unicode() > u'9')
            return std::nullopt;
    const QString stored = eightDigits.left(2) + QLatin1Char('.') + eightDigits.mid(2, 2) + QLatin1Char('.') +
                           eightDigits.right(4) + QStringLiteral(" 00:00:00");
    // The report-table builds read the text back with the same parser, so it must pass it.
    if (!jet::parseJetDate(stored))
        return std::nullopt;
    return stored;
}

SaveOutcome saveSettings(jet::Database& db, shell::Shared& g, const SettingsForm& form, QString& keptDate) {
    const QString typed = form.reportDate.isEmpty() ? keptDate : form.reportDate;
    const std::optional<QString> date = reportDateToStore(typed);
    if (!date)
        return SaveOutcome::DateRefused;
    const Fonts fonts{chosenFont(form.fontVon, g.gFontVon), chosenFont(form.fontNach, g.gFontNach),
                      chosenFont(form.fontBemerkung, g.gFontBemerkung)};
    jet::Transaction t(db);
    writeSettingsRow(db, g, form, *date, fonts);
    writePrintFonts(db, form.printFonts);
    writeAuthor(db, form.author);
    t.commit();
    keptDate = typed;
    setMirrors(g, form, fonts);
    return SaveOutcome::Saved;
}

} // namespace lexo::config
