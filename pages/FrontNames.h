// Names of which a save writes those before the first empty one (the zones, the Rx groups): a name
// cannot be emptied while a later one is named, or the save would drop every list behind it with
// what the page still shows of them.
//
// The page remembers each name as its refresh showed it and as it stood when its edit last took the
// focus: that is what a refusal puts back. An empty name the page was refreshed with (a gap a file
// came with) has nothing to put back and is left as it is.
#pragma once

#include "platform/AnsiText.h"
#include "platform/Controls.h"

#include <span>
#include <string>
#include <vector>

class CFrontNames {
public:
    explicit CFrontNames(std::span<plat::CEdit> edits) : m_edits(edits), m_before(edits.size()) {}

    // What edit `k` holds now is what a refusal puts back (after a refresh, when it takes the focus).
    void Remember(int k) { m_before[Index(k)] = m_edits[Index(k)].GetWindowText(); }
    void RememberAll() {
        for (int k = 0; k < Count(); ++k)
            Remember(k);
    }

    // Name `k` was emptied by the user while a later one is named.
    bool Emptied(int k) const {
        if (!Empty(k) || cp::TrimView(m_before[Index(k)]).empty())
            return false;
        for (int later = k + 1; later < Count(); ++later) {
            if (!Empty(later))
                return true;
        }
        return false;
    }
    // Puts name `k` back as it was remembered.
    void PutBack(int k) { m_edits[Index(k)].SetWindowText(m_before[Index(k)]); }
    // Puts back every name that Emptied finds (a command read the page with the focus still in one);
    // true when there was one, and the page then shows its order message.
    bool PutBackEmptied() {
        bool any = false;
        for (int k = 0; k < Count(); ++k) {
            if (Emptied(k)) {
                PutBack(k);
                any = true;
            }
        }
        return any;
    }

    // The trimmed name is empty.
    bool Empty(int k) const { return cp::TrimView(m_edits[Index(k)].GetWindowText()).empty(); }

private:
    int Count() const { return static_cast<int>(m_edits.size()); }
    static std::size_t Index(int k) { return static_cast<std::size_t>(k); }

    std::span<plat::CEdit> m_edits;
    std::vector<std::string> m_before;
};
