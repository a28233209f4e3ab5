// A narrow string of ANSI (GBK) bytes with the operations the pages' text handling is written in.
//
// Positions and lengths count bytes, as they do for a narrow string on the program's first platform.
// Searching, replacing, removing and case changes step over double-byte characters, so an ASCII
// character is never found in, or changed inside, the trail byte of a Chinese character (trail bytes
// run from 0x40 to 0xFE). Out-of-range positions and counts are clamped, never trusted.
#pragma once

#include <string>
#include <string_view>

namespace plat {

class CString {
public:
    CString() = default;
    CString(const char* s) : m_s(s ? s : "") {}
    CString(std::string s) : m_s(std::move(s)) {}
    CString(std::string_view s) : m_s(s) {}
    CString(char ch, int repeat = 1) : m_s(repeat > 0 ? static_cast<size_t>(repeat) : 0, ch) {}

    int GetLength() const { return static_cast<int>(m_s.size()); }
    bool IsEmpty() const { return m_s.empty(); }
    void Empty() { m_s.clear(); }

    // '\0' for a position outside the string.
    char GetAt(int index) const;
    void SetAt(int index, char ch);
    char operator[](int index) const { return GetAt(index); }

    CString Left(int count) const;
    CString Mid(int first) const;
    CString Mid(int first, int count) const;
    CString Right(int count) const;

    // Byte position of the first match at or after `start` that begins a character, or -1.
    int Find(char ch, int start = 0) const;
    int Find(std::string_view sub, int start = 0) const;
    int ReverseFind(char ch) const;

    // Number of replacements / removals made.
    int Replace(char oldCh, char newCh);
    int Replace(std::string_view oldText, std::string_view newText);
    int Remove(char ch);
    // New length.
    int Insert(int index, char ch);
    int Insert(int index, std::string_view text);
    int Delete(int index, int count = 1);

    // ASCII white space (blank, tab, CR, LF, VT, FF) only; the ideographic space is kept.
    CString& Trim();
    CString& TrimLeft();
    CString& TrimRight();
    CString& Trim(char ch);
    CString& TrimLeft(char ch);
    CString& TrimRight(char ch);

    // ASCII letters only; double-byte characters are left alone.
    CString& MakeUpper();
    CString& MakeLower();

    void Format(const char* format, ...) __attribute__((format(printf, 2, 3)));
    void AppendFormat(const char* format, ...) __attribute__((format(printf, 2, 3)));

    // <0, 0 or >0 by bytes; the no-case form folds ASCII letters only.
    int Compare(std::string_view other) const { return m_s.compare(other); }
    int CompareNoCase(std::string_view other) const;

    CString& operator+=(const CString& s) {
        m_s += s.m_s;
        return *this;
    }
    CString& operator+=(const char* s) {
        if (s)
            m_s += s;
        return *this;
    }
    CString& operator+=(std::string_view s) {
        m_s += s;
        return *this;
    }
    CString& operator+=(char ch) {
        m_s += ch;
        return *this;
    }

    friend CString operator+(CString a, const CString& b) { return a += b; }
    friend bool operator==(const CString& a, const CString& b) { return a.m_s == b.m_s; }
    friend bool operator<(const CString& a, const CString& b) { return a.m_s < b.m_s; }

    const char* c_str() const { return m_s.c_str(); }
    const char* GetString() const { return m_s.c_str(); }
    const std::string& str() const { return m_s; }
    std::string& str() { return m_s; }
    operator std::string_view() const noexcept { return m_s; }

private:
    std::string m_s;
};

// C-runtime style number reading, with the gaps closed: leading white space and a sign are accepted,
// reading stops at the first character that does not fit, a text without a number gives 0, and a
// number too large for the result saturates at the result's limits instead of wrapping.
int AtoI(std::string_view text);
long AtoL(std::string_view text);
// Decimal numbers only ("12", "-1.5", ".5", "3e2"); "nan", "inf" and hexadecimal floats give 0, and
// an overflow gives the largest finite value of its sign.
double AtoF(std::string_view text);
// As strtoul: base 0, 8, 10 or 16 (an optional "0x" for 16), a leading '-' negates in unsigned
// arithmetic (so "-1" is the largest value), too large saturates. `consumed` gets the bytes used.
unsigned long StrToUL(std::string_view text, int base, size_t* consumed = nullptr);

} // namespace plat
