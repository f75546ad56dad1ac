#include "IsolatedSource.h"

#include "ExchangeError.h"
#include "ForeignTextLimit.h"
#include "LotusSource.h"
#include "ParadoxSource.h"
#include "XlsSource.h"

#include <QCoreApplication>
#include <QDataStream>
#include <QDir>
#include <QFileInfo>
#include <QProcess>

#include <memory>

namespace lexo::exchange {

namespace {

constexpr quint32 kAnswerMark = 0x4C584652; // the reader's answers start with it
// The reader's exit code for a table whose text passes the limit.
constexpr int kTooLarge = 3;
// The reader refuses a table of more text than the limit; an answer larger than its text and
// what the rows add around it is no answer of the reader's.
constexpr qint64 kLargestAnswer = 2 * kForeignTextLimit;

QString formatName(IsolatedFormat f) {
    switch (f) {
    case IsolatedFormat::Excel97:
        return QStringLiteral("xls");
    case IsolatedFormat::Lotus:
        return QStringLiteral("lotus");
    case IsolatedFormat::Paradox:
        break;
    }
    return QStringLiteral("paradox");
}

[[noreturn]] void unreadable(const QString& path, const QString& why) {
    throw ExchangeError(shell::RuntimeError::FileNotFound,
                        QStringLiteral("%1 cannot be read: %2.").arg(path, why));
}

// The rest of an answer is read only after its mark: the counts in other output (a reader that
// wrote something else) would be taken as sizes to allocate.
void requireAnswerMark(QDataStream& in, const QString& path) {
    quint32 mark = 0;
    in >> mark;
    if (mark != kAnswerMark || in.status() != QDataStream::Ok)
        unreadable(path, QStringLiteral("the reader gave no answer"));
}

} // namespace

IsolatedSource::IsolatedSource(IsolatedFormat format, QString path, QString readerProgram,
                               std::chrono::milliseconds timeLimit)
    : format_(format), path_(std::move(path)), program_(std::move(readerProgram)), timeLimit_(timeLimit) {}

QString IsolatedSource::foreignReaderProgram() {
    const QString beside =
        QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("lexomant-reader"));
    if (QFileInfo(beside).isExecutable())
        return beside;
    return QStringLiteral(LEXOMANT_READER_FALLBACK);
}

QByteArray IsolatedSource::run(const QString& format, const QStringList& arguments) const {
    QProcess reader;
    reader.setProgram(program_);
    reader.setArguments(QStringList{format, path_} + arguments);
    reader.setProcessChannelMode(QProcess::SeparateChannels);
    reader.start(QIODevice::ReadOnly);
    if (!reader.waitForStarted(static_cast<int>(timeLimit_.count())))
        throw ExchangeError(shell::RuntimeError::Internal,
                            QStringLiteral("The reader %1 cannot be started.").arg(program_));
    QByteArray answer;
    const auto deadline = std::chrono::steady_clock::now() + timeLimit_;
    while (reader.state() != QProcess::NotRunning) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0 || answer.size() > kLargestAnswer) {
            reader.kill();
            reader.waitForFinished();
            if (answer.size() > kLargestAnswer)
                throw ForeignTableTooLarge(path_);
            unreadable(path_, QStringLiteral("the reader did not end in time"));
        }
        reader.waitForReadyRead(static_cast<int>(std::min<qint64>(left.count(), 200)));
        answer += reader.readAllStandardOutput();
    }
    answer += reader.readAllStandardOutput();
    if (reader.exitStatus() != QProcess::NormalExit)
        unreadable(path_, QStringLiteral("the file is damaged"));
    if (reader.exitCode() == kTooLarge)
        throw ForeignTableTooLarge(path_);
    if (reader.exitCode() != 0) {
        // The reader's own reason names the file already.
        const QString why = QString::fromUtf8(reader.readAllStandardError()).trimmed();
        if (why.isEmpty())
            unreadable(path_, QStringLiteral("the file is damaged"));
        throw ExchangeError(shell::RuntimeError::FileNotFound, why);
    }
    return answer;
}

