// Not a test: saves pictures of the trainer window in its settings state, during a round and,
// given a program folder with the report definitions, on its reports tab, for a look by eye.
// Usage: trainer_screenshot <folder> [resources/texts/labelTxt.tsv] [resources]
#include "RowSupport.h"
#include "TrainerFixture.h"

#include "trainer/RandomSource.h"
#include "trainer/WordTrainerWindow.h"

#include "database/schema/NewLocalDB.h"
#include "jet/Database.h"
#include "jet/Recordset.h"
#include "shell/Shared.h"

#include <QApplication>
#include <QComboBox>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTextStream>

using namespace lexo;

namespace {

// The English label texts of the resource file, by their ids.
shell::TextList englishLabels(const QString& path) {
    QFile file(path);
    QStringList texts;
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QTextStream in(&file);
    in.readLine();
    while (!in.atEnd()) {
        const QStringList cells = in.readLine().split(QLatin1Char('\t'));
        const int id = cells.value(0).toInt();
        if (id >= texts.size())
            texts.resize(id + 1);
        texts[id] = cells.value(2);
    }
    return shell::TextList(texts);
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QDir::currentPath();
    QTemporaryDir dir;
    shell::Shared& g = shell::shared();
    if (argc > 2)
        g.gLabelTxt = englishLabels(QString::fromLocal8Bit(argv[2]));
    g.gDB = database::NewLocalDB(dir.filePath(QStringLiteral("dict.lxd")));
    const QStringList terms{"Apfel", "Baum", "Haus", "Tisch", "Stuhl", "Fenster", "Tür", "Garten"};
    const QStringList meanings{"apple", "tree", "house", "table", "chair", "window", "door", "garden"};
    for (int i = 0; i < terms.size(); ++i) {
        const qint64 id = testsupport::addRow(*g.gDB, QStringLiteral("Woerterbuch"),
                                              {{"Begriff", terms[i]},
                                               {"SortBegriff", terms[i].toLower()},
                                               {"Ebene", 1},
                                               {"DateTimeStamp", QDateTime::currentDateTime()}});
        testsupport::linkToMainEntry(*g.gDB, id, id);
        testsupport::addRow(*g.gDB, QStringLiteral("Wortbedeutung"),
                            {{"ID_Woerterbuch", id}, {"Wortbedeutung", meanings[i]}});
    }
    trainer::fixture::QuietHost host;
    trainer::WordTrainerWindow window(g, host, std::make_unique<trainer::ClockRandom>());
    window.resize(640, 560);
    window.show();
    app.processEvents();
    window.grab().save(folder + QStringLiteral("/trainer-settings.png"));
    window.findChild<QComboBox*>(QStringLiteral("Combo1"))->setCurrentText(QStringLiteral("5"));
    window.start();
    app.processEvents();
    window.grab().save(folder + QStringLiteral("/trainer-round.png"));
    if (argc > 3) {
        g.gAppPath = QString::fromLocal8Bit(argv[3]);
        g.gDB->execute(
            QStringLiteral("UPDATE Vokabeltraining SET Richtig = Len(Begriff) - 3, ZuletztRichtig = 1, "
                           "ZuletztTrainiert = '2026-12-20 10:05:00', ZuletztTrainiertDatum = '20.12.2026'"));
        // One picture for each of the three report definitions.
        auto* tabs = window.findChild<QTabWidget*>(QStringLiteral("SSTab1"));
        for (int report : {0, 1, 2}) {
            window.findChild<QComboBox*>(QStringLiteral("Combo3"))->setCurrentIndex(report);
            tabs->setCurrentIndex(0);
            tabs->setCurrentIndex(1);
            app.processEvents();
            window.grab().save(folder + QStringLiteral("/trainer-report%1.png").arg(report));
        }
    }
    return 0;
}
