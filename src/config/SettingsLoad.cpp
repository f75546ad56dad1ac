#include "SettingsLoad.h"

#include "SettingsTable.h"

#include "shell/Shared.h"

#include "jet/Database.h"
#include "jet/JetDate.h"
#include "jet/Recordset.h"

namespace lexo::config {

namespace {

bool hasNoValue(const SettingRow& row, const QVariant& raw) {
    if (raw.isNull())
        return true;
    // An empty text counts as no value where the load writes a fallback: the paths, separators
    // and the day count.
    return row.fallbackUse != Fallback::UseOnly && raw.toString().isEmpty();
}

QVariant fallbackValue(const SettingRow& row, const QString& appPath) {
    const QString text = QString::fromUtf8(row.fallback);
    return row.fallbackUse == Fallback::WrittenUnderProgramFolder ? QVariant(appPath + text) : QVariant(text);
}

// The day count goes in as a number, the paths and separators as text.
QVariant storedForm(const QVariant& fallback) {
    bool number = false;
    const int n = fallback.toString().toInt(&number);
    return number ? QVariant(n) : fallback;
}

QVariant converted(const SettingRow& row, const QVariant& raw) {
    switch (row.conversion) {
    case Conversion::Text:
        return raw.isNull() ? QString() : raw.toString();
    case Conversion::Stored:
        return raw;
    case Conversion::Integer:
        return raw.toInt();
    case Conversion::Flag:
        return !raw.isNull() && raw.toBool();
    case Conversion::Trimmed:
        return raw.isNull() ? QString() : raw.toString().trimmed();
    }
    return raw;
}

QVariant fieldValue(const jet::Recordset& rs, const char* field) {
    const QString name = QString::fromLatin1(field);
    return rs.hasField(name) ? rs.value(name) : QVariant();
}

// A collection without a settings row gets one of its kind, so opening it works again.
void createSettingsRow(jet::Database& db, const shell::Shared& g) {
    jet::Recordset rs = db.openRecordset(QStringLiteral("Sprache"), jet::RecordsetType::Dynaset);
    rs.addNew();
    rs.setValue(QStringLiteral("ProjektTyp"), g.gProjektTyp == shell::DictionaryKind::LinkCollection
                                                  ? g.gProjektTyp
                                                  : shell::DictionaryKind::Dictionary);
    rs.update();
}

} // namespace

QString reportDateForBox(const QVariant& stored) {
    if (stored.isNull())
        return {};
    const auto when = jet::parseJetDate(stored.toString());
    return when ? when->date().toString(QStringLiteral("ddMMyyyy")) : QString();
}

LoadedSettings loadSettings(jet::Database& db, shell::Shared& g) {
    LoadedSettings out;
    resetSettingMirrors(g);
    jet::Transaction t(db);
    jet::Recordset rs = db.openRecordset(QStringLiteral("Sprache"), jet::RecordsetType::Dynaset);
    if (rs.eof()) {
        createSettingsRow(db, g);
        out.rowCreated = true;
        rs = db.openRecordset(QStringLiteral("Sprache"), jet::RecordsetType::Dynaset);
    }
    std::vector<std::pair<QString, QVariant>> written;
    for (const SettingRow& row : settingsTable()) {
        QVariant raw = fieldValue(rs, row.field);
        if (row.fallback && hasNoValue(row, raw)) {
            raw = fallbackValue(row, g.gAppPath);
            if (row.fallbackUse != Fallback::UseOnly)
                written.emplace_back(QString::fromLatin1(row.field), storedForm(raw));
        }
        const QVariant value = converted(row, raw);
        if (row.kind == ControlKind::OptionWhenTrue) {
            if (value.toBool())
                out.controls.emplace_back(QString::fromLatin1(row.control), true);
        } else if (row.kind != ControlKind::None) {
            out.controls.emplace_back(QString::fromLatin1(row.control), value);
        }
        if (row.mirror && row.mirrorTime == MirrorTime::LoadAndSave)
            row.mirror(g, value);
    }
    out.sourceLanguage = fieldValue(rs, "UebersetzungVon").toString().trimmed();
    out.targetLanguage = fieldValue(rs, "UebersetzungNach").toString().trimmed();
    out.sortOrderName = fieldValue(rs, "Sortierreihenfolge").toString().trimmed();
    const QVariant phonetic = fieldValue(rs, "LautschriftZeichenArialUnicode");
    if (!phonetic.isNull())
        out.phoneticCharacters = phonetic.toString();
    out.reportDate = reportDateForBox(fieldValue(rs, "LastReportTableUpdate"));
    if (!written.empty() && !db.isReadOnly()) {
        rs.edit();
        for (const auto& [field, value] : written)
            rs.setValue(field, value);
        rs.update();
    }
    t.commit();
    return out;
}

} // namespace lexo::config
