/*
 * Keeps registry values in one process-wide vector, and every public call reaches it through Find
 * and Set. An entry matches on its hive plus a case-folded comparison of key and name. Setters
 * overwrite a matching entry in place, so each hive/key/name triple holds at most one entry and
 * the vector keeps first-write order. The narrow calls convert to UTF-16 and reuse the wide ones.
 * A string read with nothing stored falls back to the system wheel setting for one key and name;
 * DWORD reads have no fallback.
 */
#include "platform/Registry.h"

#include "platform/CodePage.h"

#include <QApplication>

#include <sys/stat.h>

#include <algorithm>

namespace plat {
namespace {

// Folds only ASCII A-Z. Any other code unit, accented letters included, compares unchanged.
char16_t Lower(char16_t c) {
    return (c >= u'A' && c <= u'Z') ? static_cast<char16_t>(c - u'A' + u'a') : c;
}

bool SameKey(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               // Each byte goes through unsigned char, so 0xC4 becomes 0x00C4 and is left unfolded
               // rather than turning into a wrapped negative value.
               return Lower(static_cast<unsigned char>(x)) == Lower(static_cast<unsigned char>(y));
           });
}

bool SameName(std::u16string_view a, std::u16string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(),
                                              [](char16_t x, char16_t y) { return Lower(x) == Lower(y); });
}

// A function-local static, so the store is built on first use whatever order other statics
// initialise in.
std::vector<RegEntry>& Store() {
    static std::vector<RegEntry> store;
    return store;
}

// Linear scan. The returned pointer points into the vector, and a later push_back can invalidate
// it, so callers use it at once.
RegEntry* Find(RegHive hive, std::string_view key, std::u16string_view name) {
    for (RegEntry& e : Store())
        if (e.hive == hive && SameKey(e.key, key) && SameName(e.name, name))
            return &e;
    return nullptr;
}

// Replacing in place keeps the first-written key spelling and position. A later set may also
// switch the value's type between string and DWORD.
void Set(RegHive hive, std::string_view key, std::u16string_view name, RegData data) {
    if (RegEntry* e = Find(hive, key, name))
        e->data = std::move(data);
    else
        Store().push_back(RegEntry{hive, std::string(key), std::u16string(name), std::move(data)});
}

} // namespace

void RegSetString(RegHive hive, std::string_view key, std::u16string_view name, std::u16string_view value) {
    Set(hive, key, name, std::u16string(value));
}

void RegSetStringA(RegHive hive, std::string_view key, std::string_view name, std::string_view value) {
    Set(hive, key, cp::AnsiToUtf16(name), cp::AnsiToUtf16(value));
}

void RegSetDword(RegHive hive, std::string_view key, std::u16string_view name, std::uint32_t value) {
    Set(hive, key, name, value);
}

std::optional<std::u16string> RegGetString(RegHive hive, std::string_view key, std::u16string_view name) {
    if (const RegEntry* e = Find(hive, key, name)) {
        // A stored DWORD under WheelScrollLines yields nothing here, not the system value.
        if (auto s = std::get_if<std::u16string>(&e->data))
            return *s;
        return std::nullopt;
    }
    // Reached only when nothing is stored, so a value a test stored wins over the system setting.
    if (hive == RegHive::CurrentUser && SameKey(key, kDesktopKey) && SameName(name, u"WheelScrollLines")) {
        if (auto lines = SystemWheelScrollLines())
            return QString::number(*lines).toStdU16String();
    }
    return std::nullopt;
}

std::optional<std::string> RegGetStringA(RegHive hive, std::string_view key, std::string_view name) {
    if (auto s = RegGetString(hive, key, cp::AnsiToUtf16(name)))
        return cp::Utf16ToAnsi(*s);
    return std::nullopt;
}

std::optional<std::uint32_t> RegGetDword(RegHive hive, std::string_view key, std::u16string_view name) {
    if (const RegEntry* e = Find(hive, key, name))
        if (auto v = std::get_if<std::uint32_t>(&e->data))
            return *v;
    return std::nullopt;
}

bool RegDeleteValue(RegHive hive, std::string_view key, std::u16string_view name) {
    auto& store = Store();
    auto it = std::find_if(store.begin(), store.end(), [&](const RegEntry& e) {
        // This is the same match Find uses. Only the first hit is erased, which suffices because
        // Set never adds a duplicate.
        return e.hive == hive && SameKey(e.key, key) && SameName(e.name, name);
    });
    if (it == store.end())
        return false;
    store.erase(it);
    return true;
}

std::vector<RegEntry> RegSnapshot() {
    // Returns a copy, so a snapshot stays valid across later writes.
    return Store();
}

void RegResetForTest() {
    Store().clear();
}

bool WriteCompatibilityLayer(const std::string& exePath) {
    struct stat st {};
    if (exePath.empty() || ::stat(exePath.c_str(), &st) != 0)
        return false;
    const std::u16string wide = cp::Utf8ToUtf16(exePath);
    // Both separators count, so for "dir.v2/tool" the last dot lies before the slash and the path
    // is refused.
    const size_t slash = wide.find_last_of(u"/\\");
    const size_t dot = wide.rfind(u'.');
    if (dot == std::u16string::npos || (slash != std::u16string::npos && dot < slash))
        return false;
    // The extension compares without case: ".EXE" passes, while "a.exe.bak" fails because
    // substr(dot) is ".bak".
    if (!SameName(std::u16string_view(wide).substr(dot), u".exe"))
        return false;
    // The full path is the value name, so each executable has its own entry, and writing again
    // overwrites it.
    RegSetString(RegHive::CurrentUser, kAppCompatLayersKey, wide, kDpiUnawareLayer);
    return true;
}

std::optional<unsigned> SystemWheelScrollLines() {
    // Only a QApplication is asked; a bare QCoreApplication or no application yields nothing.
    if (!qobject_cast<QApplication*>(QCoreApplication::instance()))
        return std::nullopt;
    int lines = QApplication::wheelScrollLines();
    if (lines < 0)
        return std::nullopt;
    return static_cast<unsigned>(lines);
}

} // namespace plat
