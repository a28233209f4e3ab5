// Start-up: the time from starting the process to its main window shown and painted, and its resident
// memory then, for qv510cps (started as a dealer starts it: default image loaded, the system page
// shown) and for a plain Qt Widgets window (bare_window: menu bar, tree, status bar, a Chinese and an
// English label), started in turns on the same display. Each program reports the moment through the
// start-up hook (app/StartupReport.h) and leaves. Without a display the benchmark starts its own Xvfb.
//
// Each iteration starts both programs once; the counters are the iteration means, and the summary at
// the end gives the medians and their ratios (qv510cps / bare window).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

struct Start {
    double ms = 0;
    long rssKiB = 0;
};

std::string g_binDir = QV_BIN_DIR;
std::vector<Start> g_program, g_bare;

// Reads from `fd` until a whole line has come or `deadlineMs` has passed; empty on failure.
std::string ReadLine(int fd, Clock::time_point deadline) {
    std::string line;
    char c;
    while (Clock::now() < deadline) {
        pollfd p{fd, POLLIN, 0};
        const int left = static_cast<int>(
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count());
        if (::poll(&p, 1, std::max(left, 1)) <= 0)
            continue;
        const ssize_t n = ::read(fd, &c, 1);
        if (n <= 0)
            return {};
        if (c == '\n')
            return line;
        line += c;
    }
    return {};
}

