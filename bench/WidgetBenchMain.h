// The main of a benchmark that needs widgets: Qt's offscreen platform unless another is asked for,
// numbers read and written in "C" as the program does, then the benchmarks the command line picks.
#pragma once

#include <QApplication>
#include <benchmark/benchmark.h>

#include <clocale>
#include <functional>

// Runs the benchmarks with a QApplication alive; `afterRun`, when given, runs after them while the
// application still exists (to take down what they built, or print a summary).
inline int RunWidgetBenchmarks(int argc, char** argv, const std::function<void()>& afterRun = {}) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    std::setlocale(LC_NUMERIC, "C");
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    if (afterRun)
        afterRun();
    benchmark::Shutdown();
    return 0;
}
