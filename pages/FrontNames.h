// Names of which a save writes those before the first empty one (the zones, the Rx groups): a name
// cannot be emptied while a later one is named, or the save would drop every list behind it with
// what the page still shows of them.
//
// The page remembers each name as its refresh showed it and as it stood when its edit last took the
// focus: that is what a refusal puts back. An empty name the page was refreshed with (a gap a file
// came with) has nothing to put back and is left as it is. Every refusal shows the page's own order
// message.
#pragma once

#include "platform/AnsiText.h"
#include "platform/Controls.h"

#include <functional>
#include <span>
#include <string>
#include <utility>
#include <vector>

class CFrontNames {
public:
    CFrontNames(std::span<plat::CEdit> edits, std::function<void()> orderMessage)
        : m_edits(edits), m_before(edits.size()), m_orderMessage(std::move(orderMessage)) {}

    // What edit `k` holds now is what a refusal puts back (after a refresh, when it takes the focus).
    void Remember(int k) { m_before[Index(k)] = m_edits[Index(k)].GetWindowText(); }
    void RememberAll() {
        for (int k = 0; k < Count(); ++k)
            Remember(k);
    }

    // The leave check of name `k`. A name emptied while a later one is named goes back, and the user
    // stays at it; a name typed behind an empty one is emptied, and the user is sent to the nearest
    // empty one before it. Each refusal with the order message, and the focus set (the refusal).
    void CheckLeft(int k) {
        if (Emptied(k)) {
            m_orderMessage();
            PutBack(k);
            m_edits[Index(k)].SetFocus();
            return;
        }
        if (Empty(k))
            return;
        for (int earlier = k - 1; earlier >= 0; --earlier) {
            if (!Empty(earlier))
                continue;
            m_orderMessage();
            m_edits[Index(k)].SetWindowText("");
            m_edits[Index(earlier)].SetFocus();
            return;
        }
    }
    // A command reads the page with the focus still in a name just emptied (a save, a write to the
    // radio): every name the leave check would put back goes back first, with the order message once,
    // so the check finds nothing more to say when the message takes the focus.
    void PutBackEmptied() {
        bool any = false;
        for (int k = 0; k < Count(); ++k) {
            if (Emptied(k)) {
                PutBack(k);
                any = true;
            }
        }
        if (any)
            m_orderMessage();
    }

private:
    // The trimmed name is empty.
    bool Empty(int k) const { return cp::TrimView(m_edits[Index(k)].GetWindowText()).empty(); }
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

    int Count() const { return static_cast<int>(m_edits.size()); }
    static std::size_t Index(int k) { return static_cast<std::size_t>(k); }

    std::span<plat::CEdit> m_edits;
    std::vector<std::string> m_before;
    std::function<void()> m_orderMessage;
};
