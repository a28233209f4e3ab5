// Stored values a page's controls cannot show, kept until the user changes that control.
//
// A page refreshes a combo from a stored byte; when the list has no item for it, the combo shows no
// selection (never another value) and the byte is remembered here by control id, so the next save
// writes it back unchanged.
// When the user picks an item (CBN_SELCHANGE), the page forgets the control's kept value and the
// save stores the pick.
//
// An edit that a page fills from a stored text may show less than is stored: a change handler cuts
// a name to what the edit takes, a rule clamps a number, a character outside GBK shows as '?'. The
// text the edit holds once the page has filled it is remembered here by control id; while the edit
// still holds it, the user has not changed that field and the save leaves the stored bytes as they
// are.
#pragma once

#include "platform/Controls.h"

#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

class CKeptValues {
public:
    // Selects `stored` when the list has such an item (and forgets any kept value), else clears the
    // selection and keeps `stored`.
    void Show(plat::CComboBox& combo, int stored) {
        if (stored >= 0 && stored < combo.GetCount()) {
            combo.SetCurSel(stored);
            m_kept.erase(combo.GetDlgCtrlID());
        } else {
            combo.SetCurSel(-1);
            m_kept[combo.GetDlgCtrlID()] = stored;
        }
    }
    // What a save stores: the kept value, else the selected index, else `none`.
    int Stored(const plat::CComboBox& combo, int none = 0) const {
        if (const auto kept = Kept(combo.GetDlgCtrlID()))
            return *kept;
        const int index = combo.GetCurSel();
        return index < 0 ? none : index;
    }
    void Keep(int id, int value) { m_kept[id] = value; }
    std::optional<int> Kept(int id) const {
        const auto it = m_kept.find(id);
        return it == m_kept.end() ? std::nullopt : std::optional<int>(it->second);
    }
    void Forget(int id) { m_kept.erase(id); }
    // Forgets the kept values and the texts the edits were filled with.
    void Clear() {
        m_kept.clear();
        m_shownTexts.clear();
    }

    // ---- edits filled from stored texts -------------------------------------------------------
    // Puts `text` into the edit (its change notification runs, and with it any rule of the page that
    // cuts or clamps) and remembers what the edit holds afterwards.
    void ShowText(plat::CEdit& edit, const std::string& text) {
        edit.SetWindowText(text);
        m_shownTexts[edit.GetDlgCtrlID()] = edit.GetWindowText();
    }
    // True while the edit holds what the page last put into it (or `fallback`, when the page never
    // filled it through ShowText): the user has not changed that field.
    bool Unchanged(const plat::CEdit& edit, std::string_view fallback) const {
        const auto it = m_shownTexts.find(edit.GetDlgCtrlID());
        return edit.GetWindowText() == (it == m_shownTexts.end() ? fallback : std::string_view(it->second));
    }
    // After a save stored the edit: its text is from then on what the stored value stands for, so the
    // next save keeps what this one stored.
    void Stored(const plat::CEdit& edit) { m_shownTexts[edit.GetDlgCtrlID()] = edit.GetWindowText(); }

    // Saves a name edit into its field by the one rule for names (StoreNameKept): the field keeps
    // every byte while the edit holds what the page showed for it, a name cut short or shown with '?'
    // included; once the user changed the text, the field takes `ansi` (cut at whole characters).
    void StoreName(const plat::CEdit& edit, std::uint8_t* field, std::size_t width, std::string_view ansi);
    template <std::size_t N>
    void StoreName(const plat::CEdit& edit, std::uint8_t (&field)[N], std::string_view ansi) {
        StoreName(edit, field, N, ansi);
    }

private:
    std::map<int, int> m_kept;
    std::map<int, std::string> m_shownTexts;
};
