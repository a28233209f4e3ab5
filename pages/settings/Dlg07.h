// The short message page (dialog 322): the radio's 25 drafts in a grid, edited through an edit box
// laid over the clicked cell, and the inbox and outbox, read-only, in two lists.
//
// The drafts live in the grid's cells between a refresh and a save; only SaveData writes the image,
// and it writes nothing but the draft records and the draft count.
#pragma once

#include "controls/GridCtrl.h"
#include "image/ADData.h"
#include "platform/Controls.h"
#include "platform/Dialog.h"

#include <string>

class CDlgMainBase;

class CDlg07 : public plat::CDialog {
public:
    enum { IDD = 322 };

    CDlg07();
    ~CDlg07() override;

    // Captions in the current language, the draft grid built afresh and empty, both lists emptied
    // and given their six columns. Hides the overlay and drops any open grid edit uncommitted.
    void InitMessagePage();
    // Options, counts, headings and widths of the draft grid; every draft cell empty.
    void SetupDraftGrid();
    // Empties the 25 draft cells.
    void ClearDraftCells();
    // Fills the drafts and both lists from the image.
    void RefreshMessages();
    // Commits what the overlay and the grid's own editor hold, then writes the count of leading
    // non-empty drafts and every draft record whose row the user changed since the refresh (its
    // text, type 1 and point to point); the other records keep every byte they were loaded with.
    void SaveData();

    void DoDataExchange(plat::CDataExchange* pDX) override;
    bool OnInitDialog() override;
    void OnCommand(int id, int code) override;
    plat::LRESULT OnNotify(int id, int code, void* payload) override;

    // Handlers.
    void OnNMClickDraftGrid(int nRow, int nCol);
    void OnEnKillfocusDraftEdit();
    // A text the grid has put into a cell (its editor, Cut, Paste, Delete, a drop): the drafts' rule
    // decides; a negative answer makes the grid put the old text back.
    plat::LRESULT OnGridEndLabelEdit(int nRow, int nCol);
    // After every vertical scroll: the overlay commits, then goes.
    void OnGridNotify();

    // The main form; null until it has created the page.
    CDlgMainBase* m_pMainDlg = nullptr;

    CGridCtrl m_Grid;             // 1330
    plat::CEdit m_editDraft;      // 1129, the overlay
    plat::CListCtrl m_listInbox;  // 1249
    plat::CListCtrl m_listOutbox; // 1252
    plat::CStatic m_groupDrafts;  // 1240
    plat::CStatic m_groupInbox;   // 1248
    plat::CStatic m_groupOutbox;  // 1250

    // The cell the overlay was last placed over.
    int m_nEditRow = 1;
    int m_nEditCol = 1;

private:
    // The text each draft cell showed after the last refresh (empty past the draft count); a draft
    // whose cell still holds it is saved with the bytes it was loaded with, so a text the page cannot
    // show, or a record past the count, survives a save. Nothing is loaded after InitMessagePage
    // until the next refresh.
    std::string m_shownDraft[kShortMsgBoxMax];
    bool m_loadedDraft[kShortMsgBoxMax] = {};
    void SetDraftCell(int nRow, const std::string& text);
    // The drafts' one rule, which every path that puts a text into a draft goes through (the overlay,
    // the grid's own editor, Cut, Paste, Delete, a drop): the text is trimmed; an empty one empties
    // the draft and every draft below it; any other is not taken behind an empty draft. So the grid
    // never shows a draft that a save, which counts the drafts up to the first empty one, leaves out.
    // Returns whether the text was taken.
    bool PutDraft(int nRow, const std::string& text);
    // The overlay's text through that rule, run when it loses the focus (which then hides it), when
    // the grid scrolls under it, and before a save (which leaves it open while it keeps the focus).
    void CommitOverlay();
};
