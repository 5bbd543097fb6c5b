#pragma once
// Keeps the real time of every benchmark run and prints ratios to a baseline measured
// in the same run. With --benchmark_repetitions the medians are compared.

#include <QMap>
#include <QString>

#include <benchmark/benchmark.h>

#include <cstdio>

namespace kv::bench {

class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (!run.error_occurred)
                times_[QString::fromStdString(run.benchmark_name())] = run.GetAdjustedRealTime();
        }
    }
    void PrintRatio(const char* name, const char* baseline) const
    {
        const double time = Time(QLatin1String(name));
        const double base = Time(QLatin1String(baseline));
        if (time > 0 && base > 0) std::printf("%-28s %5.2fx %s\n", name, time / base, baseline);
    }

private:
    double Time(const QString& name) const
    {
        return times_.value(name + QStringLiteral("_median"), times_.value(name));
    }

    QMap<QString, double> times_;
};

}  // namespace kv::bench
