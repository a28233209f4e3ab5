// Warnings of the windowing layer about a call that finds nothing: a control id the dialog does not
// have, a control of another kind than asked for, a menu resource that does not exist. The call
// then does nothing, as the framework's would fail; the warning makes the wrong id visible. It goes
// to Qt's log under the category "qv.layer", and the test program fails the running test on it.
#pragma once

#include <QLoggingCategory>

namespace plat {

Q_DECLARE_LOGGING_CATEGORY(layerLog)

// Logs a layer warning (printf-style), or counts it when an ExpectLayerWarnings is alive.
void LayerWarning(const char* format, ...) __attribute__((format(printf, 1, 2)));

// For a test that checks what a wrong id does: while one lives, layer warnings are counted here
// instead of logged.
class ExpectLayerWarnings {
public:
    ExpectLayerWarnings();
    ~ExpectLayerWarnings();
    ExpectLayerWarnings(const ExpectLayerWarnings&) = delete;
    ExpectLayerWarnings& operator=(const ExpectLayerWarnings&) = delete;
    int Count() const { return m_count; }

private:
    friend void LayerWarning(const char*, ...);
    ExpectLayerWarnings* m_previous;
    int m_count = 0;
};

} // namespace plat
