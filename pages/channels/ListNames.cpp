/*
 * Implements the name rules shared by the scan list and roam list pages. HasDuplicate compares the
 * four names in the form they would be stored in. StoreListName writes an edit's text into a
 * 32-byte field. OnNameLeft ties them together when a name edit loses focus: the duplicate check
 * comes first, then the default name for a blank edit, then the store.
 */
#include "pages/channels/ListNames.h"

#include "image/Codecs.h"
#include "pages/settings/SettingsText.h"
#include "platform/AnsiText.h"
#include "platform/Controls.h"
#include "platform/MessageBox.h"

namespace list_names {

namespace {

// The bytes a name takes in its field.
std::string StoredForm(const std::string& ansi) {
    // The text is converted to UTF-8 and cut to 32 bytes at whole characters, so two names that
    // differ only past the cut compare equal, as they would once stored.
    std::string utf8 = ansi;
    ConvertAnsiToUtf8(utf8);
    return std::string(cp::CutUtf8(utf8, 32));
}

} // namespace

std::string DefaultName(const char* prefix, int list) {
    return std::string(prefix) + " " + std::to_string(list + 1);
}

std::string ShownName(const std::uint8_t (&field)[32], const char* prefix, int list) {
    const std::string name = cp::Trim(ReadName(field));
    return name.empty() ? DefaultName(prefix, list) : name;
}

bool HasDuplicate(const std::array<std::string, kLists>& texts) {
    std::array<std::string, kLists> stored;
    for (int i = 0; i < kLists; ++i)
        stored[static_cast<size_t>(i)] = StoredForm(cp::Trim(texts[static_cast<size_t>(i)]));
    for (int i = 0; i < kLists; ++i) {
        // Skipping empty names as the first of a pair is enough, because an empty later name could
        // equal only an empty earlier one.
        if (stored[static_cast<size_t>(i)].empty())
            continue;
        for (int j = i + 1; j < kLists; ++j)
            if (stored[static_cast<size_t>(i)] == stored[static_cast<size_t>(j)])
                return true;
    }
    return false;
}

void StoreListName(std::uint8_t (&field)[32], const std::string& shown, const char* prefix, int list) {
    // The refresh text is recomputed from the field itself, so the unchanged-name test still holds
    // after earlier stores into the same field.
    StoreNameKept(field, sizeof field, shown, ShownName(field, prefix, list), cp::Trim(shown));
}

bool CheckDuplicateNames(plat::CEdit (&names)[kLists], QWidget* owner, bool english) {
    std::array<std::string, kLists> texts;
    for (int k = 0; k < kLists; ++k)
        texts[static_cast<std::size_t>(k)] = names[k].GetWindowText();
    if (!HasDuplicate(texts))
        return false;
    plat::MessageBox(owner, settings_text::Pick(english, "The name cannot be repeated!", "名称不能重复!"));
    return true;
}

void OnNameLeft(plat::CEdit (&names)[kLists], int list, std::uint8_t (&field)[32], const char* prefix,
                QWidget* owner, bool english) {
    // A list outside 0..3 returns before any edit or field is touched.
    if (list < 0 || list >= kLists)
        return;
    if (CheckDuplicateNames(names, owner, english)) {
        // Back to what the refresh showed for the field (the default name for an empty one), so the
        // name left as it came back keeps the field's bytes.
        names[list].SetWindowText(ShownName(field, prefix, list));
        names[list].SetFocus();
        return;
    }
    // A blank edit gets the default name before the store. For an empty field, that equals
    // ShownName, so the field stays empty; a field that held a real name then receives the
    // default.
    if (cp::Trim(names[list].GetWindowText()).empty())
        names[list].SetWindowText(DefaultName(prefix, list));
    StoreListName(field, names[list].GetWindowText(), prefix, list);
}

} // namespace list_names
