#include "UnicodeFonts.h"

#include "Shared.h"

#include <QAbstractButton>
#include <QApplication>
#include <QWidget>

namespace lexo::shell {

namespace {

QString item(const char* array, int index) {
    return QLatin1String(array) + QLatin1Char('_') + QString::number(index);
}

void addEntryEditor(std::vector<FontAssignment>& out, const CollectionFonts& f) {
    out.push_back({QStringLiteral("TextBox1"), f.von});
    for (int i = 0; i <= 8; ++i)
        out.push_back({item("lblBegriff2", i), f.von});
    for (const char* grid : {"DataGrid1", "DataGrid4", "DataGrid3"})
        out.push_back({QLatin1String(grid), f.nach});
    out.push_back({QStringLiteral("Text5"), f.von});
    out.push_back({QStringLiteral("Text6"), f.nach});
    out.push_back({QStringLiteral("Text2"), f.bemerkung});
    for (int i = 0; i <= 1; ++i)
        out.push_back({item("WindowedLabel2", i), f.nach});
}

void addSearch(std::vector<FontAssignment>& out, const CollectionFonts& f, int option) {
    out.push_back({QStringLiteral("TextBox1"), f.von});
    // The result grid follows the searched field; the remark field (Option5) leaves it as it is.
    switch (option) {
    case 1:
    case 3:
    case 6:
        out.push_back({QStringLiteral("DataGrid1"), f.von});
        break;
    case 2:
    case 4:
        out.push_back({QStringLiteral("DataGrid1"), f.nach});
        break;
    default:
        break;
    }
    out.push_back({QStringLiteral("DataGrid2"), f.von});
}

FontChoiceState readChoice(const QWidget& window) {
    FontChoiceState state;
    if (const auto* check = window.findChild<QAbstractButton*>(QStringLiteral("Check1")))
        state.trainerAsksTarget = check->isChecked();
    for (int i = 1; i <= 6; ++i) {
        const auto* option =
            window.findChild<QAbstractButton*>(QStringLiteral("Option") + QString::number(i));
        if (option && option->isChecked())
            state.searchOption = i;
    }
    return state;
}

} // namespace

std::vector<FontAssignment> unicodeFontAssignments(const QString& windowName, const CollectionFonts& fonts,
                                                   const FontChoiceState& state) {
    std::vector<FontAssignment> out;
    if (windowName == QLatin1String("frmEintrag")) {
        addEntryEditor(out, fonts);
    } else if (windowName == QLatin1String("frmWordTrainer")) {
        out.push_back({QStringLiteral("Label1"), state.trainerAsksTarget ? fonts.nach : fonts.von});
        out.push_back({QStringLiteral("List3"), state.trainerAsksTarget ? fonts.von : fonts.nach});
    } else if (windowName == QLatin1String("frmSearch")) {
        addSearch(out, fonts, state.searchOption);
    } else if (windowName == QLatin1String("frmDoubles")) {
        out.push_back({QStringLiteral("List1"), fonts.von});
    }
    return out;
}

void ApplyUnicodeFonts(QWidget& window) {
    const Shared& g = shared();
    const CollectionFonts fonts{g.gFontVon.toString(), g.gFontNach.toString(), g.gFontBemerkung.toString()};
    for (const FontAssignment& a : unicodeFontAssignments(window.objectName(), fonts, readChoice(window))) {
        QWidget* control = window.findChild<QWidget*>(a.control);
        if (!control || a.family.isEmpty())
            continue;
        QFont font = control->font();
        font.setFamily(a.family);
        control->setFont(font);
    }
}

void ApplyUnicodeFonts(const QString& windowName) {
    for (QWidget* widget : QApplication::allWidgets())
        if (widget->objectName() == windowName)
            return ApplyUnicodeFonts(*widget);
}

} // namespace lexo::shell
