#include "CaptionTable.h"

#include "shell/TextList.h"

namespace lexo::editor {

namespace {

using P = CaptionItem::Property;

struct Row {
    const char* control;
    int label;
    bool colon = false;
};

// The label captions, in table order.
const Row kLabels[] = {
    {"Label4", 48},    {"Label5", 49},    {"Label22", 50},   {"Label29", 385},  {"frmEintrag", 1},
    {"Option1", 463},  {"Option2", 464},  {"Command7", 141}, {"Label1", 55},    {"Label2", 18},
    {"Label3", 19},    {"Label6", 76},    {"Label8", 77},    {"Label17", 56},   {"Label15", 57},
    {"Label9", 58},    {"Label10", 59},   {"Label11", 60},   {"Label12", 58},   {"Label21_0", 55},
    {"Label21_1", 55}, {"Label21_2", 55}, {"Label21_3", 55}, {"Label21_4", 55}, {"Label21_5", 55},
    {"Label21_6", 55}, {"Label21_7", 55}, {"Label13", 55},   {"Label20", 59},   {"Label7", 60},
    {"Label24", 56},   {"Label23", 57},
};

const Row kLater[] = {
    {"Frame10", 66},   {"Data10", 67},    {"Frame3", 68},    {"Command2", 273}, {"Label16", 359},
    {"Command3", 360}, {"Command4", 364}, {"Command6", 364}, {"Command5", 360}, {"Command8", 360},
};

const Row kTail[] = {
    {"Label18", 366}, {"Label19", 367}, {"Label25", 368}, {"Label26", 386, true}, {"Label28", 384, true},
    {"Check1", 419},  {"Label33", 508}, {"Label32", 458}, {"Label31", 459},       {"Label30", 460},
};

} // namespace

std::vector<CaptionItem> editorCaptions(const shell::TextList& labels, const shell::TextList& menus,
                                        RecordKind kind) {
    std::vector<CaptionItem> out;
    auto caption = [&](const Row& r) {
        out.push_back({QLatin1String(r.control), P::Caption, -1,
                       labels[r.label] + (r.colon ? QStringLiteral(":") : QString())});
    };
    auto tab = [&](int index, int label) {
        out.push_back({QStringLiteral("SSTab1"), P::TabCaption, index, labels[label]});
    };
    auto menu = [&](const char* name, int position) {
        out.push_back({QLatin1String(name), P::Caption, -1, menus[position]});
    };
    for (const Row& r : kLabels)
        caption(r);
    tab(0, kind == RecordKind::LinkCollection ? 465 : 61);
    tab(2, 62);
    tab(1, 63);
    tab(3, 462);
    tab(4, 64);
    tab(5, 65);
    tab(6, 334);
    tab(7, 369);
    for (const Row& r : kLater)
        caption(r);
    menu("mnuDeleteURL", 71);
    menu("mnuDeleteBsp", 72);
    menu("mnuDeleteAttachment", 106);
    menu("mnuEditAttachment", 107);
    menu("mnuEditBsp", 108);
    menu("mnuEditURL", 109);
    for (const Row& r : kTail)
        caption(r);
    tab(9, 461);
    tab(10, 533);
    caption({"Label34", 534, true});
    caption({"Label35", 572});
    caption({"Command9", 461});
    caption({"Command10", 535});
    out.push_back({QStringLiteral("SSCommand16"), P::ToolTip, -1, labels[651]});
    caption({"SSCommand14", 673});
    caption({"Command11", 82});
    caption({"Label27_0", 20, true});
    caption({"Label27_1", 20, true});
    caption({"Check2", 788});
    return out;
}

} // namespace lexo::editor
