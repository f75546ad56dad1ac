#include "LetterAssignment.h"

#include "jet/Database.h"
#include "shell/Shared.h"

#include <array>

namespace lexo::reports {

void BuchstabenZuweisung(jet::Database& db, const QString& letter, shell::Shared& g, SetLetter setLetter) {
    jet::Recordset rs = db.openRecordset(QStringLiteral("SELECT * FROM Buchstaben ORDER BY ID_Buchstabe"),
                                         jet::RecordsetType::Snapshot);
    const std::array<QString*, 5> slotNames{&g.gFilterBuchstabe2, &g.gFilterBuchstabe3, &g.gFilterBuchstabe4,
                                            &g.gFilterBuchstabe5, &g.gFilterBuchstabe6};
    for (; !rs.eof(); rs.moveNext()) {
        const QString first = rs.value(QStringLiteral("Filterbuchstabe1")).toString();
        if (first.isEmpty() || first.compare(letter, Qt::CaseSensitive) != 0)
            continue;
        if (setLetter == SetLetter::Yes)
            g.gFilterBuchstabe1 = first;
        for (int i = 0; i < 5; ++i) {
            const QString v = rs.value(QStringLiteral("Filterbuchstabe%1").arg(i + 2)).toString();
            *slotNames[i] = v.isEmpty() ? QStringLiteral(" ") : v;
        }
    }
}

} // namespace lexo::reports
