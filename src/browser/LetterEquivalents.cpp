#include "LetterEquivalents.h"

#include "jet/Database.h"

namespace lexo::browser {

std::array<QString, 5> letterEquivalents(jet::Database& db, const QString& caption,
                                         const std::array<QString, 5>& current) {
    std::array<QString, 5> result = current;
    jet::Recordset rs = db.openRecordset(QStringLiteral("Buchstaben"), jet::RecordsetType::Dynaset);
    for (; !rs.eof(); rs.moveNext()) {
        const QVariant key = rs.value(QStringLiteral("FilterBuchstabe1"));
        if (key.isNull() || caption.compare(key.toString(), Qt::CaseInsensitive) != 0)
            continue;
        for (int i = 0; i < 5; ++i) {
            const QVariant v = rs.value(QStringLiteral("FilterBuchstabe") + QString::number(i + 2));
            const QString text = v.isNull() ? QString() : v.toString();
            result[static_cast<size_t>(i)] = text.isEmpty() ? QStringLiteral(" ") : text;
        }
    }
    return result;
}

std::array<QString, 26> letterCaptions(jet::Database& db) {
    std::array<QString, 26> captions;
    jet::Recordset rs = db.openRecordset(QStringLiteral("Buchstaben"), jet::RecordsetType::Dynaset);
    for (size_t i = 0; i < captions.size() && !rs.eof(); ++i, rs.moveNext()) {
        const QVariant v = rs.value(QStringLiteral("FilterBuchstabe1"));
        captions[i] = v.isNull() ? QString() : v.toString();
    }
    return captions;
}

} // namespace lexo::browser
