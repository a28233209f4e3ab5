// Start-up measurement hook. When the environment variable QV510_STARTUP_REPORT is set (to anything
// but empty), the program prints one line on its standard output once its first window has been shown
// and painted,
//
//     painted rss_kb=<resident memory in KiB>
//
// and leaves its event loop at once, as if the user had quit. bench/startup_bench times the line from
// the moment it starts the process; its plain Qt window for comparison uses the same hook. Without
// the variable nothing is installed.
#pragma once

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <fstream>

#include <sys/resource.h>
#include <unistd.h>

namespace startup_report {

// Resident memory of this process now, in KiB (on systems without /proc, the peak so far).
inline long ResidentKiB() {
    std::ifstream statm("/proc/self/statm");
    long size = 0, resident = 0;
    if (statm >> size >> resident)
        return resident * (::sysconf(_SC_PAGESIZE) / 1024);
    rusage usage{};
    return ::getrusage(RUSAGE_SELF, &usage) == 0 ? usage.ru_maxrss : 0;
}

class PaintWatcher : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (!m_seen && event->type() == QEvent::Paint && watched->isWidgetType() &&
            static_cast<QWidget*>(watched)->window()->isVisible()) {
            m_seen = true;
            // The window paints all its widgets in one pass; the next turn of the loop comes after it
            // and after the picture has gone to the screen.
            QTimer::singleShot(0, qApp, [] {
                std::printf("painted rss_kb=%ld\n", ResidentKiB());
                std::fflush(stdout);
                QCoreApplication::exit(0);
            });
        }
        return false;
    }

private:
    bool m_seen = false;
};

// Call once the application object exists, before the first window is shown.
inline void InstallIfAsked() {
    if (qEnvironmentVariableIsEmpty("QV510_STARTUP_REPORT") || !QCoreApplication::instance())
        return;
    QCoreApplication::instance()->installEventFilter(new PaintWatcher(QCoreApplication::instance()));
}

} // namespace startup_report
