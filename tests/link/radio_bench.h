// What every end-to-end link test stands on: a simulated radio attached as a COM port through a
// scratch port directory, a scratch working folder for the link's temporary files, and a manual
// clock so time-outs are reached by advancing it, not by waiting. A fixture derives from it; the
// members keep their construction order (ports and folder before the radio that uses them).
#pragma once

#include "link_support.h"
#include "platform/Clock.h"
#include "tests/radio/SimRadio.h"

#include <QElapsedTimer>
#include <QTimer>

#include <functional>

// Lets a manual clock run with real time while the object lives (moved on by each turn of the event
// loop), for tests whose link waits on the clock as part of its work, such as the quiet line it
// waits for before it answers a bad block.
class ClockRunsWithRealTime {
public:
    explicit ClockRunsWithRealTime(plat::ManualClock& clock) : m_clock(clock) {
        m_elapsed.start();
        QObject::connect(&m_beat, &QTimer::timeout, [this] {
            const qint64 now = m_elapsed.elapsed();
            m_clock.Advance(now - m_passed);
            m_passed = now;
        });
        m_beat.start(1);
    }
    ClockRunsWithRealTime(const ClockRunsWithRealTime&) = delete;
    ClockRunsWithRealTime& operator=(const ClockRunsWithRealTime&) = delete;

private:
    plat::ManualClock& m_clock;
    QElapsedTimer m_elapsed;
    qint64 m_passed = 0;
    QTimer m_beat;
};

struct RadioBench {
    // A fresh configuration (or fault set) changed by `change`, handed to the radio.
    void Configure(const std::function<void(simradio::Config&)>& change) {
        simradio::Config config;
        change(config);
        radio.Configure(config);
    }
    void Faults(const std::function<void(simradio::Faults&)>& change) {
        simradio::Faults faults;
        change(faults);
        radio.SetFaults(faults);
    }

    ScopedPortsDir ports;
    ScopedWorkDir work;
    plat::ManualClock clock{2024, 5, 17, 9, 0, 0};
    plat::ScopedClock scopedClock{&clock};
    simradio::SimRadio radio;
};