// Starts `program` with the start-up hook on and waits for its report. False when it did not report.
bool TimeStart(const std::string& program, Start* out, std::string* error) {
    int pipeFds[2];
    if (::pipe2(pipeFds, O_CLOEXEC) != 0) {
        *error = "pipe failed";
        return false;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeFds[1], STDOUT_FILENO);
    char* argv[] = {const_cast<char*>(program.c_str()), nullptr};

    const auto begin = Clock::now();
    pid_t pid = 0;
    const int spawned = ::posix_spawn(&pid, program.c_str(), &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(pipeFds[1]);
    if (spawned != 0) {
        ::close(pipeFds[0]);
        *error = program + ": " + std::strerror(spawned);
        return false;
    }
    const std::string line = ReadLine(pipeFds[0], begin + std::chrono::seconds(60));
    const auto end = Clock::now();
    ::close(pipeFds[0]);
    if (line.empty())
        ::kill(pid, SIGKILL);
    int status = 0;
    ::waitpid(pid, &status, 0);

    long rss = 0;
    if (std::sscanf(line.c_str(), "painted rss_kb=%ld", &rss) != 1) {
        *error = program + " did not report its window painted";
        return false;
    }
    out->ms = std::chrono::duration<double, std::milli>(end - begin).count();
    out->rssKiB = rss;
    return true;
}

void BM_StartUp(benchmark::State& state) {
    const std::string program = g_binDir + "/qv510cps";
    const std::string bare = g_binDir + "/bare_window";
    std::string error;
    // One start each first, so both find the libraries and fonts in the page cache.
    Start warm;
    if (!TimeStart(bare, &warm, &error) || !TimeStart(program, &warm, &error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    Start sumProgram, sumBare;
    for (auto _ : state) {
        Start p, b;
        // Alternate which one goes first, so a drift in the machine's load falls on both.
        const bool bareFirst = g_bare.size() % 2 == 0;
        if ((bareFirst && !TimeStart(bare, &b, &error)) || !TimeStart(program, &p, &error) ||
            (!bareFirst && !TimeStart(bare, &b, &error))) {
            state.SkipWithError(error.c_str());
            return;
        }
        g_program.push_back(p);
        g_bare.push_back(b);
        state.SetIterationTime(p.ms / 1000.0);
        sumProgram.ms += p.ms;
        sumProgram.rssKiB += p.rssKiB;
        sumBare.ms += b.ms;
        sumBare.rssKiB += b.rssKiB;
    }
    using benchmark::Counter;
    state.counters["qv_ms"] = Counter(sumProgram.ms, Counter::kAvgIterations);
    state.counters["bare_ms"] = Counter(sumBare.ms, Counter::kAvgIterations);
    state.counters["qv_MiB"] = Counter(sumProgram.rssKiB / 1024.0, Counter::kAvgIterations);
    state.counters["bare_MiB"] = Counter(sumBare.rssKiB / 1024.0, Counter::kAvgIterations);
}
BENCHMARK(BM_StartUp)->Iterations(15)->UseManualTime()->Unit(benchmark::kMillisecond);

template <class F> double Median(const std::vector<Start>& runs, F field) {
    std::vector<double> v;
    for (const Start& s : runs)
        v.push_back(field(s));
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

// An Xvfb of our own when there is no display; its pid, or 0.
pid_t StartXvfbIfNeeded() {
    if (std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY"))
        return 0;
    int fds[2];
    if (::pipe(fds) != 0)
        return 0;
    const std::string fd = std::to_string(fds[1]);
    char* argv[] = {
        const_cast<char*>("Xvfb"),      const_cast<char*>("-displayfd"), const_cast<char*>(fd.c_str()),
        const_cast<char*>("-screen"),   const_cast<char*>("0"),          const_cast<char*>("1920x1200x24"),
        const_cast<char*>("-nolisten"), const_cast<char*>("tcp"),        nullptr};
    pid_t pid = 0;
    if (::posix_spawnp(&pid, "Xvfb", nullptr, nullptr, argv, environ) != 0) {
        std::fprintf(stderr, "no display and no Xvfb (install the xvfb package)\n");
        std::exit(1);
    }
    ::close(fds[1]);
    const std::string display = ReadLine(fds[0], Clock::now() + std::chrono::seconds(20));
    ::close(fds[0]);
    if (display.empty()) {
        std::fprintf(stderr, "Xvfb did not start\n");
        ::kill(pid, SIGTERM);
        ::waitpid(pid, nullptr, 0);
        std::exit(1);
    }
    ::setenv("DISPLAY", (":" + display).c_str(), 1);
    std::printf("running on Xvfb at display :%s\n", display.c_str());
    return pid;
}

} // namespace

int main(int argc, char** argv) {
    // Both programs on the real windowing system, never Qt's offscreen stand-in.
    ::unsetenv("QT_QPA_PLATFORM");
    ::setenv("QV510_STARTUP_REPORT", "1", 1);
    // Qt wants a private runtime folder; a session without one gets a scratch folder.
    std::string runtime = "/tmp/qv-startup-XXXXXX";
    if (!std::getenv("XDG_RUNTIME_DIR") && ::mkdtemp(runtime.data()))
        ::setenv("XDG_RUNTIME_DIR", runtime.c_str(), 1);
    else
        runtime.clear();
    const pid_t xvfb = StartXvfbIfNeeded();

    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();

    if (!g_program.empty()) {
        const double pms = Median(g_program, [](const Start& s) { return s.ms; });
        const double bms = Median(g_bare, [](const Start& s) { return s.ms; });
        const double pmem = Median(g_program, [](const Start& s) { return s.rssKiB / 1024.0; });
        const double bmem = Median(g_bare, [](const Start& s) { return s.rssKiB / 1024.0; });
        std::printf("start-up to the window painted (median of %zu): qv510cps %.0f ms, bare Qt window "
                    "%.0f ms, ratio %.2f (target 1.3)\n",
                    g_program.size(), pms, bms, pms / bms);
        std::printf("resident memory then: qv510cps %.1f MiB, bare Qt window %.1f MiB, ratio %.2f "
                    "(target 1.5)\n",
                    pmem, bmem, pmem / bmem);
    }
    if (xvfb > 0) {
        ::kill(xvfb, SIGTERM);
        ::waitpid(xvfb, nullptr, 0);
    }
    if (!runtime.empty())
        ::rmdir(runtime.c_str());
    return 0;
}
