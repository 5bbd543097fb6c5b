// The card list List1 over 100,000 cards: reading the list from the file (the core's
// FillCardList) against putting it into the list box and painting it, and against the
// whole filter click of a record window. The ratios are printed at the end.
// Runs offscreen unless QT_QPA_PLATFORM says otherwise.

#include "platform/code_page.h"
#include "platform/settings_file.h"
#include "platform/startup.h"
#include "print/print_settings.h"
#include "records/card.h"
#include "records/card_file.h"
#include "records/card_list.h"
#include "records/gui/card_list_widget.h"
#include "records/gui/record_window.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QMap>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include "bench_support.h"
#include "sample_cards.h"
#include "support/program_directory.h"
#include "support/scripted_record_ui.h"

#include <cstdio>
#include <memory>

namespace {

constexpr int kCards = kv::bench::kSampleCards;


using kv::test::QuietView;
using kv::test::ScriptedDialogs;

// A program directory whose Shogi data file holds kCards cards, every one "注目".
struct Fixture {
    kv::test::TempProgramDirectory program;
    kv::AppEnvironment& env = program.env;
    QString path = program.dir.filePath(QStringLiteral("KVSYOGI.csv"));

    Fixture() { kv::bench::WriteSampleCardFile(path, kCards); }

    kv::RecordWindowState State() const
    {
        kv::RecordWindowState state;
        state.dataFilePath = path;
        state.filterEntries = {kv::kFilterAttention, kv::kFilterAll};
        state.filterIndex = kv::kFilterAllIndex;
        state.cardNumber = kCards / 2;
        return state;
    }
};

Fixture& Data()
{
    static Fixture fixture;
    return fixture;
}

void BM_CoreFillCardList(benchmark::State& state)
{
    ScriptedDialogs dialogs;
    QuietView view;
    kv::RecordUi ui{dialogs, view, {}};
    kv::RecordWindowState window = Data().State();
    for (auto _ : state) {
        kv::FillCardList(window, ui);
        benchmark::DoNotOptimize(window.listEntries.size());
    }
    state.counters["entries"] = static_cast<double>(window.listEntries.size());
}
BENCHMARK(BM_CoreFillCardList)->Unit(benchmark::kMillisecond);

// The list box alone: the entries in, the loaded card selected and scrolled to, and
// one paint.
void BM_ListWidgetFill(benchmark::State& state)
{
    ScriptedDialogs dialogs;
    QuietView view;
    kv::RecordUi ui{dialogs, view, {}};
    kv::RecordWindowState window = Data().State();
    kv::FillCardList(window, ui);
    QListWidget list;
    list.resize(215, 288);
    list.show();
    for (auto _ : state) {
        kv::FillListWidget(list, window.listEntries);
        kv::SelectRow(list, window.selectedEntry);
        list.repaint();
        QCoreApplication::processEvents();  // the list's delayed layout
        benchmark::DoNotOptimize(list.count());
    }
}
BENCHMARK(BM_ListWidgetFill)->Unit(benchmark::kMillisecond);

// A record window's filter click: the core reads the list, the window shows and paints it.
void BM_WindowFilterClick(benchmark::State& state)
{
    ScriptedDialogs dialogs;
    kv::PrintSettings print;
    kv::RecordWindowContext context{Data().env, dialogs, print};
    kv::RecordWindow window(kv::GameType::Shogi, context);
    window.resize(1000, 640);
    window.show();
    auto* filter = window.ControlAs<QComboBox>(QStringLiteral("Cmb_bunrui"));
    for (auto _ : state) {
        Q_EMIT filter->activated(kv::kFilterAllIndex);
        window.repaint();
        QCoreApplication::processEvents();
        benchmark::DoNotOptimize(window.State().listEntries.size());
    }
}
BENCHMARK(BM_WindowFilterClick)->Unit(benchmark::kMillisecond);


}  // namespace

kv::bench::BenchmarkProgram kv::bench::ThisBenchmark()
{
    kv::bench::BenchmarkProgram program;
    program.widgets = true;
    program.prepare = [] {
        std::printf("%d cards in the list\n", kCards);
        (void)Data();  // made before timing
    };
    program.ratioHeading = "ratio to the core's fill:";
    program.ratios = {{"BM_ListWidgetFill", "BM_CoreFillCardList"},
                      {"BM_WindowFilterClick", "BM_CoreFillCardList"}};
    return program;
}
