/*
 * Each command is checked and run on the focused control, tried in a fixed order: the grid's cell
 * editor, then a program edit found through its wrapper, then the grid window itself. Run asks
 * CanRun first and dispatches in that same order. So a command that the update handler greys also
 * does nothing when it arrives some other way, and the first matching kind always wins.
 */
#include "app/EditCommands.h"

#include "controls/GridCtrl.h"
#include "controls/GridWidget.h"
#include "controls/InPlaceEdit.h"
#include "platform/Controls.h"
#include "res/Menus.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

namespace edit_commands {

namespace {

// The program's edit that `focus` is (or lies in), or null.
plat::CEdit* EditOf(QWidget* focus) {
    // The wrapper counts only when the focus is its widget or lies inside it; any other mapping
    // gives null.
    auto* edit = dynamic_cast<plat::CEdit*>(plat::CWnd::FromHandle(focus));
    QWidget* w = edit ? edit->widget() : nullptr;
    return w && (w == focus || w->isAncestorOf(focus)) ? edit : nullptr;
}

// The grid whose window `focus` is, or null.
CGridCtrl* GridOf(QWidget* focus) {
    auto* grid = dynamic_cast<CGridCtrl*>(plat::CWnd::FromHandle(focus));
    // A grid matches only when the focus is its grid widget itself, so the cell editor inside it
    // is never taken for the grid.
    return grid && grid->GridWidget() == focus ? grid : nullptr;
}

bool ClipboardHasText() {
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    return data && data->hasText();
}

} // namespace

bool IsEditCommand(unsigned id) {
    return id == res::ID_EDIT_UNDO || id == res::ID_EDIT_CUT || id == res::ID_EDIT_COPY ||
           id == res::ID_EDIT_PASTE;
}

bool CanRun(unsigned id, QWidget* focus) {
    if (!focus || !IsEditCommand(id))
        return false;
    // The grid's editor first: it lies inside the grid, whose window would answer for it.
    if (auto* cell = qobject_cast<CInPlaceEdit*>(focus)) {
        switch (id) {
        case res::ID_EDIT_UNDO:
            return cell->isUndoAvailable();
        case res::ID_EDIT_CUT:
        case res::ID_EDIT_COPY:
            return cell->hasSelectedText();
        default:
            // The default is Paste, which the cell editor allows whenever the clipboard holds
            // text.
            return ClipboardHasText();
        }
    }
    if (plat::CEdit* edit = EditOf(focus)) {
        switch (id) {
        case res::ID_EDIT_UNDO:
            return edit->CanUndo();
        case res::ID_EDIT_CUT:
            return edit->CanCut();
        case res::ID_EDIT_COPY:
            return edit->CanCopy();
        default:
            return edit->CanPaste();
        }
    }
    if (CGridCtrl* grid = GridOf(focus)) {
        switch (id) {
        case res::ID_EDIT_UNDO:
            // A grid has no undo, so Undo is greyed there.
            return false;
        case res::ID_EDIT_CUT:
            return grid->OnUpdateEditCut();
        case res::ID_EDIT_COPY:
            return grid->OnUpdateEditCopy();
        default:
            return grid->OnUpdateEditPaste();
        }
    }
    return false;
}

void Run(unsigned id, QWidget* focus) {
    // Checking again here means a stale menu entry or an accelerator does nothing where the
    // command would be greyed.
    if (!CanRun(id, focus))
        return;
    if (auto* cell = qobject_cast<CInPlaceEdit*>(focus)) {
        switch (id) {
        case res::ID_EDIT_UNDO:
            cell->undo();
            break;
        case res::ID_EDIT_CUT:
            cell->cut();
            break;
        case res::ID_EDIT_COPY:
            cell->copy();
            break;
        default:
            cell->PasteClipboard(); // cut to the column's limit, as Ctrl+V in the editor
            break;
        }
    } else if (plat::CEdit* edit = EditOf(focus)) {
        switch (id) {
        case res::ID_EDIT_UNDO:
            edit->Undo();
            break;
        case res::ID_EDIT_CUT:
            edit->Cut();
            break;
        case res::ID_EDIT_COPY:
            edit->Copy();
            break;
        default:
            edit->Paste();
            break;
        }
    } else if (CGridCtrl* grid = GridOf(focus)) {
        switch (id) {
        case res::ID_EDIT_CUT:
            grid->OnEditCut();
            break;
        case res::ID_EDIT_COPY:
            grid->OnEditCopy();
            break;
        case res::ID_EDIT_PASTE:
            grid->OnEditPaste();
            break;
        // Undo never reaches this point for a grid, because CanRun has already refused it.
        default:
            break;
        }
    }
}

} // namespace edit_commands
