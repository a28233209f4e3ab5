/*
 * Converts between GBK, UTF-16 and UTF-8. GBK goes through two lazily opened iconv descriptors,
 * CP936 to and from UTF-16LE, one character per call. ASCII is copied directly, and any character
 * iconv rejects becomes '?'. The UTF-8 and UTF-16 conversions are written by hand and put U+FFFD
 * in place of malformed input. GBK and UTF-8 chain the two through UTF-16, and A caches the GBK
 * form of each UTF-8 text for reuse.
 */
#include "platform/CodePage.h"

#include <iconv.h>

#include <cerrno>
#include <map>
#include <memory>
#include <mutex>

namespace cp {
namespace {

// One converter per direction, opened lazily. iconv keeps shift state per descriptor; every call resets it.
struct Converter {
    iconv_t cd;
    Converter(const char* to, const char* from) : cd(iconv_open(to, from)) {}
    ~Converter() {
        // iconv_open returns (iconv_t)-1 on failure. Only a real descriptor is closed, and the
        // converters check for the same value and write '?' for every non-ASCII character.
        if (cd != reinterpret_cast<iconv_t>(-1))
            iconv_close(cd);
    }
    Converter(const Converter&) = delete;
    Converter& operator=(const Converter&) = delete;
};

// GBK <-> UTF-16LE. glibc's CP936 maps 0x80 <-> U+20AC like Windows does.
iconv_t GbkToUtf16() {
    // A function-local static, so each descriptor is opened on first use only.
    static Converter c("UTF-16LE", "CP936");
    return c.cd;
}
iconv_t Utf16ToGbk() {
    static Converter c("CP936", "UTF-16LE");
    return c.cd;
}

} // namespace

std::u16string AnsiToUtf16(std::string_view ansi) {
    std::u16string out;
    out.reserve(ansi.size());
    iconv_t cd = GbkToUtf16();
    // Clears any shift state left over from an earlier call on the shared descriptor.
    iconv(cd, nullptr, nullptr, nullptr, nullptr);
    size_t i = 0;
    while (i < ansi.size()) {
        unsigned char c = static_cast<unsigned char>(ansi[i]);
        if (c < 0x80) {
            out.push_back(c);
            ++i;
            continue;
        }
        // A lead byte at the very end is tried alone, as in AnsiCharLength.
        size_t len = (IsLeadByte(c) && i + 1 < ansi.size()) ? 2 : 1;
        char16_t unit[2] = {};
        char* in = const_cast<char*>(ansi.data() + i);
        size_t inLeft = len;
        char* o = reinterpret_cast<char*>(unit);
        size_t outLeft = sizeof unit;
        size_t r = cd == reinterpret_cast<iconv_t>(-1) ? static_cast<size_t>(-1)
                                                       : iconv(cd, &in, &inLeft, &o, &outLeft);
        // Success means all input was taken and exactly one UTF-16 unit written. A result of two
        // units, or of none, counts as a failure.
        if (r == static_cast<size_t>(-1) || inLeft != 0 || outLeft != sizeof unit - 2) {
            iconv(cd, nullptr, nullptr, nullptr, nullptr);
            out.push_back(u'?');
            // A bad lead byte followed by an ASCII byte must not swallow that byte.
            unsigned char next = i + 1 < ansi.size() ? static_cast<unsigned char>(ansi[i + 1]) : 0;
            // Both bytes are skipped only when the second lies in the trail range and is not 0x7F.
            // Example: 0x81 then '1' (0x31) writes '?' and then reads '1' on its own.
            i += (len == 2 && next >= 0x40 && next != 0x7F) ? 2 : 1;
            continue;
        }
        out.push_back(unit[0]);
        i += len;
    }
    return out;
}

std::string Utf16ToAnsi(std::u16string_view text) {
    std::string out;
    out.reserve(text.size() * 2);
    iconv_t cd = Utf16ToGbk();
    iconv(cd, nullptr, nullptr, nullptr, nullptr);
    for (size_t i = 0; i < text.size(); ++i) {
        char16_t u = text[i];
        if (u < 0x80) {
            out.push_back(static_cast<char>(u));
            continue;
        }
        // GBK covers only the BMP: a surrogate pair (or a lone surrogate) is one '?'.
        if (u >= 0xD800 && u <= 0xDFFF) {
            // A high surrogate followed by a low one is taken as a pair, giving one '?' for both
            // units.
            if (u <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 && text[i + 1] <= 0xDFFF)
                ++i;
            out.push_back('?');
            continue;
        }
        // A GBK character takes one or two bytes, so four bytes leave room.
        char buf[4];
        char* in = reinterpret_cast<char*>(&u);
        size_t inLeft = 2;
        char* o = buf;
        size_t outLeft = sizeof buf;
        size_t r = cd == reinterpret_cast<iconv_t>(-1) ? static_cast<size_t>(-1)
                                                       : iconv(cd, &in, &inLeft, &o, &outLeft);
        if (r == static_cast<size_t>(-1) || inLeft != 0) {
            iconv(cd, nullptr, nullptr, nullptr, nullptr);
            out.push_back('?');
            continue;
        }
        out.append(buf, sizeof buf - outLeft);
    }
    return out;
}

std::u16string Utf8ToUtf16(std::string_view s) {
    std::u16string out;
    out.reserve(s.size());
    size_t i = 0;
    // cont tests for a byte of the form 10xxxxxx and is false past the end.
    auto cont = [&](size_t k) { return k < s.size() && (static_cast<unsigned char>(s[k]) & 0xC0) == 0x80; };
    while (i < s.size()) {
        unsigned char c = static_cast<unsigned char>(s[i]);
        char32_t cpt = 0xFFFD;
        size_t len = 1;
        if (c < 0x80) {
            cpt = c;
        } else if (c >= 0xC2 && c <= 0xDF && cont(i + 1)) {
            cpt = ((c & 0x1F) << 6) | (s[i + 1] & 0x3F);
            len = 2;
        } else if (c >= 0xE0 && c <= 0xEF && cont(i + 1) && cont(i + 2)) {
            char32_t v = ((c & 0x0F) << 12) | ((s[i + 1] & 0x3F) << 6) | (s[i + 2] & 0x3F);
            // Overlong forms below U+0800 and encoded surrogates are rejected and fall through to
            // the recovery below.
            if (v >= 0x800 && (v < 0xD800 || v > 0xDFFF)) {
                cpt = v;
                len = 3;
            }
        } else if (c >= 0xF0 && c <= 0xF4 && cont(i + 1) && cont(i + 2) && cont(i + 3)) {
            char32_t v =
                ((c & 0x07) << 18) | ((s[i + 1] & 0x3F) << 12) | ((s[i + 2] & 0x3F) << 6) | (s[i + 3] & 0x3F);
            // Together with leads up to 0xF4, this keeps results within U+10000..U+10FFFF.
            if (v >= 0x10000 && v <= 0x10FFFF) {
                cpt = v;
                len = 4;
            }
        }
        if (cpt == 0xFFFD && len == 1 && c >= 0xC2 && c <= 0xF4) {
            // An incomplete sequence counts once (its maximal valid prefix), as the Unicode standard
            // recommends: a name cut inside a character reads back with a single '?'.
            size_t need = c <= 0xDF ? 1 : c <= 0xEF ? 2 : 3;
            // For these leads the first continuation byte's range is narrowed. So E0 80 80 gives
            // three U+FFFD, while a truncated E2 82 at the end gives one.
            unsigned char lo = 0x80, hi = 0xBF;
            if (c == 0xE0)
                lo = 0xA0;
            if (c == 0xED)
                hi = 0x9F;
            if (c == 0xF0)
                lo = 0x90;
            if (c == 0xF4)
                hi = 0x8F;
            size_t k = 0;
            while (k < need && i + 1 + k < s.size()) {
                unsigned char b = static_cast<unsigned char>(s[i + 1 + k]);
                if (b < (k == 0 ? lo : 0x80) || b > (k == 0 ? hi : 0xBF))
                    break;
                ++k;
            }
            len = 1 + k;
        }
        // Code points above the BMP become a surrogate pair. Example: U+1F600 minus 0x10000 is
        // 0xF600, giving 0xD83D and 0xDE00.
        if (cpt >= 0x10000) {
            cpt -= 0x10000;
            out.push_back(static_cast<char16_t>(0xD800 + (cpt >> 10)));
            out.push_back(static_cast<char16_t>(0xDC00 + (cpt & 0x3FF)));
        } else {
            out.push_back(static_cast<char16_t>(cpt));
        }
        i += len;
    }
    return out;
}

std::string Utf16ToUtf8(std::u16string_view t) {
    std::string out;
    out.reserve(t.size() * 3);
    for (size_t i = 0; i < t.size(); ++i) {
        char32_t c = t[i];
        // A valid pair is joined into one code point; a lone surrogate becomes U+FFFD, written as
        // EF BF BD.
        if (c >= 0xD800 && c <= 0xDBFF && i + 1 < t.size() && t[i + 1] >= 0xDC00 && t[i + 1] <= 0xDFFF) {
            c = 0x10000 + ((c - 0xD800) << 10) + (t[i + 1] - 0xDC00);
            ++i;
        } else if (c >= 0xD800 && c <= 0xDFFF) {
            c = 0xFFFD;
        }
        if (c < 0x80) {
            out.push_back(static_cast<char>(c));
        } else if (c < 0x800) {
            out.push_back(static_cast<char>(0xC0 | (c >> 6)));
            out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        } else if (c < 0x10000) {
            out.push_back(static_cast<char>(0xE0 | (c >> 12)));
            out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        } else {
            out.push_back(static_cast<char>(0xF0 | (c >> 18)));
            out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        }
    }
    return out;
}

std::string AnsiToUtf8(std::string_view ansi) {
    return Utf16ToUtf8(AnsiToUtf16(ansi));
}
std::string Utf8ToAnsi(std::string_view utf8) {
    return Utf16ToAnsi(Utf8ToUtf16(utf8));
}

// Returns a reference into the cache. No code here erases an entry, and unique_ptr keeps each
// string at a fixed address, so the reference stays valid. The mutex guards the map, and each text
// is converted once.
const std::string& A(const char* utf8) {
    static std::mutex m;
    static std::map<std::string, std::unique_ptr<std::string>, std::less<>> cache;
    std::lock_guard<std::mutex> lock(m);
    auto& slot = cache[std::string(utf8)];
    if (!slot)
        slot = std::make_unique<std::string>(Utf8ToAnsi(utf8));
    return *slot;
}

} // namespace cp
