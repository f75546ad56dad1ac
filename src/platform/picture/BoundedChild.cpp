#include "BoundedChild.h"

#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>

#include <sys/resource.h>

namespace lexo::picture {

namespace {

constexpr int kTimeLimitMs = 15000;
// The sanitized build's address sanitizer reserves terabytes of address space for itself, so
// there the child is bounded by time alone.
#ifndef LEXO_SANITIZED
constexpr rlim_t kAddressSpace = rlim_t(1) << 30;
#endif
constexpr rlim_t kProcessorSeconds = 10;

} // namespace

std::optional<QByteArray> runBounded(const QString& program, const QStringList& arguments) {
    // Ghostscript's safe mode lets a file write in the temporary folder: the child gets one of
    // its own, removed afterwards.
    QTemporaryDir scratch;
    if (!scratch.isValid())
        return std::nullopt;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("TMPDIR"), scratch.path());
    environment.insert(QStringLiteral("MAGICK_TEMPORARY_PATH"), scratch.path());
    QProcess process;
    process.setProcessEnvironment(environment);
    process.setProgram(program);
    process.setArguments(arguments);
    process.setStandardInputFile(QProcess::nullDevice());
    process.setProcessChannelMode(QProcess::SeparateChannels);
    process.setChildProcessModifier([] {
#ifndef LEXO_SANITIZED
        const rlimit space{kAddressSpace, kAddressSpace};
        setrlimit(RLIMIT_AS, &space);
#endif
        const rlimit cpu{kProcessorSeconds, kProcessorSeconds};
        setrlimit(RLIMIT_CPU, &cpu);
        const rlimit core{0, 0};
        setrlimit(RLIMIT_CORE, &core);
    });
    process.start();
    if (!process.waitForStarted())
        return std::nullopt;
    if (!process.waitForFinished(kTimeLimitMs)) {
        process.kill();
        process.waitForFinished();
        return std::nullopt;
    }
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        return std::nullopt;
    return process.readAllStandardOutput();
}

} // namespace lexo::picture
