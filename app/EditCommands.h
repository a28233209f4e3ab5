// The Edit menu's commands (Undo, Cut, Copy, Paste) on the control that has the keyboard focus, done
// as that control's own keys do them: an edit of the program's (CEdit), the edit a grid opens over a
// cell, or a grid (its own copy, cut and paste; a grid has no undo). Any other control, or none, gives
// them nothing to act on, and they are greyed.
#pragma once

class QWidget;

namespace edit_commands {

// True for the ids of the four commands.
bool IsEditCommand(unsigned id);

// Whether command `id` would act on `focus` now (the command's update handler).
bool CanRun(unsigned id, QWidget* focus);

// Runs command `id` on `focus`; nothing when it cannot act there.
void Run(unsigned id, QWidget* focus);

} // namespace edit_commands
