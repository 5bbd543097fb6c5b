#pragma once
// A CUPS server of the test's own: cupsd started in a temporary directory with its own
// configuration, socket and port, queues that write to files in that directory, and
// the client side (CUPS_SERVER, the lpoptions of the user) pointed at it. The machine's
// cupsd and lpoptions are never touched. Stopped when the object goes.
//
// libcups reads its environment once per process: make the server (or call
// UsePrivateCupsClient) before anything asks libcups.

#include <QList>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

namespace kv::test {

// Points the client side of libcups at the socket (CUPS_SERVER) and at directories
// under root: HOME, where the user's lpoptions lands, and CUPS_SERVERROOT, so that the
// machine's client configuration is not read.
void UsePrivateCupsClient(const QString& root, const QString& socket);

struct CupsJobInfo {
    int id = 0;
    QString queue;
    QString title;
    int pages = 0;  // pages of the PDF document the job holds
};

class PrivateCupsd {
public:
    // Besides its socket the server listens on a free TCP port of 127.0.0.1 in
    // 16300..16399, so that several test programs can run servers at once.
    PrivateCupsd();
    ~PrivateCupsd();
    PrivateCupsd(const PrivateCupsd&) = delete;
    PrivateCupsd& operator=(const PrivateCupsd&) = delete;

    // Starts the server and makes the queues (the first ones named are listed first by
    // CUPS only when their names sort first), defaultQueue the server's default. False
    // with the reason when it cannot; Installed() tells whether cupsd is there at all.
    bool Start(const QStringList& queues, const QString& defaultQueue, QString* why);
    static bool Installed();

    int Port() const { return port_; }
    QString Root() const { return dir_.path(); }
    QString Socket() const { return dir_.filePath(QStringLiteral("cups.sock")); }
    // The user's lpoptions file, under the HOME the client was given.
    QString UserLpoptions() const;

    // Runs lpadmin (or cupsreject ...) against the server; true on exit status 0.
    bool Admin(const QString& program, const QStringList& arguments);

    // Every job the server has had, oldest first.
    QList<CupsJobInfo> Jobs() const;

private:
    int port_;
    QTemporaryDir dir_;
    QProcess cupsd_;
};

}  // namespace kv::test
