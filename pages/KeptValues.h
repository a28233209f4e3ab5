// Stored values a page's controls cannot show, kept until the user changes that control.
//
// A page refreshes a combo from a stored byte; when the list has no item for it, the combo shows no
// selection (never another value) and the byte is remembered here by control id, so the next save
// writes it back unchanged.
// When the user picks an item (CBN_SELCHANGE), the page forgets the control's kept value and the
// save stores the pick.
#pragma once

#include "platform/Controls.h"

#include <map>
#include <optional>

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
    void Clear() { m_kept.clear(); }

private:
    std::map<int, int> m_kept;
};
