// Private-profile settings files ("key=value" lines under "[section]" headers).
//
// Our own reader and writer, so the file keeps the shape other tools and older versions of the
// program expect: section and key match case-insensitively (ASCII), other lines and comments stay
// exactly as they were, new lines end in CRLF, and values are raw ANSI (GBK) bytes, never re-encoded.
// A read value is trimmed of blanks and tabs, loses one pair of matching surrounding quotes (" or ')
// and is cut to 259 bytes, as if read into a 260-byte buffer; the cut never splits a double-byte
// character. A missing file, section or key gives the default. Only a regular file is read or
// written: anything else at the path (a named pipe, a device, a folder) reads as no file, without
// waiting on it, and a write there fails and leaves it as it is.
#pragma once

#include <string>
#include <string_view>

namespace plat {

std::string GetPrivateProfileString(std::string_view section, std::string_view key, std::string_view def,
                                    const std::string& path);

// Updates the key's line in place, or adds "key=value" after the last line of its section, or adds the
// section at the end of the file; creates the file when it does not exist. The value ends at its first
// CR or LF, so a value can never break the file into extra lines. Returns false, and reports nothing,
// when the file cannot be written (read-only folder, missing folder); the old file is then untouched.
bool WritePrivateProfileString(std::string_view section, std::string_view key, std::string_view value,
                               const std::string& path);

bool PathFileExists(const std::string& path);

} // namespace plat
