/*
 * Parses the build-time QV_PRODUCT_VERSION string into four 16-bit parts, formats them as the
 * version text and the frame title, and lets tests override the result. GetProductVersion reads
 * one process-wide State. When `present` is false it reports no version; otherwise it returns the
 * forced number if one is set, or else parses the compiled string again on each call.
 * GetVersionText builds on GetProductVersion and FrameTitle on GetVersionText, so a test switch
 * changes both.
 */
#include "platform/Version.h"

#include <cstdio>

#ifndef QV_PRODUCT_VERSION
#error "QV_PRODUCT_VERSION must come from the build (the project version)"
#endif

namespace plat {
namespace {

// "a.b.c.d" from the build; missing parts are 0, each part is cut to 16 bits like the resource's words.
ProductVersion CompiledVersion() {
    // Zero-initialised, so parts the loop never reaches stay 0.
    ProductVersion v{};
    const char* p = QV_PRODUCT_VERSION;
    for (auto& part : v) {
        unsigned long n = 0;
        // Parsing stops at any character that is neither a digit nor a dot and is never skipped.
        // For example, "1.2x.3" gives 1, 2, 0, 0, and "1.70000" gives 1, 65535, 0, 0 because the
        // value is clamped at each digit.
        while (*p >= '0' && *p <= '9') {
            n = n * 10 + static_cast<unsigned long>(*p - '0');
            if (n > 0xFFFF)
                n = 0xFFFF;
            ++p;
        }
        part = static_cast<std::uint16_t>(n);
        if (*p == '.')
            ++p;
    }
    return v;
}

struct State {
    // The defaults stand for a present resource with no override.
    bool present = true;
    std::optional<ProductVersion> forced;
};

State& TheState() {
    static State s;
    return s;
}

} // namespace

std::optional<ProductVersion> GetProductVersion() {
    const State& s = TheState();
    if (!s.present)
        return std::nullopt;
    return s.forced ? *s.forced : CompiledVersion();
}

std::string GetVersionText() {
    auto v = GetProductVersion();
    if (!v)
        return "Version : ";
    char buf[64];
    // 64 bytes hold the longest possible text, "Version : 65535.65535.65535.65535", which is 33
    // characters.
    std::snprintf(buf, sizeof buf, "Version : %d.%d.%d.%d", (*v)[0], (*v)[1], (*v)[2], (*v)[3]);
    return buf;
}

std::string FrameTitle(const std::string& titleName) {
    return "QV-510 - " + titleName + " (" + GetVersionText() + ")";
}

void SetVersionResourceForTest(bool present, std::optional<ProductVersion> version) {
    // Replaces the whole state, so (true, nullopt) restores the defaults.
    TheState() = State{present, version};
}

} // namespace plat
