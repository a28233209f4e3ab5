// The toolbar's 16 x 16 pictures, drawn by the program itself: a folder for Open, a disk for Save, a
// connector for Port, arrows for Read (down, into the computer) and Write (up, into the radio), and
// an information sign for About. Drawn rather than looked up in the desktop's icon theme, whose first
// look-up costs more than the rest of the toolbar.
#pragma once

#include <QIcon>

// The picture of a toolbar command; an empty icon for a command without one.
QIcon ToolbarImage(unsigned commandId);
