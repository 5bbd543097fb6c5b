#include "print/gui/cups_printers.h"

#include <cups/cups.h>

#include <QByteArray>
#include <QFile>

#include <memory>

namespace kv {

namespace {

// Seconds an answer of the server may take once connected.
constexpr double kCupsAnswerTimeoutSeconds = 2.0;

// A request that timed out is given up, not retried.
int GiveUp(http_t*, void*) { return 0; }

struct HttpClose {
    void operator()(http_t* http) const { httpClose(http); }
};
using Connection = std::unique_ptr<http_t, HttpClose>;

Connection Connect()
{
    http_t* http = httpConnect2(cupsServer(), ippPort(), nullptr, AF_UNSPEC, cupsEncryption(), 1,
                                kCupsConnectTimeoutMs, nullptr);
    if (http) httpSetTimeout(http, kCupsAnswerTimeoutSeconds, GiveUp, nullptr);
    return Connection(http);
}

class Dests {
public:
    explicit Dests(http_t* http) { count_ = cupsGetDests2(http, &dests_); }
    ~Dests() { cupsFreeDests(count_, dests_); }
    Dests(const Dests&) = delete;
    Dests& operator=(const Dests&) = delete;

    int Count() const { return count_; }
    cups_dest_t* Data() const { return dests_; }
    cups_dest_t& At(int i) const { return dests_[i]; }
    cups_dest_t* Find(const QString& name) const
    {
        const QByteArray full = name.toUtf8();
        const qsizetype slash = full.indexOf('/');
        const QByteArray queue = slash < 0 ? full : full.left(slash);
        const QByteArray instance = slash < 0 ? QByteArray() : full.mid(slash + 1);
        return cupsGetDest(queue.constData(), instance.isEmpty() ? nullptr : instance.constData(),
                           count_, dests_);
    }

private:
    int count_ = 0;
    cups_dest_t* dests_ = nullptr;
};

QString NameOf(const cups_dest_t& dest)
{
    QString name = QString::fromUtf8(dest.name);
    if (dest.instance) name += u'/' + QString::fromUtf8(dest.instance);
    return name;
}

bool AcceptsJobs(const cups_dest_t& dest)
{
    const char* value = cupsGetOption("printer-is-accepting-jobs", dest.num_options, dest.options);
    return value == nullptr || QByteArray(value) != "false";
}

}  // namespace

CupsDestinations ListCupsDestinations()
{
    CupsDestinations list;
    Connection http = Connect();
    if (!http) return list;
    list.serverAnswered = true;
    const Dests dests(http.get());
    for (int i = 0; i < dests.Count(); ++i) {
        const cups_dest_t& dest = dests.At(i);
        list.destinations.append({NameOf(dest), dest.is_default != 0, AcceptsJobs(dest)});
    }
    return list;
}

QString DefaultDestinationName(const CupsDestinations& list)
{
    for (const CupsDestination& d : list.destinations) {
        if (d.isDefault) return d.name;
    }
    return QString();
}

bool MakeDefaultDestination(const QString& name)
{
    Connection http = Connect();
    if (!http) return false;
    const Dests dests(http.get());
    cups_dest_t* chosen = dests.Find(name);
    if (chosen == nullptr || !AcceptsJobs(*chosen)) return false;
    for (int i = 0; i < dests.Count(); ++i) dests.At(i).is_default = 0;
    chosen->is_default = 1;
    return cupsSetDests2(http.get(), dests.Count(), dests.Data()) == 0;
}

CupsJob SendPdfJob(const QString& queue, const QString& pdfPath, const QString& title)
{
    CupsJob job;
    auto failed = [&](const QString& reason) {
        job.error = QStringLiteral("プリンター「%1」に印刷できません: %2").arg(queue, reason);
        return job;
    };
    Connection http = Connect();
    if (!http) return failed(QStringLiteral("印刷サーバー(CUPS)に接続できません"));
    const QByteArray name = queue.section(u'/', 0, 0).toUtf8();
    cups_option_t* options = nullptr;
    int count = cupsAddOption("document-format", "application/pdf", 0, &options);
    job.jobId = cupsPrintFile2(http.get(), name.constData(), QFile::encodeName(pdfPath).constData(),
                               title.toUtf8().constData(), count, options);
    cupsFreeOptions(count, options);
    if (job.jobId <= 0) {
        job.jobId = 0;
        switch (cupsLastError()) {
        case IPP_STATUS_ERROR_NOT_FOUND:
            return failed(QStringLiteral("そのプリンターはありません"));
        case IPP_STATUS_ERROR_NOT_ACCEPTING_JOBS:
            return failed(QStringLiteral("プリンターが印刷を受け付けていません"));
        default: return failed(QString::fromUtf8(cupsLastErrorString()));
        }
    }
    return job;
}

std::optional<double> DefaultPrinterLeftOffsetMm()
{
    Connection http = Connect();
    if (!http) return std::nullopt;
    const Dests dests(http.get());
    cups_dest_t* dest = cupsGetDest(nullptr, nullptr, dests.Count(), dests.Data());
    if (dest == nullptr) return std::nullopt;
    cups_dinfo_t* info = cupsCopyDestInfo(http.get(), dest);
    if (info == nullptr) return std::nullopt;
    // The cards are printed on A4; a printer without A4 tells its default media's margin.
    cups_size_t size{};
    const bool known =
        cupsGetDestMediaByName(http.get(), dest, info, "iso_a4_210x297mm", 0, &size) != 0 ||
        cupsGetDestMediaDefault(http.get(), dest, info, 0, &size) != 0;
    cupsFreeDestInfo(info);
    if (!known) return std::nullopt;
    return size.left / 100.0;
}

}  // namespace kv
