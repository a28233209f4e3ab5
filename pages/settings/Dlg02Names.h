// How the contacts page, the Rx group page and the Rx group member picker show contacts, and how the
// contacts page stores what the user typed. Texts are ANSI (GBK) bytes.
#pragma once

#include "image/ADData.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace contact_text {

// The all-call contact's name: "All call" in English, "全呼" in Chinese.
const std::string& AllCallName(bool english);
// The type text of a group contact in the Rx group lists: "Group call" / "组呼".
const std::string& GroupCallText(bool english);

// A contact's name and ID as the pages show them: the field up to its first zero byte, the name
// converted from UTF-8, both without white space at either end.
std::string ShownName(const ADContact& contact);
std::string ShownId(const ADContact& contact);

// The name the Rx group lists give group contact `index`: the all-call name for 0 whatever record 0
// holds, the shown name of a contact of the table, and nothing for an index past the table's count.
std::string GroupContactName(const ADData& image, int index, bool english);

// The contact that member `slot` of Rx group `group` names: index 0 is the all-call contact, which
// the group table always holds; any other index counts only when the table holds it (checked).
std::optional<int> RxGroupMember(const ADData& image, int group, int slot);

// Stores a name the page showed trimmed and the user may have edited: when `trimmed` is still the
// name as the page shows it, the field keeps every byte (a name the page cannot show exactly
// survives); otherwise the field holds `trimmed` as UTF-8, cut at whole characters.
void StoreShownName(std::uint8_t* field, std::size_t width, std::string_view trimmed);

// A contact ID the user may type: decimal digits without a leading zero, 1 to 16776415, or the
// all-call number 16777215.
bool IsValidContactId(std::string_view id);

} // namespace contact_text
