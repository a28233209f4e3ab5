// The frame's menus (128 English, 130 Chinese), toolbar 128 and accelerator table 128.
//
// Texts are UTF-8; '&' marks the mnemonic and "\t" separates the accelerator text, as in the
// resource script. Both menus have the same structure and command ids (keep them in step).
//
// Also the pop-up menus the pages load with CMenu::LoadMenu (331 analog and 332 digital channel
// list): any file that includes this header has them registered with the layer before main() runs.
#pragma once

#include "platform/Menu.h"

#include <vector>

namespace res {

// Command ids of the frame, the document and the main form.
enum : unsigned {
    ID_FILE_NEW = 57600,
    ID_FILE_OPEN = 57601,
    ID_FILE_SAVE = 57603,
    ID_FILE_PRINT_SETUP = 57606,
    ID_FILE_PRINT = 57607,
    ID_FILE_PRINT_PREVIEW = 57609,
    ID_FILE_MRU_FILE1 = 57616,
    ID_EDIT_COPY = 57634,
    ID_EDIT_CUT = 57635,
    ID_EDIT_PASTE = 57637,
    ID_EDIT_UNDO = 57643,
    ID_APP_ABOUT = 57664,
    ID_APP_EXIT = 57665,
    ID_NEXT_PANE = 57680,
    ID_PREV_PANE = 57681,
    ID_VIEW_TOOLBAR = 59392,
    ID_VIEW_STATUS_BAR = 59393,
    ID_LANGUAGE_SWITCH = 32771,
    ID_COMMUNICATION_PORT = 32774,
    ID_READ_FROM_RADIO = 32775,
    ID_WRITE_TO_RADIO = 32776,
    ID_UPGRADE_APP = 32777,
};

inline constexpr int IDR_MAINFRAME = 128; // English menu, toolbar, accelerators
inline constexpr int IDR_MAINFRAME_CHINESE = 130;

// Pop-up menus of the channel lists: one submenu holding Copy and Paste. The pages give the two items
// their texts in the UI language before they show the menu.
inline constexpr int IDR_MENU_ANALOG_CHANNEL = 331;
inline constexpr int IDR_MENU_DIGITAL_CHANNEL = 332;
enum : unsigned {
    ID_ANALOG_COPY_CHANNEL = 32779,
    ID_ANALOG_PASTE_CHANNEL = 32781,
    ID_DIGITAL_COPY_CHANNEL = 32783,
    ID_DIGITAL_PASTE_CHANNEL = 32784,
};

// Registers the pop-up menu resources with the layer (once; later calls do nothing).
bool RegisterMenuResources();
inline const bool kMenuResourcesRegistered = RegisterMenuResources();

struct MenuItemDef {
    unsigned id;      // 0: separator
    const char* text; // UTF-8
    bool grayed;
};

struct MenuPopupDef {
    const char* title;
    std::vector<MenuItemDef> items;
};

// Menu resource 128 or 130; an empty list for any other id.
const std::vector<MenuPopupDef>& LoadMenuResource(int id);

// Toolbar 128: command id per position, 0 for a separator.
inline constexpr unsigned kToolbarButtons[11] = {ID_FILE_OPEN,          0, ID_FILE_SAVE,       0,
                                                 ID_COMMUNICATION_PORT, 0, ID_READ_FROM_RADIO, 0,
                                                 ID_WRITE_TO_RADIO,     0, ID_APP_ABOUT};

// Toolbar captions by position (15 slots; empty where no caption).
const char* ToolbarCaption(int position, bool chinese);

// Tooltip (short) and status-bar (long) texts of a toolbar command; null for a command without them.
struct ToolTipText {
    const char* shortText;
    const char* longText;
};
ToolTipText ToolbarTip(unsigned command, bool chinese);

// Accelerator table 128: Qt key sequences (portable text) and their commands.
struct AcceleratorDef {
    const char* keys;
    unsigned id;
};
const std::vector<AcceleratorDef>& Accelerators();

} // namespace res
