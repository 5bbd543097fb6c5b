#include "cli/print_program.h"

#include "cli/session.h"

#include <QByteArray>
#include <QString>

#include <cerrno>
#include <climits>
#include <cstring>

#include <unistd.h>

namespace kv::cli {

namespace {

// The folder of the running program, from the kernel (argv[0] may be a bare name found
// on PATH, or a link).
QByteArray OwnFolder()
{
    char path[PATH_MAX];
    const ssize_t n = ::readlink("/proc/self/exe", path, sizeof path - 1);
    if (n <= 0) return QByteArray(".");
    QByteArray self(path, n);
    const qsizetype slash = self.lastIndexOf('/');
    return slash <= 0 ? QByteArray("/") : self.left(slash);
}

}  // namespace

int RunPrintProgram(char** argv)
{
    const QByteArray program = OwnFolder() + "/kvcard-print";
    std::fflush(stdout);
    std::fflush(stderr);
    ::execv(program.constData(), argv);
    const int error = errno;
    PrintError(
        QStringLiteral("kvcard: print: %1 cannot be started: %2")
            .arg(QString::fromLocal8Bit(program), QString::fromLocal8Bit(std::strerror(error))));
    return kExitProblem;
}

}  // namespace kv::cli
