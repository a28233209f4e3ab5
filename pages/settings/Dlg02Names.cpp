/*
 * Turns the image's contact records into the texts that the contacts page and the Rx group pages
 * show, and checks and stores what the user types there. Names and IDs are always read trimmed.
 * Group-contact indexes are checked against the table's clipped count, and index 0 always stands
 * for the all-call name.
 */
#include "pages/settings/Dlg02Names.h"

#include "image/Codecs.h"
#include "image/References.h"
#include "pages/settings/SettingsText.h"
#include "platform/AnsiText.h"

using settings_text::Pick;

namespace contact_text {

const std::string& AllCallName(bool english) {
    return Pick(english, "All call", "全呼");
}

const std::string& GroupCallText(bool english) {
    return Pick(english, "Group call", "组呼");
}

std::string ShownName(const ADContact& contact) {
    return cp::Trim(ReadName(contact.name));
}

std::string ShownId(const ADContact& contact) {
    return cp::Trim(ReadIdText(contact.id));
}

std::string GroupContactName(const ADData& image, int index, bool english) {
    // Index 0 is answered before the bounds check, so the all-call name shows even when the stored
    // count is 0.
    if (index == 0)
        return AllCallName(english);
    if (index < 0 || index >= ClippedGroupContactCount(image))
        return {};
    return ShownName(image.contacts[kFirstGroupContact + index]);
}

std::optional<int> RxGroupMember(const ADData& image, int group, int slot) {
    if (group < 0 || group >= kRcvGroupMax || slot < 0 || slot >= ClippedMemberCount(image.rcvGroups[group]))
        return std::nullopt;
    if (image.rcvGroups[group].members[slot] == 0)
        return 0;
    return CheckedRcvGroupMember(image, group, slot);
}

void StoreShownName(std::uint8_t* field, std::size_t width, std::string_view trimmed) {
    // The field's current shown form is read before the store, so an untouched name compares equal
    // to `trimmed`.
    StoreNameKept(field, width, trimmed, cp::Trim(ReadName(field, width)), trimmed);
}

bool IsValidContactId(std::string_view id) {
    // Eight digits at most keeps `value` below 100000000, which a long holds. "0123" fails here on
    // its leading zero.
    if (id.empty() || id.size() > 8 || id[0] == '0')
        return false;
    long value = 0;
    for (char c : id) {
        if (c < '0' || c > '9')
            return false;
        value = value * 10 + (c - '0');
    }
    // For example, "16776415" and "16777215" pass, while "16776416" fails.
    return value <= 16776415 || value == 16777215;
}

} // namespace contact_text
