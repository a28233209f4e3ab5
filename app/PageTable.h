// The main form's pages, in one table: for each page its tree index, how it is made and whose
// `m_pDlgNN` points at it, and what the main form does with it when it captions, leaves, shows and
// lays out its pages. The whole-image write and read run the pages' own file operations in the
// orders of the two lists below, which differ from the table's order.
//
// Adding a page: its row in the table, its place in the caption order and, when it stores or shows
// image data, its steps in the two file lists (app/PageTable.cpp).
#pragma once

#include <cstddef>
#include <memory>
#include <span>

namespace plat {
class CDialog;
}
class CDlgMain;
class CDlgMainBase;

namespace page_table {

// A page operation the main form runs; the page is the one of the row or step.
using PageOp = void (*)(CDlgMain& main, plat::CDialog& page);

struct PageEntry {
    int treeIndex;    // position of the page's item in the navigation tree (1..15, never 13)
    const char* name; // "Dlg01": named in the messages of a failed creation
    // Allocates the page (null when memory is exhausted).
    std::unique_ptr<plat::CDialog> (*make)();
    // Points the main form's `m_pDlgNN` at the page (null to forget it) and the page's `m_pMainDlg`
    // at the main form.
    void (*bind)(CDlgMainBase& main, plat::CDialog* page);
    PageOp caption; // the page's Init operation (captions in the UI language)
    PageOp leave;   // saves the page when the user leaves it; null: it stores nothing
    PageOp show;    // refreshes the page before it is shown; null: shown as it was left
    PageOp laidOut; // after the main form has moved the page; null: nothing
};

// Every page, in the order the pages are created, placed and destroyed.
std::span<const PageEntry> PageTable();

// The row of a tree index; null for the root, the "Basic setup" node and any other index.
const PageEntry* EntryAt(int treeIndex);

// The pages' Init operations run in this order (tree indexes).
std::span<const int> CaptionOrder();

// A page's part of a whole-image write or read.
struct FileStep {
    int treeIndex;
    PageOp op;
};

// The whole-image write stores the pages in this order; the call-log and radio information pages
// store nothing.
std::span<const FileStep> FileSaveSteps();
// The whole-image read refreshes the pages in this order (a page may have more than one step); the
// radio information page is filled by the radio link only.
std::span<const FileStep> FileRefreshSteps();
// Runs the steps of one page (tree index `treeIndex`) among `steps`, in their order.
void RunPageSteps(std::span<const FileStep> steps, int treeIndex, CDlgMain& main, plat::CDialog& page);

} // namespace page_table
