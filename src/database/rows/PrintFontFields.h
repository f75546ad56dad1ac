#pragma once

#include "jet/Recordset.h"

#include <QColor>
#include <QString>
#include <QVariant>

#include <array>
#include <optional>

namespace lexo::jet {
class Database;
}

namespace lexo::database {

// The ten print elements of Druckschriften, in the order their fonts are loaded and listed (the
// pronunciation last); the table itself keeps the pronunciation second.
enum class PrintFontElement : int {
    Objekt = 0,
    Bedeutung,
    Eigenschaft,
    Sachgebiet,
    Beispiel,
    Beispieluebersetzung,
    Bemerkung,
    URL,
    Querverweis,
    Aussprache,
};
inline constexpr int kPrintFontElementCount = 10;

// The elements in that order, for every reader and writer of the fonts to walk.
inline constexpr std::array<PrintFontElement, kPrintFontElementCount> kPrintFontElements{
    PrintFontElement::Objekt,     PrintFontElement::Bedeutung, PrintFontElement::Eigenschaft,
    PrintFontElement::Sachgebiet, PrintFontElement::Beispiel,  PrintFontElement::Beispieluebersetzung,
    PrintFontElement::Bemerkung,  PrintFontElement::URL,       PrintFontElement::Querverweis,
    PrintFontElement::Aussprache,
};

// The six fields every element has: the element's prefix followed by this name.
enum class PrintFontField {
    Schriftart,
    Schriftgroesse,
    SchriftFett,
    SchriftKursiv,
    SchriftUnterstrichen,
    SchriftFarbe
};

inline constexpr const char* kPrintFontTable = "Druckschriften";

// "Objekt", "Bedeutung", ...
QString printFontPrefix(PrintFontElement element);
// "ObjektSchriftart", "AusspracheSchriftFarbe", ...
QString printFontFieldName(PrintFontElement element, PrintFontField field);

// The first row of Druckschriften; JetError NoCurrentRecord when the table has none.
jet::Recordset openPrintFontRow(jet::Database& db, jet::RecordsetType type);

// Called with the field's name when a field is Null; it throws the reader's own error. Without
// one a Null reads as empty text, 0 and False.
using NullFieldHandler = void (*)(const QString& field);

// An element's font as stored. The size stays as read, since each reader rounds it its own way.
struct PrintFontFace {
    QString name;
    QVariant size;
    bool bold = false;
    bool italic = false;
    bool underline = false;
};

// The fields of the current row of a recordset on Druckschriften, which must outlive it. A field
// that is not there throws JetError ItemNotFound.
class PrintFontRow {
public:
    explicit PrintFontRow(const jet::Recordset& rs, NullFieldHandler onNull = nullptr);

    QVariant value(PrintFontElement element, PrintFontField field) const;
    QString text(PrintFontElement element, PrintFontField field) const;
    bool flag(PrintFontElement element, PrintFontField field) const;

    // Read as name, bold, italic, underline, size: a Null stops at the first of them.
    PrintFontFace face(PrintFontElement element) const;
    // The colour text exactly as stored.
    QString colour(PrintFontElement element) const;

private:
    const jet::Recordset& rs_;
    NullFieldHandler onNull_;
};

// Druckschriften keeps a colour as the decimal text of a Windows colour value: red in the lowest
// byte, then green, then blue.
QColor colourFromWindowsValue(qint64 value);
// An invalid colour counts as black.
qint64 windowsValueOf(const QColor& colour);
// The whole number in a colour text, blanks around it allowed; nullopt when there is none.
std::optional<qint64> windowsValueFromText(const QString& text);

} // namespace lexo::database
