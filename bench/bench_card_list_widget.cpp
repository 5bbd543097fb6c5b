// The card list List1 over 100,000 cards: reading the list from the file (the core's
// FillCardList) against putting it into the list box and painting it, and against the
// whole filter click of a record window; a record window's opening until its first paint
// and until its list is complete, against an empty main window's first paint. The
// ratios are printed at the end.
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
#include <QMainWindow>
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

// Notes the first paint a widget receives.
class FirstPaint : public QObject {
public:
    bool painted = false;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint) painted = true;
        return QObject::eventFilter(watched, event);
    }
};

void ShowUntilPainted(QWidget& window)
{
    FirstPaint watch;
    window.installEventFilter(&watch);
    window.resize(1000, 640);
    window.show();
    while (!watch.painted) QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    window.removeEventFilter(&watch);
}

// The baseline of the opening: an empty main window, made, shown and painted once.
void BM_EmptyMainWindowFirstPaint(benchmark::State& state)
{
    for (auto _ : state) {
        QMainWindow window;
        ShowUntilPainted(window);
    }
}
BENCHMARK(BM_EmptyMainWindowFirstPaint)->Unit(benchmark::kMillisecond);

// A record window opened on the data file until its first paint; arg 1: on the file of
// kCards cards, 0: on a file holding its header only. Then, arg 1, until its list is
// complete (the opening's list is read after the paint).
void BM_RecordWindowFirstPaint(benchmark::State& state)
{
    ScriptedDialogs dialogs;
    kv::PrintSettings print;
    kv::test::TempProgramDirectory empty;
    kv::AppEnvironment& env = state.range(0) ? Data().env : empty.env;
    kv::RecordWindowContext context{env, dialogs, print};
    for (auto _ : state) {
        auto window = std::make_unique<kv::RecordWindow>(kv::GameType::Shogi, context);
        ShowUntilPainted(*window);
        // The list's end and the window's (100,000 items to free) are not the opening.
        state.PauseTiming();
        window->WaitForList();
        window.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_RecordWindowFirstPaint)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_RecordWindowListComplete(benchmark::State& state)
{
    ScriptedDialogs dialogs;
    kv::PrintSettings print;
    kv::RecordWindowContext context{Data().env, dialogs, print};
    for (auto _ : state) {
        auto window = std::make_unique<kv::RecordWindow>(kv::GameType::Shogi, context);
        ShowUntilPainted(*window);
        while (window->ListPending()) QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        benchmark::DoNotOptimize(window->State().listEntries.size());
        state.PauseTiming();
        window.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_RecordWindowListComplete)->Unit(benchmark::kMillisecond);


}  // namespace

kv::bench::BenchmarkProgram kv::bench::ThisBenchmark()
{
    kv::bench::BenchmarkProgram program;
    program.widgets = true;
    program.prepare = [] {
        std::printf("%d cards in the list\n", kCards);
        (void)Data();  // made before timing
    };
    program.ratioHeading = "ratio to the core's fill, and of the opening to an empty main window:";
    program.ratios = {{"BM_ListWidgetFill", "BM_CoreFillCardList"},
                      {"BM_WindowFilterClick", "BM_CoreFillCardList"},
                      {"BM_RecordWindowFirstPaint/0", "BM_EmptyMainWindowFirstPaint"},
                      {"BM_RecordWindowFirstPaint/1", "BM_RecordWindowFirstPaint/0"},
                      {"BM_RecordWindowListComplete", "BM_RecordWindowFirstPaint/0"}};
    return program;
}
