// lexomant-reader: reads one foreign file whose library cannot be trusted with damage, for the
// program, which starts it as a child with a time limit (IsolatedSource).
#include "IsolatedSource.h"

#include <QCoreApplication>
#include <QFile>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QFile out;
    QFile err;
    out.open(stdout, QIODevice::WriteOnly);
    err.open(stderr, QIODevice::WriteOnly);
    QStringList arguments = QCoreApplication::arguments();
    arguments.removeFirst();
    return lexo::exchange::runForeignReader(arguments, out, err);
}