QStringList IsolatedSource::tableNames(TableKind kind) const {
    if (kind == TableKind::Views)
        return {};
    QByteArray answer = run(formatName(format_), {});
    QDataStream in(&answer, QIODevice::ReadOnly);
    requireAnswerMark(in, path_);
    QStringList names;
    in >> names;
    if (in.status() != QDataStream::Ok)
        unreadable(path_, QStringLiteral("the reader gave no answer"));
    return names;
}

bool IsolatedSource::namesCharacterSet() const {
    if (format_ != IsolatedFormat::Lotus)
        return true;
    QByteArray answer = run(QStringLiteral("lotus-charset"), {});
    QDataStream in(&answer, QIODevice::ReadOnly);
    requireAnswerMark(in, path_);
    bool names = true;
    in >> names;
    if (in.status() != QDataStream::Ok)
        unreadable(path_, QStringLiteral("the reader gave no answer"));
    return names;
}

ForeignTable IsolatedSource::readTable(const QString& name) const {
    QStringList arguments{name};
    if (!characterSet_.isEmpty())
        arguments << QString::fromLatin1(characterSet_);
    QByteArray answer = run(formatName(format_), arguments);
    QDataStream in(&answer, QIODevice::ReadOnly);
    requireAnswerMark(in, path_);
    ForeignTable t;
    in >> t.columns >> t.unreadRows >> t.withheldColumns >> t.missingFile;
    quint64 rows = 0;
    in >> rows;
    for (quint64 r = 0; r < rows && in.status() == QDataStream::Ok; ++r) {
        QVariantList row;
        in >> row;
        if (row.size() != t.columns.size())
            unreadable(path_, QStringLiteral("the reader gave no answer"));
        t.rows.push_back(std::move(row));
    }
    if (in.status() != QDataStream::Ok)
        unreadable(path_, QStringLiteral("the reader gave no answer"));
    return t;
}

int runForeignReader(const QStringList& arguments, QIODevice& out, QIODevice& err) {
    if (arguments.size() < 2 || arguments.size() > 4)
        return 1;
    const QByteArray characterSet = arguments.size() == 4 ? arguments.at(3).toLatin1() : QByteArray();
    std::unique_ptr<ForeignSource> source;
    if (arguments.at(0) == QLatin1String("lotus-charset") && arguments.size() == 2) {
        QByteArray answer;
        QDataStream s(&answer, QIODevice::WriteOnly);
        try {
            s << kAnswerMark << LotusSource(arguments.at(1)).namesCharacterSet();
        } catch (const std::exception& e) {
            err.write(e.what());
            return 2;
        }
        out.write(answer);
        return 0;
    }
    if (arguments.at(0) == QLatin1String("xls"))
        source = std::make_unique<XlsSource>(arguments.at(1));
    else if (arguments.at(0) == QLatin1String("lotus"))
        source = std::make_unique<LotusSource>(arguments.at(1), characterSet);
    else if (arguments.at(0) == QLatin1String("paradox"))
        source = std::make_unique<ParadoxSource>(arguments.at(1));
    else
        return 1;
    QByteArray answer;
    QDataStream s(&answer, QIODevice::WriteOnly);
    try {
        s << kAnswerMark;
        if (arguments.size() == 2) {
            s << source->tableNames(TableKind::Tables);
        } else {
            const ForeignTable t = source->readTable(arguments.at(2));
            s << t.columns << t.unreadRows << t.withheldColumns << t.missingFile
              << static_cast<quint64>(t.rows.size());
            for (const QVariantList& row : t.rows)
                s << row;
        }
    } catch (const ForeignTableTooLarge& e) {
        err.write(e.what());
        return kTooLarge;
    } catch (const std::exception& e) {
        err.write(e.what());
        return 2;
    }
    out.write(answer);
    return 0;
}

} // namespace lexo::exchange
