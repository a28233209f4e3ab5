// QString <-> ANSI (GBK) at the control boundary.
//
// Every text that crosses into or out of a Qt widget passes here. A character the user typed that
// has no GBK form comes back as '?'; invalid GBK bytes show as U+FFFD. GBK covers only the Basic
// Multilingual Plane, so one GBK character (one or two bytes) is exactly one QChar: character
// positions in an ANSI string equal QString positions.
#pragma once

#include "platform/CodePage.h"

#include <QString>
#include <string>
#include <string_view>

namespace plat {

// Plain ASCII (most texts: numbers, frequencies, English) is the same in every form and is copied
// as it is; anything else goes through the code-page conversion.
inline QString AnsiToQString(std::string_view ansi) {
    bool ascii = true;
    for (char c : ansi)
        ascii = ascii && static_cast<unsigned char>(c) < 0x80;
    if (ascii)
        return QString::fromLatin1(ansi.data(), static_cast<qsizetype>(ansi.size()));
    const std::u16string u = cp::AnsiToUtf16(ansi);
    return QString(reinterpret_cast<const QChar*>(u.data()), static_cast<qsizetype>(u.size()));
}

inline std::string QStringToAnsi(const QString& text) {
    bool ascii = true;
    for (QChar c : text)
        ascii = ascii && c.unicode() < 0x80;
    if (ascii) {
        std::string out(static_cast<std::size_t>(text.size()), '\0');
        for (qsizetype i = 0; i < text.size(); ++i)
            out[static_cast<std::size_t>(i)] = static_cast<char>(text[i].unicode());
        return out;
    }
    return cp::Utf16ToAnsi(std::u16string_view(reinterpret_cast<const char16_t*>(text.utf16()),
                                               static_cast<std::size_t>(text.size())));
}

// For UTF-8 source literals and native paths (which never pass through GBK).
inline QString Utf8ToQString(const char* utf8) {
    return utf8 ? QString::fromUtf8(utf8) : QString();
}

// True when every character of the text has a GBK form that reads back as the same character: the
// text crosses the control boundary unchanged, where any other character would come back as '?'.
inline bool AnsiHolds(const QString& text) {
    bool ascii = true;
    for (QChar c : text)
        ascii = ascii && c.unicode() < 0x80;
    return ascii || AnsiToQString(QStringToAnsi(text)) == text;
}

// Number of GBK bytes the text takes: the unit of the edit limits. Exact (a character without a GBK
// form counts as its '?').
inline int AnsiByteCount(const QString& text) {
    return static_cast<int>(QStringToAnsi(text).size());
}

} // namespace plat
