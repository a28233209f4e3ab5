/*
 * Sends layer warnings to Qt's log under "qv.layer", or counts them on the innermost live
 * ExpectLayerWarnings; instances stack through g_expected and m_previous, so they must end in
 * reverse order.
 */
#include "platform/LayerLog.h"

#include <QString>
#include <cstdarg>

namespace plat {

Q_LOGGING_CATEGORY(layerLog, "qv.layer")

namespace {
ExpectLayerWarnings* g_expected = nullptr;
}

ExpectLayerWarnings::ExpectLayerWarnings() : m_previous(g_expected) {
    g_expected = this;
}

ExpectLayerWarnings::~ExpectLayerWarnings() {
    g_expected = m_previous;
}

void LayerWarning(const char* format, ...) {
    if (g_expected) {
        // A counted warning is never formatted or logged.
        ++g_expected->m_count;
        return;
    }
    va_list args;
    va_start(args, format);
    const QString text = QString::vasprintf(format, args);
    va_end(args);
    qCWarning(layerLog, "%s", qUtf8Printable(text));
}

} // namespace plat
