#pragma once
// The printers of the system: the destinations of the CUPS server that libcups finds
// (CUPS_SERVER, the client configuration or the local socket), the user's default
// destination, and print jobs sent to a queue.
//
// Every call connects with a time limit of its own, so that a server that is down or
// does not answer costs at most about a second and never hangs the program.

#include <QList>
#include <QString>

#include <optional>

namespace kv {

struct CupsDestination {
    QString name;             // "queue" or "queue/instance"
    bool isDefault = false;   // the user's default (lpoptions), else the server's
    bool acceptsJobs = true;  // printer-is-accepting-jobs
};

struct CupsDestinations {
    bool serverAnswered = false;
    QList<CupsDestination> destinations;  // in the order libcups gives them
};

// Milliseconds a connection to the server may take.
inline constexpr int kCupsConnectTimeoutMs = 1000;

CupsDestinations ListCupsDestinations();

// The name of the destination marked default, or empty.
QString DefaultDestinationName(const CupsDestinations& list);

// Makes an existing destination that accepts jobs the user's default destination, as
// "lpoptions -d" does (the user's ~/.cups/lpoptions).
// False, with nothing written, for a destination that is missing or refuses jobs, or
// when the server does not answer.
bool MakeDefaultDestination(const QString& name);

// Sends a PDF file to a queue as one job. The job number, or a message for the user
// naming the queue when the queue is missing, refuses the job or cannot be reached.
struct CupsJob {
    int jobId = 0;
    QString error;
};
CupsJob SendPdfJob(const QString& queue, const QString& pdfPath, const QString& title);

// The left margin in millimetres of A4 paper (the page the cards are printed on; else
// of the default media) on the default destination: the printer's unprintable left
// edge, when the server tells it.
std::optional<double> DefaultPrinterLeftOffsetMm();

}  // namespace kv
