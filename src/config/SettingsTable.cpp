#include "SettingsTable.h"

#include "shell/Shared.h"

#include <array>
#include <cstring>

namespace lexo::config {

namespace {

using shell::Shared;
using C = Conversion;
using K = ControlKind;
using S = SaveSource;
using F = Fallback;
constexpr MirrorTime Both = MirrorTime::LoadAndSave;
constexpr MirrorTime SaveOnly = MirrorTime::SaveOnly;

bool on(const QVariant& v) {
    return !v.isNull() && v.toBool();
}

std::int16_t number(const QVariant& v) {
    return static_cast<std::int16_t>(v.toString().trimmed().toInt());
}

// clang-format off
const std::array<SettingRow, 41> kRows = {{
    {1, "IgnoreAtSort", "TextBox1", K::TextBox, C::Text,
     +[](Shared& g, const QVariant& v) { g.gIgnoreAtSort = v.toString(); }, Both, nullptr, F::UseOnly, S::Special},
    {2, "Lautschrift", "", K::None, C::Stored,
     +[](Shared& g, const QVariant& v) { g.gFontLautschrift = v; }, Both, nullptr, F::UseOnly, S::Special},
    {3, "SchriftVon", "", K::None, C::Stored,
     +[](Shared& g, const QVariant& v) { g.gFontVon = v; }, Both, nullptr, F::UseOnly, S::Special},
    {4, "SchriftNach", "", K::None, C::Stored,
     +[](Shared& g, const QVariant& v) { g.gFontNach = v; }, Both, nullptr, F::UseOnly, S::Special},
    {5, "SchriftBemerkung", "", K::None, C::Stored,
     +[](Shared& g, const QVariant& v) { g.gFontBemerkung = v; }, Both, "Arial Unicode MS", F::UseOnly, S::Special},
    {6, "ProjektTyp", "", K::None, C::Integer,
     +[](Shared& g, const QVariant& v) { g.gProjektTyp = number(v); }, Both, "1", F::UseOnly, S::Never},
    {7, "RightToLeftFrom", "Check7", K::CheckBox, C::Flag, nullptr, Both, nullptr, F::UseOnly, S::Control},
    {8, "RightToLeftTo", "Check8", K::CheckBox, C::Flag,
     +[](Shared& g, const QVariant& v) { g.gRightToLeftTo = on(v); }, Both, nullptr, F::UseOnly, S::Control},
    {9, "khz11", "khz11", K::Option, C::Flag, nullptr, Both, nullptr, F::UseOnly, S::Control},
    {10, "khz22", "khz22", K::Option, C::Flag, nullptr, Both, nullptr, F::UseOnly, S::Control},
    {11, "khz44", "khz44", K::Option, C::Flag, nullptr, Both, nullptr, F::UseOnly, S::Control},
    {12, "bit8", "bit8", K::Option, C::Flag, nullptr, Both, nullptr, F::UseOnly, S::Control},
    {13, "bit16", "bit16", K::Option, C::Flag, nullptr, Both, nullptr, F::UseOnly, S::Control},
    {14, "EinKanal", "one", K::Option, C::Flag, nullptr, Both, nullptr, F::UseOnly, S::Control},
    {15, "ZweiKanal", "two", K::Option, C::Flag, nullptr, Both, nullptr, F::UseOnly, S::Control},
    {16, "Anwendungssprache", "Option1", K::Option, C::Flag, nullptr, Both, "1", F::UseOnly, S::Control},
    {17, "Kurzbeschreibung", "Text2", K::TextBox, C::Text, nullptr, Both, nullptr, F::UseOnly, S::Control},
    {18, "VerwendungAbkuerzungen", "Check1", K::CheckBox, C::Flag,
     +[](Shared& g, const QVariant& v) { g.gUseAbbrev = on(v); }, SaveOnly, nullptr, F::UseOnly, S::Control},
    {19, "BegriffPruefung", "Check2", K::CheckBox, C::Flag,
     +[](Shared& g, const QVariant& v) { g.gBegriffPruefung = on(v); }, Both, nullptr, F::UseOnly, S::Control},
    {20, "EnumMeaning", "Check4", K::CheckBox, C::Flag,
     +[](Shared& g, const QVariant& v) { g.gEnumMeaning = on(v); }, Both, nullptr, F::UseOnly, S::Control},
    {21, "ShowMeaningsForEditing", "Check5", K::CheckBox, C::Flag,
     +[](Shared& g, const QVariant& v) { g.gShowMeaningsForEditing = on(v); }, Both, nullptr, F::UseOnly, S::Control},
    {22, "Stil1", "Option3(0)", K::Option, C::Flag,
     +[](Shared& g, const QVariant& v) { g.gStil1 = on(v); }, Both, nullptr, F::UseOnly, S::Control},
    {23, "Stil2", "Option3(1)", K::Option, C::Flag,
     +[](Shared& g, const QVariant& v) { g.gStil2 = on(v); }, Both, nullptr, F::UseOnly, S::Control},
    {24, "Blog", "Check6", K::CheckBox, C::Flag,
     +[](Shared& g, const QVariant& v) { g.gBlog = on(v); }, Both, nullptr, F::UseOnly, S::Control},
    {25, "DateFormat", "Text9", K::TextBox, C::Text,
     +[](Shared& g, const QVariant& v) { g.gDateFormat = v.toString(); }, Both, nullptr, F::UseOnly, S::ControlTrimmed},
    {26, "PictureAsURL", "Check3(0)", K::CheckBox, C::Flag,
     +[](Shared& g, const QVariant& v) { g.gPictureAsURL = on(v); }, Both, nullptr, F::UseOnly, S::Control},
    {27, "ObjectAsAltText", "Check3(1)", K::CheckBox, C::Flag,
     +[](Shared& g, const QVariant& v) { g.gObjectAsALTText = on(v); }, Both, nullptr, F::UseOnly, S::Control},
    {28, "UseRelativPath", "Option4(2)", K::OptionWhenTrue, C::Flag,
     +[](Shared& g, const QVariant& v) { g.gUseRelativPath = on(v); }, Both, nullptr, F::UseOnly, S::Control},
    {29, "UseWebsitePath", "Option4(1)", K::OptionWhenTrue, C::Flag,
     +[](Shared& g, const QVariant& v) { g.gUseWebSitePath = on(v); }, Both, nullptr, F::UseOnly, S::Control},
    {30, "UseAbsolutFilePath", "Option4(0)", K::OptionWhenTrue, C::Flag,
     +[](Shared& g, const QVariant& v) { g.gUseAbsolutFilePath = on(v); }, Both, nullptr, F::UseOnly, S::Control},
    {31, "ShowNewIcon", "Check3(3)", K::CheckBox, C::Flag, nullptr, Both, nullptr, F::UseOnly, S::Control},
    {32, "ShowURLSeparate", "Check3(5)", K::CheckBox, C::Flag,
     +[](Shared& g, const QVariant& v) { g.gShowURLSeparate = on(v); }, Both, nullptr, F::UseOnly, S::Control},
    {33, "ShowRating", "Check3(4)", K::CheckBox, C::Flag,
     +[](Shared& g, const QVariant& v) { g.gShowRating = on(v); }, Both, nullptr, F::UseOnly, S::Control},
    {34, "NewIconPath", "Text1", K::TextBox, C::Trimmed,
     +[](Shared& g, const QVariant& v) { g.gNewIconPath = v.toString(); }, Both, "/Images/neu.gif", F::WrittenUnderProgramFolder, S::Control},
    {35, "StyleSheetPath", "Text4", K::TextBox, C::Trimmed,
     +[](Shared& g, const QVariant& v) { g.gStyleSheetPath = v.toString(); }, Both, "/Stylesheets/lexomant1.css", F::WrittenUnderProgramFolder,
     S::Control},
    {36, "XMLStyleSheetPath", "Text5", K::TextBox, C::Trimmed,
     +[](Shared& g, const QVariant& v) { g.gXMLStyleSheetPath = v.toString(); }, Both,
     "/Stylesheets/xmllexomant1.css", F::WrittenUnderProgramFolder, S::Control},
    {37, "SteuerzeichenFeld", "Text6", K::TextBox, C::Trimmed,
     +[](Shared& g, const QVariant& v) { g.gSteuerzeichenFeld = separatorCharacter(v.toString()); }, Both, "^", F::Written,
     S::Special},
    {38, "SteuerzeichenSatz", "Text7", K::TextBox, C::Trimmed,
     +[](Shared& g, const QVariant& v) { g.gSteuerzeichenSatz = separatorCharacter(v.toString()); }, Both, "~", F::Written,
     S::Special},
    {39, "NewNumberOfDays", "Text3", K::TextBox, C::Trimmed,
     +[](Shared& g, const QVariant& v) { g.gNewNumberOfDays = number(v); }, Both, "7", F::Written, S::Special},
    {40, "UebersetzungVon", "", K::None, C::Trimmed, nullptr, Both, nullptr, F::UseOnly, S::Special},
    {41, "UebersetzungNach", "", K::None, C::Trimmed, nullptr, Both, nullptr, F::UseOnly, S::Special},
}};
// clang-format on

} // namespace

std::span<const SettingRow> settingsTable() {
    return kRows;
}

const SettingRow* findSetting(const char* field) {
    for (const SettingRow& row : kRows)
        if (std::strcmp(row.field, field) == 0)
            return &row;
    return nullptr;
}

QChar separatorCharacter(const QString& text) {
    return text.isEmpty() ? QChar(u' ') : text.front();
}

void resetSettingMirrors(Shared& g) {
    for (const SettingRow& row : kRows) {
        if (!row.mirror || row.mirrorTime != MirrorTime::LoadAndSave)
            continue;
        const bool flag = row.conversion == Conversion::Flag;
        const QVariant empty = flag ? QVariant(false) : QVariant(QString());
        row.mirror(g, row.fallback && row.fallbackUse == Fallback::UseOnly
                          ? QVariant(QString::fromUtf8(row.fallback))
                          : empty);
    }
    g.gFontLautschrift = QVariant();
    g.gFontVon = QVariant();
    g.gFontNach = QVariant();
}

} // namespace lexo::config
