#include "TestTexts.h"

#include "shell/Shared.h"

#include <QFile>
#include <QStringList>

#include <map>

namespace lexo::shell::window::test {

namespace {

std::map<int, QString> readTable(const char* name) {
    std::map<int, QString> rows;
    QFile file(QStringLiteral(LEXO_TEXTS_DIR "/") + QString::fromLatin1(name));
    if (!file.open(QIODevice::ReadOnly))
        return rows;
    const QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
    for (int i = 1; i < lines.size(); ++i) {
        const QStringList cells = lines[i].split(QLatin1Char('\t'));
        bool ok = false;
        const int id = cells.value(0).toInt(&ok);
        if (ok)
            rows[id] = cells.value(1).trimmed();
    }
    return rows;
}

QStringList texts(const std::map<int, QString>& rows) {
    QStringList list;
    for (const auto& [id, text] : rows)
        list << text;
    return list;
}

} // namespace

void loadTextsFromSources() {
    Shared& g = shared();
    g.gMenuTxt = TextList(texts(readTable("MenuTxt.tsv")));
    g.gLabelTxt = TextList(texts(readTable("labelTxt.tsv")));
    std::vector<DialogTxtItem> dialog;
    for (const auto& [id, text] : readTable("DialogTxt.tsv"))
        dialog.push_back({static_cast<std::int16_t>(id), text});
    g.gDialogTxt = DialogTextList(std::move(dialog));
}

} // namespace lexo::shell::window::test
