/*
 * Saves a name edit into its field against the text the page showed for that control, when one was
 * recorded, then records the edit's current text as shown.
 */
#include "pages/KeptValues.h"

#include "image/Codecs.h"

void CKeptValues::StoreName(const plat::CEdit& edit, std::uint8_t* field, std::size_t width,
                            std::string_view ansi) {
    const std::string text = edit.GetWindowText();
    const auto it = m_shownTexts.find(edit.GetDlgCtrlID());
    if (it == m_shownTexts.end())
        StoreNameKept(field, width, text, ansi);
    else
        StoreNameKept(field, width, text, it->second, ansi);
    Stored(edit);
}
