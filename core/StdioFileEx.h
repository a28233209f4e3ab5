// A line-oriented text file that can hold UTF-16LE text while the program works with ANSI strings.
//
// Opened with `modeUnicode`, every narrow line written is converted from the ANSI code page (GBK) and
// stored as UTF-16LE, and the byte-order mark FF FE is written first when the file is empty. Opened
// for text reading without it, the file is read as UTF-16LE when it already starts with that mark.
// Otherwise the bytes go through unchanged.
//
// Failures are values: an open, a write, a flush or a seek that fails answers false. Nothing throws.
#pragma once

#include <cstdio>
#include <string>

class CStdioFileEx {
public:
    // The file flags of the framework, and the one of our own.
    enum OpenFlags : unsigned {
        modeRead = 0x0000,
        modeWrite = 0x0001,
        modeReadWrite = 0x0002,
        shareDenyWrite = 0x0020, // no counterpart here: other processes may still write
        modeCreate = 0x1000,
        modeNoTruncate = 0x2000,
        typeText = 0x4000,
        typeBinary = 0x8000,
        modeUnicode = 0x100000,
    };

    CStdioFileEx() = default;
    virtual ~CStdioFileEx();
    CStdioFileEx(const CStdioFileEx&) = delete;
    CStdioFileEx& operator=(const CStdioFileEx&) = delete;

    // `path` is a native path. `error`, when given, receives errno of a failed open (else 0).
    virtual bool Open(const std::string& path, unsigned flags, int* error = nullptr);
    // Whether the file at `path` starts with FF FE; false for a file that cannot be read or is shorter.
    static bool IsFileUnicode(const std::string& path);

    // Narrow text is ANSI. False for a null text and when the stream refuses the bytes.
    virtual bool WriteString(const char* text);
    bool WriteString(const char16_t* text);
    bool WriteString(const std::string& text) { return WriteString(text.c_str()); }
    bool WriteString(const std::u16string& text) { return WriteString(text.c_str()); }

    // Reads one line without its "\r\n" (or "\n") in chunks of up to 128 characters. True when a line
    // was read, an empty one too; false only at the end of the file, so a blank line does not end a
    // reading loop early.
    virtual bool ReadString(std::string& line);
    bool ReadString(std::u16string& line);

    bool SeekToEnd();
    bool SeekToBegin();
    long long GetPosition() const;
    bool Flush();
    // True when the file was open and closed cleanly (the last buffered bytes reached it).
    bool Close();

    bool IsOpen() const { return m_fp != nullptr; }
    bool IsUnicode() const { return m_bUnicode; }
    const std::string& GetFilePath() const { return m_path; }

private:
    // Up to `max` characters of one line, the line feed included when reached; false at the end.
    bool ReadChunk(std::u16string& out, size_t max);
    bool ReadChunk(std::string& out, size_t max);
    // One line in chunks until a chunk ends it; a wide line first skips the byte-order mark at the start.
    template <class S> bool ReadLine(S& line);
    bool ReadWideLine(std::u16string& line);

    std::FILE* m_fp = nullptr;
    std::string m_path;
    bool m_bUnicode = false;
};
