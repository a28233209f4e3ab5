// Helpers of the digital channel page that are no part of its interface: the option lists with
// their texts, the column texts of a row, and what the panel shows of the current row.
#pragma once

#include "image/ADData.h"
#include "platform/Controls.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace dlg04 {

inline constexpr int kColumnCount = 15;

// English texts for the language code "1", Chinese for any other.
bool IsEnglish();
// A name field as the page shows it: converted to ANSI, trimmed.
std::string ShownName(const std::uint8_t* field, std::size_t width);
template <std::size_t N> std::string ShownName(const std::uint8_t (&field)[N]) {
    return ShownName(field, N);
}
// A name as it is stored: the bytes of the field up to its first zero.
std::string StoredName(const std::uint8_t* field, std::size_t width);
template <std::size_t N> std::string StoredName(const std::uint8_t (&field)[N]) {
    return StoredName(field, N);
}
// A typed name as it will be stored: trimmed, in UTF-8, cut at a whole character to `width` bytes.
std::string StoredNameOf(std::string_view ansi, std::size_t width);

// List columns.
enum Column : int {
    kColNumber = 0,
    kColName,
    kColRxFreq,
    kColTxFreq,
    kColColorCode,
    kColTxAdmit,
    kColSlot,
    kColCallType,
    kColContact,
    kColRxGroup,
    kColEncrypt,
    kColScanRoam,
    kColTxPower,
    kColIpSiteConnect,
    kColDualCapacity,
};

// Texts of columns 0..14 of a row (column 0 is the row number and is not written by a refill).
using RowTexts = std::array<std::string, kColumnCount>;

// The scan/roam list's item data: 0 none, 1..4 scan list k, 5..8 roam list k - 4.
inline constexpr int kRoamDataBase = 4;

// One drop-down list's items: their texts and the stored value each stands for, kept beside the
// combo box so the list's 512 rows find their texts without asking the control once per cell.
class OptionList {
public:
    struct Item {
        std::string text; // ANSI
        int data = 0;
        bool operator==(const Item&) const = default;
    };
    // Replaces the items of the list and of `combo` (item data = each item's data); no selection.
    // When `combo` holds these very items already it keeps them and only loses its selection.
    void Fill(plat::CComboBox& combo, std::vector<Item> items);
    int Count() const { return static_cast<int>(m_items.size()); }
    // The text of item `pos`; empty for a position outside the list.
    const std::string& TextAt(int pos) const;
    // The data of item `pos`; `none` outside the list.
    int DataAt(int pos, int none = 0) const;
    // The first item whose data is `data`, -1 when none.
    int Find(long data) const;
    const std::string& TextOf(long data) const { return TextAt(Find(data)); }

private:
    std::vector<Item> m_items;
    // Item of each data value 0..kDirect-1, for the lists of up to 512 contacts.
    static constexpr int kDirect = 1024;
    std::vector<int> m_byData;
};

struct Options {
    OptionList colorCode, txAdmit, slot, callType, groupContact, privateContact, rxGroup, encrypt, scanRoam,
        txPower;
};

// What ShowChannel put into the panel: the record as it was read, and the selections and check
// states it gave the controls. A save writes back a stored value unchanged for every control that
// still shows what ShowChannel put there, so a value the control cannot show survives.
struct ShownChannel {
    bool valid = false;
    ADDigitalChannel record{};
    std::string name; // the name edit's text
    int colorCode = -1, txAdmit = -1, slot = -1, callType = -1, groupContact = -1, privateContact = -1,
        rxGroup = -1, encrypt = -1, scanRoam = -1, txPower = -1;
    int ipSiteConnect = 0, dualCapacity = 0; // check states
};

} // namespace dlg04
