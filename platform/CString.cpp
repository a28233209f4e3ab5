/*
 * A narrow string over the std::string m_s that treats its bytes as GBK. Search, replace, remove,
 * trim and case changes step from character start to character start with CharLen, so a match or
 * change never begins on a trail byte. Index and count arguments are clamped into range instead of
 * failing, and offsets and lengths stay in bytes. Format and AppendFormat share VFormat, and the
 * C-runtime number readers sit beside the class.
 */
#include "platform/CString.h"

#include "platform/CodePage.h"

#include <algorithm>
#include <cerrno>
#include <cfloat>
#include <climits>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <locale.h>

namespace plat {
namespace {

// Length of the character that starts at `i`: 2 for a GBK lead byte with a byte after it, else 1.
size_t CharLen(std::string_view s, size_t i) {
    return (cp::IsLeadByte(static_cast<unsigned char>(s[i])) && i + 1 < s.size()) ? 2 : 1;
}

bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

char Upper(char c) {
    return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
}
char Lower(char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

// Negative values become 0 and large ones the limit, so Left(-1) is empty and Mid(99) on a
// five-byte text is empty instead of throwing from substr.
size_t Clamp(int v, size_t hi) {
    if (v < 0)
        return 0;
    return static_cast<size_t>(v) > hi ? hi : static_cast<size_t>(v);
}

std::string VFormat(const char* format, va_list args) {
    if (!format)
        return {};
    va_list copy;
    va_copy(copy, args);
    char small[256];
    // The first pass formats a copy of args into a stack buffer, because a va_list cannot be read
    // twice. n is the full length needed, not counting the terminator.
    int n = std::vsnprintf(small, sizeof small, format, copy);
    va_end(copy);
    if (n < 0)
        return {};
    if (static_cast<size_t>(n) < sizeof small)
        return std::string(small, static_cast<size_t>(n));
    // Example: a 300-byte result does not fit in 256 bytes, so it is formatted again into 301
    // bytes and the terminator is cut off.
    std::string out(static_cast<size_t>(n) + 1, '\0');
    std::vsnprintf(out.data(), out.size(), format, args);
    out.resize(static_cast<size_t>(n));
    return out;
}

} // namespace

char CString::GetAt(int index) const {
    // An out-of-range index reads as '\0'; SetAt ignores one.
    if (index < 0 || static_cast<size_t>(index) >= m_s.size())
        return '\0';
    return m_s[static_cast<size_t>(index)];
}

void CString::SetAt(int index, char ch) {
    if (index >= 0 && static_cast<size_t>(index) < m_s.size())
        m_s[static_cast<size_t>(index)] = ch;
}

CString CString::Left(int count) const {
    return CString(m_s.substr(0, Clamp(count, m_s.size())));
}

CString CString::Mid(int first) const {
    return CString(m_s.substr(Clamp(first, m_s.size())));
}

CString CString::Mid(int first, int count) const {
    size_t f = Clamp(first, m_s.size());
    // The count is clamped to what remains after f, so Mid(3, 10) on a five-byte text gives its
    // last two bytes.
    return CString(m_s.substr(f, Clamp(count, m_s.size() - f)));
}

CString CString::Right(int count) const {
    size_t n = Clamp(count, m_s.size());
    return CString(m_s.substr(m_s.size() - n));
}

int CString::Find(char ch, int start) const {
    return Find(std::string_view(&ch, 1), start);
}

int CString::Find(std::string_view sub, int start) const {
    // start may equal the length, leaving nothing to search, and an empty sub finds nothing. The
    // scan walks character starts from 0 instead of jumping to start, so a start inside a pair
    // begins at the next character.
    if (start < 0 || static_cast<size_t>(start) > m_s.size() || sub.empty())
        return -1;
    for (size_t i = 0; i < m_s.size(); i += CharLen(m_s, i))
        if (i >= static_cast<size_t>(start) && m_s.compare(i, sub.size(), sub) == 0)
            return static_cast<int>(i);
    return -1;
}

int CString::ReverseFind(char ch) const {
    int found = -1;
    // Keeps the last match that sits at a character start; a trail byte equal to ch never counts.
    for (size_t i = 0; i < m_s.size(); i += CharLen(m_s, i))
        if (m_s[i] == ch)
            found = static_cast<int>(i);
    return found;
}

int CString::Replace(char oldCh, char newCh) {
    int count = 0;
    for (size_t i = 0; i < m_s.size(); i += CharLen(m_s, i))
        if (m_s[i] == oldCh) {
            m_s[i] = newCh;
            ++count;
        }
    return count;
}

int CString::Replace(std::string_view oldText, std::string_view newText) {
    if (oldText.empty())
        return 0;
    std::string out;
    int count = 0;
    size_t i = 0;
    while (i < m_s.size()) {
        // Matches are taken only at character starts, and unmatched characters are copied whole.
        // Example: "ab" to "x" in "abab" gives "xx" and 2. With no match, m_s is left untouched.
        if (m_s.compare(i, oldText.size(), oldText) == 0) {
            out += newText;
            i += oldText.size();
            ++count;
        } else {
            size_t len = CharLen(m_s, i);
            out.append(m_s, i, len);
            i += len;
        }
    }
    if (count)
        m_s = std::move(out);
    return count;
}

int CString::Remove(char ch) {
    std::string out;
    int count = 0;
    for (size_t i = 0; i < m_s.size();) {
        size_t len = CharLen(m_s, i);
        // Only single-byte characters are removed, so a trail byte equal to ch stays.
        if (len == 1 && m_s[i] == ch)
            ++count;
        else
            out.append(m_s, i, len);
        i += len;
    }
    m_s = std::move(out);
    return count;
}

int CString::Insert(int index, char ch) {
    return Insert(index, std::string_view(&ch, 1));
}

int CString::Insert(int index, std::string_view text) {
    // The index is a byte offset clamped to 0..length, and the result is the new length in bytes.
    m_s.insert(Clamp(index, m_s.size()), text);
    return GetLength();
}

int CString::Delete(int index, int count) {
    size_t at = Clamp(index, m_s.size());
    // The count is clamped to the bytes after at, so Delete(2, 99) on a five-byte text leaves two
    // bytes.
    m_s.erase(at, Clamp(count, m_s.size() - at));
    return GetLength();
}

CString& CString::Trim() {
    return TrimRight().TrimLeft();
}

CString& CString::TrimLeft() {
    size_t i = 0;
    while (i < m_s.size() && IsSpace(m_s[i]))
        ++i;
    m_s.erase(0, i);
    return *this;
}

CString& CString::TrimRight() {
    // A trail byte is never white space, so cutting from the end byte by byte is safe in GBK.
    while (!m_s.empty() && IsSpace(m_s.back()))
        m_s.pop_back();
    return *this;
}

CString& CString::Trim(char ch) {
    return TrimRight(ch).TrimLeft(ch);
}

CString& CString::TrimLeft(char ch) {
    size_t i = 0;
    // Stops at the first byte that differs or begins a pair, so a lead byte equal to ch is never
    // stripped.
    while (i < m_s.size() && m_s[i] == ch && CharLen(m_s, i) == 1)
        ++i;
    m_s.erase(0, i);
    return *this;
}

CString& CString::TrimRight(char ch) {
    // Only whole characters: find where the trailing run of `ch` begins on a character boundary.
    size_t keep = 0;
    // keep ends up at the end of the last character that is not a single-byte ch. Example: "ab  "
    // with ' ' gives keep 2.
    for (size_t i = 0; i < m_s.size(); i += CharLen(m_s, i))
        if (!(m_s[i] == ch && CharLen(m_s, i) == 1))
            keep = i + CharLen(m_s, i);
    m_s.erase(keep);
    return *this;
}

CString& CString::MakeUpper() {
    // Only single-byte ASCII letters change; a trail byte in a..z is left as it is.
    for (size_t i = 0; i < m_s.size(); i += CharLen(m_s, i))
        if (CharLen(m_s, i) == 1)
            m_s[i] = Upper(m_s[i]);
    return *this;
}

CString& CString::MakeLower() {
    for (size_t i = 0; i < m_s.size(); i += CharLen(m_s, i))
        if (CharLen(m_s, i) == 1)
            m_s[i] = Lower(m_s[i]);
    return *this;
}

void CString::Format(const char* format, ...) {
    va_list args;
    va_start(args, format);
    // A null format, or a vsnprintf failure, leaves the string empty.
    m_s = VFormat(format, args);
    va_end(args);
}

void CString::AppendFormat(const char* format, ...) {
    va_list args;
    va_start(args, format);
    m_s += VFormat(format, args);
    va_end(args);
}

int CString::CompareNoCase(std::string_view other) const {
    // Folds ASCII letters only and compares bytes as unsigned, so bytes above 0x7F sort after
    // ASCII. A shorter prefix sorts first: "ab" against "AbC" gives -1.
    size_t n = std::min(m_s.size(), other.size());
    for (size_t i = 0; i < n; ++i) {
        unsigned char a = static_cast<unsigned char>(Lower(m_s[i]));
        unsigned char b = static_cast<unsigned char>(Lower(other[i]));
        if (a != b)
            return a < b ? -1 : 1;
    }
    return m_s.size() == other.size() ? 0 : (m_s.size() < other.size() ? -1 : 1);
}

long AtoL(std::string_view text) {
    size_t i = 0;
    while (i < text.size() && IsSpace(text[i]))
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
        negative = text[i++] == '-';
    // Accumulate towards the sign's limit so LONG_MIN itself reads back exactly.
    long value = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
        int digit = text[i] - '0';
        if (negative) {
            // This tests for overflow before multiplying. value*10 - digit stays at or above
            // LONG_MIN exactly when value is at or above (LONG_MIN + digit)/10, since that
            // division rounds toward zero.
            if (value < (LONG_MIN + digit) / 10)
                return LONG_MIN;
            value = value * 10 - digit;
        } else {
            if (value > (LONG_MAX - digit) / 10)
                return LONG_MAX;
            value = value * 10 + digit;
        }
    }
    return value;
}

int AtoI(std::string_view text) {
    // Read as long first and then clamped, so "3000000000" gives INT_MAX whether long is 32 or 64
    // bits wide.
    long v = AtoL(text);
    if (v > INT_MAX)
        return INT_MAX;
    if (v < INT_MIN)
        return INT_MIN;
    return static_cast<int>(v);
}

double AtoF(std::string_view text) {
    size_t i = 0;
    while (i < text.size() && IsSpace(text[i]))
        ++i;
    const size_t start = i;
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
        ++i;
    auto digits = [&] {
        size_t from = i;
        while (i < text.size() && text[i] >= '0' && text[i] <= '9')
            ++i;
        return i - from;
    };
    // Digits before and after the point are counted apart. At least one of the two is needed, so
    // "." alone and "+" alone read as 0.
    size_t whole = digits();
    size_t fraction = 0;
    if (i < text.size() && text[i] == '.') {
        ++i;
        fraction = digits();
    }
    if (whole == 0 && fraction == 0)
        return 0.0; // no number at all: also "nan", "inf" and ".e1"
    // The exponent counts only when it has digits, as in "1e5"; "1e" reads as 1.
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        size_t mark = i++;
        if (i < text.size() && (text[i] == '+' || text[i] == '-'))
            ++i;
        if (digits() == 0)
            i = mark;
    }
    // Hexadecimal floats never get here ("0x1p3" stops at 'x' and reads 0). The number is converted in
    // the C locale whatever the process locale is, so a decimal comma cannot change the result.
    static locale_t c = ::newlocale(LC_ALL_MASK, "C", nullptr);
    // Only the checked span, from sign to last exponent digit, is copied out. The C function
    // therefore sees a terminated string holding nothing beyond it.
    std::string number(text.substr(start, i - start));
    errno = 0;
    double v = c ? ::strtod_l(number.c_str(), nullptr, c) : std::strtod(number.c_str(), nullptr);
    // An overflowing number such as "1e400" converts to infinity, which becomes DBL_MAX here;
    // "-1e400" gives -DBL_MAX.
    if (v > DBL_MAX)
        return DBL_MAX;
    if (v < -DBL_MAX)
        return -DBL_MAX;
    return v;
}

unsigned long StrToUL(std::string_view text, int base, size_t* consumed) {
    // Copied so strtoul sees a terminated string; consumed is measured in the copy, so it is also
    // the byte count into text. With no digits, end stays at the start and consumed is 0.
    std::string copy(text);
    char* end = nullptr;
    errno = 0;
    unsigned long v = std::strtoul(copy.c_str(), &end, base);
    if (consumed)
        *consumed = static_cast<size_t>(end - copy.c_str());
    return v; // strtoul already saturates at ULONG_MAX
}

} // namespace plat
