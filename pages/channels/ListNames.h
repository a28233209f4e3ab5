// Names of the four scan lists and the four roam lists: the rules both list pages share.
//
// A list's name edit shows the stored name trimmed, or the list's default name ("Scan list 1",
// "Roam list 3", ... in both languages) when that leaves nothing. Two lists may not share a name:
// names are compared trimmed and as they will be stored (UTF-8, cut at whole characters to the
// 32-byte field), byte for byte and case-sensitive; an empty name never counts. Texts are ANSI.
#pragma once

#include <array>
#include <cstdint>
#include <string>

class QWidget;
namespace plat {
class CEdit;
}

namespace list_names {

inline constexpr int kLists = 4;

// "Scan list k" / "Roam list k" for `prefix` "Scan list" or "Roam list" and k = list + 1.
std::string DefaultName(const char* prefix, int list);

// What a list's name edit shows after a refresh: the trimmed stored name, or the default.
std::string ShownName(const std::uint8_t (&field)[32], const char* prefix, int list);

// True when two of the four texts name the same list name (after trimming; empty names never count).
bool HasDuplicate(const std::array<std::string, kLists>& texts);

// Stores the text of a name edit into the 32-byte field: trimmed, as UTF-8 cut at whole characters.
// While the edit shows what a refresh shows for the field (ShownName: the default name for an empty
// field), the user has not changed the name and the field keeps its bytes: an empty name stays empty.
void StoreListName(std::uint8_t (&field)[32], const std::string& shown, const char* prefix, int list);

// The duplicate check of the four name edits: false when no two share a name, else shows "The name
// cannot be repeated!" (owned by `owner`) and returns true.
bool CheckDuplicateNames(plat::CEdit (&names)[kLists], QWidget* owner, bool english);

// Name edit `list` left: a name another list has goes back to the one the refresh shows for the
// stored name (ShownName) and keeps the focus; an empty one becomes the list's default; the name is
// then stored into `field`.
void OnNameLeft(plat::CEdit (&names)[kLists], int list, std::uint8_t (&field)[32], const char* prefix,
                QWidget* owner, bool english);

} // namespace list_names
