#include "print/gui/cups_printers.h"

#include <cups/cups.h>
#include <dlfcn.h>

#include <QByteArray>
#include <QFile>

#include <memory>

namespace kv {

namespace {

// libcups is loaded on its first use, not with the program: it brings gnutls, Kerberos
// and Avahi, whose loading and set-up would otherwise delay every start of the window
// program, printing or not. The calls go through this table.
struct CupsApi {
    decltype(&::cupsServer) server = nullptr;
    decltype(&::ippPort) port = nullptr;
    decltype(&::cupsEncryption) encryption = nullptr;
    decltype(&::httpConnect2) connect = nullptr;
    decltype(&::httpSetTimeout) setTimeout = nullptr;
    decltype(&::httpClose) close = nullptr;
    decltype(&::cupsGetDests2) getDests = nullptr;
    decltype(&::cupsFreeDests) freeDests = nullptr;
    decltype(&::cupsGetDest) getDest = nullptr;
    decltype(&::cupsSetDests2) setDests = nullptr;
    decltype(&::cupsGetOption) getOption = nullptr;
    decltype(&::cupsAddOption) addOption = nullptr;
    decltype(&::cupsFreeOptions) freeOptions = nullptr;
    decltype(&::cupsPrintFile2) printFile = nullptr;
    decltype(&::cupsLastError) lastError = nullptr;
    decltype(&::cupsLastErrorString) lastErrorString = nullptr;
    decltype(&::cupsCopyDestInfo) copyDestInfo = nullptr;
    decltype(&::cupsFreeDestInfo) freeDestInfo = nullptr;
    decltype(&::cupsGetDestMediaByName) mediaByName = nullptr;
    decltype(&::cupsGetDestMediaDefault) mediaDefault = nullptr;
};

template <class F>
bool Resolve(void* library, const char* name, F& function)
{
    function = reinterpret_cast<F>(dlsym(library, name));
    return function != nullptr;
}

// The table, or null when libcups cannot be loaded (the printers then count as a
// server that does not answer). Loaded once, by whichever thread asks first.
const CupsApi* Cups()
{
    static const std::unique_ptr<const CupsApi> api = []() -> std::unique_ptr<const CupsApi> {
        void* library = dlopen("libcups.so.2", RTLD_NOW | RTLD_LOCAL);
        if (library == nullptr) return nullptr;
        auto a = std::make_unique<CupsApi>();
        const bool complete = Resolve(library, "cupsServer", a->server) &&
                              Resolve(library, "ippPort", a->port) &&
                              Resolve(library, "cupsEncryption", a->encryption) &&
                              Resolve(library, "httpConnect2", a->connect) &&
                              Resolve(library, "httpSetTimeout", a->setTimeout) &&
                              Resolve(library, "httpClose", a->close) &&
                              Resolve(library, "cupsGetDests2", a->getDests) &&
                              Resolve(library, "cupsFreeDests", a->freeDests) &&
                              Resolve(library, "cupsGetDest", a->getDest) &&
                              Resolve(library, "cupsSetDests2", a->setDests) &&
                              Resolve(library, "cupsGetOption", a->getOption) &&
                              Resolve(library, "cupsAddOption", a->addOption) &&
                              Resolve(library, "cupsFreeOptions", a->freeOptions) &&
                              Resolve(library, "cupsPrintFile2", a->printFile) &&
                              Resolve(library, "cupsLastError", a->lastError) &&
                              Resolve(library, "cupsLastErrorString", a->lastErrorString) &&
                              Resolve(library, "cupsCopyDestInfo", a->copyDestInfo) &&
                              Resolve(library, "cupsFreeDestInfo", a->freeDestInfo) &&
                              Resolve(library, "cupsGetDestMediaByName", a->mediaByName) &&
                              Resolve(library, "cupsGetDestMediaDefault", a->mediaDefault);
        // The library stays loaded for the run.
        return complete ? std::move(a) : nullptr;
    }();
    return api.get();
}

// Once a connection is open, the table is there.
const CupsApi& Api() { return *Cups(); }

// Seconds an answer of the server may take once connected.
constexpr double kCupsAnswerTimeoutSeconds = 2.0;

// A request that timed out is given up, not retried.
int GiveUp(http_t*, void*) { return 0; }

struct HttpClose {
    void operator()(http_t* http) const { Api().close(http); }
};
using Connection = std::unique_ptr<http_t, HttpClose>;

Connection Connect()
{
    const CupsApi* cups = Cups();
    if (cups == nullptr) return Connection();
    http_t* http = cups->connect(cups->server(), cups->port(), nullptr, AF_UNSPEC,
                                 cups->encryption(), 1, kCupsConnectTimeoutMs, nullptr);
    if (http) cups->setTimeout(http, kCupsAnswerTimeoutSeconds, GiveUp, nullptr);
    return Connection(http);
}

class Dests {
public:
    explicit Dests(http_t* http) { count_ = Api().getDests(http, &dests_); }
    ~Dests() { Api().freeDests(count_, dests_); }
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
        return Api().getDest(queue.constData(), instance.isEmpty() ? nullptr : instance.constData(),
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
    const char* value =
        Api().getOption("printer-is-accepting-jobs", dest.num_options, dest.options);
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
    return Api().setDests(http.get(), dests.Count(), dests.Data()) == 0;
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
    int count = Api().addOption("document-format", "application/pdf", 0, &options);
    job.jobId =
        Api().printFile(http.get(), name.constData(), QFile::encodeName(pdfPath).constData(),
                        title.toUtf8().constData(), count, options);
    Api().freeOptions(count, options);
    if (job.jobId <= 0) {
        job.jobId = 0;
        switch (Api().lastError()) {
        case IPP_STATUS_ERROR_NOT_FOUND:
            return failed(QStringLiteral("そのプリンターはありません"));
        case IPP_STATUS_ERROR_NOT_ACCEPTING_JOBS:
            return failed(QStringLiteral("プリンターが印刷を受け付けていません"));
        default: return failed(QString::fromUtf8(Api().lastErrorString()));
        }
    }
    return job;
}

std::optional<double> DefaultPrinterLeftOffsetMm()
{
    Connection http = Connect();
    if (!http) return std::nullopt;
    const Dests dests(http.get());
    cups_dest_t* dest = Api().getDest(nullptr, nullptr, dests.Count(), dests.Data());
    if (dest == nullptr) return std::nullopt;
    cups_dinfo_t* info = Api().copyDestInfo(http.get(), dest);
    if (info == nullptr) return std::nullopt;
    // The cards are printed on A4; a printer without A4 tells its default media's margin.
    cups_size_t size{};
    const bool known =
        Api().mediaByName(http.get(), dest, info, "iso_a4_210x297mm", 0, &size) != 0 ||
        Api().mediaDefault(http.get(), dest, info, 0, &size) != 0;
    Api().freeDestInfo(info);
    if (!known) return std::nullopt;
    return size.left / 100.0;
}

}  // namespace kv
