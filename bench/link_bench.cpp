// A full configuration read and a full configuration write through the real step machine, its timers
// and the port layer, against the simulated radio paced at 115200 baud. Each run's time is reported
// as a ratio to the line time of what it carries: 820 blocks of 133 bytes at 10 bits a byte, about
// 9.47 s. The timer ticks (1 ms) and the radio's turn-arounds are what the ratio shows above 1. The
// link runs on the real main form, so a read's and a write's page saves and refreshes are counted too.
#include "WidgetBenchMain.h"
#include "link_harness.h"
#include "tests/radio/SimRadio.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstring>

namespace {

constexpr int kBaud = 115200;
constexpr double kLineSeconds = 820.0 * 133.0 * 10.0 / kBaud;

// What the application holds before the main form is made: the English UI, the radio at COM7.
struct EnglishAppAtCom7 {
    EnglishAppAtCom7() {
        theApp.m_nComPort = 7;
        theApp.m_strLanguageType.assign(1, '1'); // (GCC 12 at -O3 warns wrongly on = "1")
    }
};

struct Bench {
    Bench() {
        std::string error;
        if (!form.created || !radio.Start(&error) || !radio.AttachAsComPort(ports.path(), 7)) {
            std::fprintf(stderr, "simulated radio or main form: %s\n", error.c_str());
            std::exit(1);
        }
        simradio::Config config;
        config.baud = kBaud;
        radio.Configure(config);
    }
    ScopedPortsDir ports;
    ScopedWorkDir work;
    ScopedProgramFolder program;
    simradio::SimRadio radio;
    EnglishAppAtCom7 app;
    MessageLog messages;
    LinkForm form;
};

template <typename Start>
void RunTransfer(benchmark::State& state, const char* name, Start start, const char* success,
                 const simradio::Faults& faults = {}) {
    Bench bench;
    bench.radio.SetFaults(faults);
    for (auto _ : state) {
        bench.messages.texts.clear();
        const auto begin = std::chrono::steady_clock::now();
        start(bench.form);
        if (!bench.form.PumpUntilIdle(std::chrono::seconds(60)) ||
            bench.messages.texts != std::vector<std::string>{success}) {
            state.SkipWithError("the transfer did not complete");
            return;
        }
        const double seconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
        state.SetIterationTime(seconds);
        state.counters["seconds"] = seconds;
        state.counters["ratio"] = seconds / kLineSeconds;
        std::printf("%s: %.2f s for %.2f s of line time, ratio %.3f\n", name, seconds, kLineSeconds,
                    seconds / kLineSeconds);
    }
}

void BM_ConfigurationRead(benchmark::State& state) {
    RunTransfer(
        state, "configuration read", [](LinkForm& form) { form.StartReadADData(); },
        "reading data succeeds!");
}

// One zero byte on the line behind block 5 puts block 6 one byte off: it costs one resend of that
// block and the quiet wait before its NAK.
void BM_ConfigurationReadWithAStrayByte(benchmark::State& state) {
    simradio::Faults faults;
    faults.readStrayByteAfterBlock = 5;
    RunTransfer(
        state, "configuration read, a stray byte", [](LinkForm& form) { form.StartReadADData(); },
        "reading data succeeds!", faults);
}

void BM_ConfigurationWrite(benchmark::State& state) {
    RunTransfer(
        state, "configuration write", [](LinkForm& form) { form.StartWriteADData(); },
        "writing data succeeds!");
}

BENCHMARK(BM_ConfigurationRead)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);
BENCHMARK(BM_ConfigurationReadWithAStrayByte)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);
BENCHMARK(BM_ConfigurationWrite)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);

} // namespace

int main(int argc, char** argv) {
    return RunWidgetBenchmarks(argc, argv);
}
