#include "support/private_cupsd.h"

#include <cups/cups.h>

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QThread>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace kv::test {

void UsePrivateCupsClient(const QString& root, const QString& socket)
{
    const QString client = root + QStringLiteral("/client");
    const QString home = root + QStringLiteral("/home");
    QDir().mkpath(client);
    QDir().mkpath(home);
    qputenv("CUPS_SERVER", QFile::encodeName(socket));
    qputenv("CUPS_SERVERROOT", QFile::encodeName(client));
    qputenv("HOME", QFile::encodeName(home));
    qunsetenv("LPDEST");
    qunsetenv("PRINTER");
    cupsSetServer(nullptr);
}

namespace {

bool WriteText(const QString& path, const QString& text)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(text.toUtf8()) >= 0;
}

}  // namespace

bool PrivateCupsd::Installed()
{
    return !QStandardPaths::findExecutable(QStringLiteral("cupsd"),
                                           {QStringLiteral("/usr/sbin"), QStringLiteral("/sbin")})
                .isEmpty() &&
           !QStandardPaths::findExecutable(QStringLiteral("lpadmin"),
                                           {QStringLiteral("/usr/sbin"), QStringLiteral("/sbin")})
                .isEmpty();
}

namespace {

// A port of 16300..16399 that nobody listens on now, tried from a place that differs
// between processes.
int FreePort()
{
    constexpr int kFirst = 16300;
    constexpr int kCount = 100;
    const int start = int(getpid() % kCount);
    for (int i = 0; i < kCount; ++i) {
        const int port = kFirst + (start + i) % kCount;
        const int fd = socket(AF_INET, SOCK_STREAM, 0);
        if (fd < 0) break;
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(static_cast<uint16_t>(port));
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        const bool free = bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
        close(fd);
        if (free) return port;
    }
    return kFirst + start;
}

}  // namespace

PrivateCupsd::PrivateCupsd() : port_(FreePort()) {}

PrivateCupsd::~PrivateCupsd()
{
    if (cupsd_.state() != QProcess::NotRunning) {
        cupsd_.terminate();
        if (!cupsd_.waitForFinished(3000)) {
            cupsd_.kill();
            cupsd_.waitForFinished(1000);
        }
    }
}

QString PrivateCupsd::UserLpoptions() const
{
    return Root() + QStringLiteral("/home/.cups/lpoptions");
}

bool PrivateCupsd::Start(const QStringList& queues, const QString& defaultQueue, QString* why)
{
    auto fail = [why](const QString& reason) {
        if (why) *why = reason;
        return false;
    };
    if (!dir_.isValid()) return fail(QStringLiteral("no temporary directory"));
    const QString root = dir_.path();
    for (const char* sub : {"conf", "spool", "cache", "state", "tmp", "log", "out"})
        QDir().mkpath(root + u'/' + QLatin1String(sub));
    const QString conf = QStringLiteral(
                             "Listen %1\n"
                             "Listen 127.0.0.1:%2\n"
                             "LogLevel warn\n"
                             "Browsing No\n"
                             "WebInterface No\n"
                             "DefaultAuthType None\n"
                             "PreserveJobFiles Yes\n"
                             "PreserveJobHistory Yes\n"
                             "<Location />\n  Order allow,deny\n  Allow all\n</Location>\n"
                             "<Policy default>\n  <Limit All>\n    Order deny,allow\n"
                             "  </Limit>\n</Policy>\n")
                             .arg(Socket())
                             .arg(port_);
    const QString files = QStringLiteral(
                              "ServerRoot %1/conf\nRequestRoot %1/spool\nCacheDir %1/cache\n"
                              "StateDir %1/state\nTempDir %1/tmp\nErrorLog %1/log/error_log\n"
                              "AccessLog %1/log/access_log\nPageLog %1/log/page_log\n"
                              "Printcap %1/printcap\nFileDevice Yes\n")
                              .arg(root);
    if (!WriteText(root + QStringLiteral("/conf/cupsd.conf"), conf) ||
        !WriteText(root + QStringLiteral("/conf/cups-files.conf"), files)) {
        return fail(QStringLiteral("cannot write the cupsd configuration"));
    }

    cupsd_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    cupsd_.start(
        QStringLiteral("/usr/sbin/cupsd"),
        {QStringLiteral("-f"), QStringLiteral("-c"), root + QStringLiteral("/conf/cupsd.conf"),
         QStringLiteral("-s"), root + QStringLiteral("/conf/cups-files.conf")});
    if (!cupsd_.waitForStarted(3000)) return fail(QStringLiteral("cupsd does not start"));

    UsePrivateCupsClient(root, Socket());
    // Ready once its socket answers.
    const QDeadlineTimer deadline(10000);
    bool ready = false;
    while (!ready && !deadline.hasExpired() && cupsd_.state() == QProcess::Running) {
        if (QFileInfo::exists(Socket())) {
            if (http_t* http = httpConnect2(Socket().toUtf8().constData(), port_, nullptr,
                                            AF_UNSPEC, HTTP_ENCRYPTION_NEVER, 1, 200, nullptr)) {
                httpClose(http);
                ready = true;
                break;
            }
        }
        QThread::msleep(10);
    }
    if (!ready) return fail(QStringLiteral("cupsd does not answer on its socket"));

    for (const QString& queue : queues) {
        const QString device = QStringLiteral("file://%1/out/%2").arg(root, queue);
        if (!Admin(QStringLiteral("lpadmin"),
                   {QStringLiteral("-p"), queue, QStringLiteral("-E"), QStringLiteral("-v"), device,
                    QStringLiteral("-m"), QStringLiteral("raw")})) {
            return fail(QStringLiteral("lpadmin cannot make the queue %1").arg(queue));
        }
    }
    if (!defaultQueue.isEmpty() &&
        !Admin(QStringLiteral("lpadmin"), {QStringLiteral("-d"), defaultQueue})) {
        return fail(QStringLiteral("lpadmin cannot make %1 the default").arg(defaultQueue));
    }
    return true;
}

bool PrivateCupsd::Admin(const QString& program, const QStringList& arguments)
{
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    const QString path = QStandardPaths::findExecutable(
        program,
        {QStringLiteral("/usr/sbin"), QStringLiteral("/usr/bin"), QStringLiteral("/sbin")});
    p.start(path.isEmpty() ? program : path, arguments);
    if (!p.waitForFinished(10000)) return false;
    return p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

QList<CupsJobInfo> PrivateCupsd::Jobs() const
{
    QList<CupsJobInfo> out;
    cups_job_t* jobs = nullptr;
    const int count = cupsGetJobs2(CUPS_HTTP_DEFAULT, &jobs, nullptr, 0, CUPS_WHICHJOBS_ALL);
    static const QRegularExpression page(QStringLiteral("/Type\\s*/Page[^s]"));
    for (int i = 0; i < count; ++i) {
        CupsJobInfo info;
        info.id = jobs[i].id;
        info.queue = QString::fromUtf8(jobs[i].dest);
        info.title = QString::fromUtf8(jobs[i].title);
        QFile document(
            QStringLiteral("%1/spool/d%2-001").arg(Root()).arg(info.id, 5, 10, QChar(u'0')));
        if (document.open(QIODevice::ReadOnly)) {
            info.pages = int(QString::fromLatin1(document.readAll()).count(page));
        }
        out.append(info);
    }
    cupsFreeJobs(count, jobs);
    std::sort(out.begin(), out.end(),
              [](const CupsJobInfo& a, const CupsJobInfo& b) { return a.id < b.id; });
    return out;
}

}  // namespace kv::test
