// A small stand-in for the per-user registry.
//
// Nothing is stored on disk: the store lives for the run. The program writes one value into it (the
// compatibility layer of its own executable, which on this platform never applies) and reads one (the
// mouse-wheel step). Key and value names match ignoring ASCII case, as the registry's do. Strings are
// held as UTF-16; the narrow calls convert from and to the ANSI code page.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace plat {

enum class RegHive { CurrentUser, LocalMachine };

using RegData = std::variant<std::u16string, std::uint32_t>; // REG_SZ or REG_DWORD

struct RegEntry {
    RegHive hive;
    std::string key;     // as first written, e.g. "Control Panel\\Desktop"
    std::u16string name; // value name
    RegData data;
};

void RegSetString(RegHive hive, std::string_view key, std::u16string_view name, std::u16string_view value);
void RegSetStringA(RegHive hive, std::string_view key, std::string_view name, std::string_view value);
void RegSetDword(RegHive hive, std::string_view key, std::u16string_view name, std::uint32_t value);

// Nothing when the value is missing or of the other type.
std::optional<std::u16string> RegGetString(RegHive hive, std::string_view key, std::u16string_view name);
std::optional<std::string> RegGetStringA(RegHive hive, std::string_view key, std::string_view name);
std::optional<std::uint32_t> RegGetDword(RegHive hive, std::string_view key, std::u16string_view name);

bool RegDeleteValue(RegHive hive, std::string_view key, std::u16string_view name);

// Tests: everything stored, in the order written; and an empty store again.
std::vector<RegEntry> RegSnapshot();
void RegResetForTest();

// The current user's compatibility-layer key and the value the program gives its own executable.
inline constexpr const char* kAppCompatLayersKey =
    "Software\\Microsoft\\Windows NT\\CurrentVersion\\AppCompatFlags\\Layers";
inline constexpr const char16_t* kDpiUnawareLayer = u"~ DPIUNAWARE";

// Marks the executable `exePath` (a native path) as DPI-unaware, only when the file exists and its extension
// is
// ".exe" in any case; returns whether the value was written. An executable here has no ".exe", so the
// program's own call does nothing.
bool WriteCompatibilityLayer(const std::string& exePath);

// "Control Panel\Desktop": the wheel step is not kept in a store on this platform; reading the
// "WheelScrollLines" value there answers the system setting as text, unless a test stored its own.
inline constexpr const char* kDesktopKey = "Control Panel\\Desktop";

// Lines per mouse-wheel notch from the system (Qt); nothing when there is no application object.
std::optional<unsigned> SystemWheelScrollLines();

} // namespace plat
