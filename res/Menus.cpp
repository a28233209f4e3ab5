/*
 * Keeps the frame's menus, toolbar captions, tooltips and accelerators as static tables and hands
 * out references or pointers into them through small lookup functions. Main menus are chosen by
 * resource id, captions by toolbar position, and tips by command id, each in the requested
 * language; anything not listed falls back to an empty list, an empty string or null fields. The
 * two channel pop-up menus are built inside their accessor functions and passed once to the
 * layer's menu registry by RegisterMenuResources, which the header calls during static
 * initialisation.
 */
#include "res/Menus.h"

namespace res {

namespace {

// Item order and ids must match kMenuChinese position by position; an entry with id 0 and null
// text is a separator, and the third field starts the item grayed, as for the three radio commands
// and the recent-file slot.
const std::vector<MenuPopupDef> kMenuEnglish = {
    {"&File",
     {{ID_FILE_NEW, "&New\tCtrl+N", false},
      {ID_FILE_OPEN, "&Open...\tCtrl+O", false},
      {ID_FILE_SAVE, "&Save\tCtrl+S", false},
      {0, nullptr, false},
      {ID_FILE_PRINT, "&Print...\tCtrl+P", false},
      {ID_FILE_PRINT_PREVIEW, "Print Pre&view", false},
      {ID_FILE_PRINT_SETUP, "P&rint Setup...", false},
      {0, nullptr, false},
      {ID_FILE_MRU_FILE1, "Recent File", true},
      {0, nullptr, false},
      {ID_APP_EXIT, "E&xit", false}}},
    {"&Edit",
     {{ID_EDIT_UNDO, "&Undo\tCtrl+Z", false},
      {0, nullptr, false},
      {ID_EDIT_CUT, "Cu&t\tCtrl+X", false},
      {ID_EDIT_COPY, "&Copy\tCtrl+C", false},
      {ID_EDIT_PASTE, "&Paste\tCtrl+V", false}}},
    {"Program",
     {{ID_LANGUAGE_SWITCH, "&Chinese", false},
      {ID_COMMUNICATION_PORT, "Communication Port", false},
      {ID_READ_FROM_RADIO, "Read From Radio", true},
      {ID_WRITE_TO_RADIO, "Write To Radio", true},
      {ID_UPGRADE_APP, "Upgrade APP", true}}},
    {"&View", {{ID_VIEW_TOOLBAR, "&Toolbar", false}, {ID_VIEW_STATUS_BAR, "&Status Bar", false}}},
    {"&Help", {{ID_APP_ABOUT, "&About QV-510 VivozeZiror...", false}}},
};

// Mirror of kMenuEnglish. The language item here reads English, as the English menu's reads
// Chinese, because each names the language it switches to.
const std::vector<MenuPopupDef> kMenuChinese = {
    {"文件(&F)",
     {{ID_FILE_NEW, "新建(&N)\tCtrl+N", false},
      {ID_FILE_OPEN, "打开(&O)...\tCtrl+O", false},
      {ID_FILE_SAVE, "保存(&S)\tCtrl+S", false},
      {0, nullptr, false},
      {ID_FILE_PRINT, "打印(&P)...\tCtrl+P", false},
      {ID_FILE_PRINT_PREVIEW, "打印预览(&V)", false},
      {ID_FILE_PRINT_SETUP, "打印设置(&R)...", false},
      {0, nullptr, false},
      {ID_FILE_MRU_FILE1, "最近文件", true},
      {0, nullptr, false},
      {ID_APP_EXIT, "退出(&X)", false}}},
    {"编辑(&E)",
     {{ID_EDIT_UNDO, "撤消(&U)\tCtrl+Z", false},
      {0, nullptr, false},
      {ID_EDIT_CUT, "剪切(&T)\tCtrl+X", false},
      {ID_EDIT_COPY, "复制(&C)\tCtrl+C", false},
      {ID_EDIT_PASTE, "粘贴(&P)\tCtrl+V", false}}},
    {"编程",
     {{ID_LANGUAGE_SWITCH, "英语(&E)", false},
      {ID_COMMUNICATION_PORT, "通信端口", false},
      {ID_READ_FROM_RADIO, "读频", true},
      {ID_WRITE_TO_RADIO, "写频", true},
      {ID_UPGRADE_APP, "升级主机APP", true}}},
    {"查看(&V)", {{ID_VIEW_TOOLBAR, "工具栏(&T)", false}, {ID_VIEW_STATUS_BAR, "状态栏(&S)", false}}},
    {"帮助(&H)", {{ID_APP_ABOUT, "关于 QV-510 VivozeZiror(&A)...", false}}},
};

// Returned by reference for unknown ids, so it needs static storage; a local vector would leave
// the caller with a dangling reference.
const std::vector<MenuPopupDef> kNoMenu;

// The menu lives in a function-local static, so a call made during another file's static
// initialisation still finds it constructed, whatever order the namespace-scope tables are built
// in.
const plat::MenuTemplate& AnalogChannelMenu() {
    static const plat::MenuTemplate m{
        IDR_MENU_ANALOG_CHANNEL,
        {{0,
          "Channel",
          plat::MF_POPUP,
          {{ID_ANALOG_COPY_CHANNEL, "Copy", 0, {}}, {ID_ANALOG_PASTE_CHANNEL, "Paste", 0, {}}}}}};
    return m;
}

// Same shape as AnalogChannelMenu; only the resource id and the two command ids differ.
const plat::MenuTemplate& DigitalChannelMenu() {
    static const plat::MenuTemplate m{
        IDR_MENU_DIGITAL_CHANNEL,
        {{0,
          "Channel",
          plat::MF_POPUP,
          {{ID_DIGITAL_COPY_CHANNEL, "Copy", 0, {}}, {ID_DIGITAL_PASTE_CHANNEL, "Paste", 0, {}}}}}};
    return m;
}

// Fifteen slots indexed by toolbar position. Odd positions up to 9 stay empty to line up with the
// separators in kToolbarButtons (position 2 is Save, position 3 the separator after it), and the
// last four slots have no caption.
const char* const kCaptionsEnglish[15] = {"Open",  "", "Save",  "", "Port", "", "Read", "",
                                          "Write", "", "About", "", "",     "", ""};
const char* const kCaptionsChinese[15] = {"打开", "", "保存", "", "端口", "", "读频", "",
                                          "写频", "", "关于", "", "",     "", ""};

// One row per toolbar command, holding both languages, so ToolbarTip needs a single scan for
// either language.
struct TipRow {
    unsigned id;
    ToolTipText chinese;
    ToolTipText english;
};

const TipRow kTips[] = {
    {ID_FILE_OPEN,
     {"打开", "打开电脑上的机器配置文件"},
     {"Open", "Open the machine configuration file on the computer"}},
    {ID_FILE_SAVE,
     {"保存", "把当前的机器配置保存到电脑上的文件中"},
     {"Save", "Save the current machine configuration to a file on the computer"}},
    {ID_COMMUNICATION_PORT, {"端口", "选择通信端口"}, {"Port", "Select communication port"}},
    {ID_READ_FROM_RADIO, {"读频", "读取机器配置"}, {"Read", "Read machine configuration"}},
    {ID_WRITE_TO_RADIO, {"写频", "写入机器配置"}, {"Write", "Write machine configuration"}},
    {ID_APP_ABOUT,
     {"关于", "显示程序信息、版本号和版权"},
     {"About", "Display program information, version number and copyright"}},
};

// Some commands have two bindings, for example Undo on Ctrl+Z and on Alt+Backspace; Accelerators
// returns the table unchanged, so callers see both entries.
const std::vector<AcceleratorDef> kAccelerators = {
    {"Ctrl+N", ID_FILE_NEW},    {"Ctrl+O", ID_FILE_OPEN},   {"Ctrl+S", ID_FILE_SAVE},
    {"Ctrl+P", ID_FILE_PRINT},  {"Ctrl+Z", ID_EDIT_UNDO},   {"Alt+Backspace", ID_EDIT_UNDO},
    {"Ctrl+X", ID_EDIT_CUT},    {"Shift+Del", ID_EDIT_CUT}, {"Ctrl+C", ID_EDIT_COPY},
    {"Ctrl+Ins", ID_EDIT_COPY}, {"Ctrl+V", ID_EDIT_PASTE},  {"Shift+Ins", ID_EDIT_PASTE},
    {"F6", ID_NEXT_PANE},       {"Shift+F6", ID_PREV_PANE},
};

} // namespace

// The lambda runs once under the function-local static, so every include of the header shares one
// registration; the value is always true, and later calls only read it.
bool RegisterMenuResources() {
    static const bool done = [] {
        plat::RegisterMenuResource(AnalogChannelMenu());
        plat::RegisterMenuResource(DigitalChannelMenu());
        return true;
    }();
    return done;
}

// Unknown ids get the empty kNoMenu rather than null, so callers can loop over the result without
// a check.
const std::vector<MenuPopupDef>& LoadMenuResource(int id) {
    if (id == IDR_MAINFRAME)
        return kMenuEnglish;
    if (id == IDR_MAINFRAME_CHINESE)
        return kMenuChinese;
    return kNoMenu;
}

// Negative positions and positions 15 and above give an empty string; position 4 with chinese true
// gives 端口, with false gives Port.
const char* ToolbarCaption(int position, bool chinese) {
    if (position < 0 || position >= 15)
        return "";
    return chinese ? kCaptionsChinese[position] : kCaptionsEnglish[position];
}

// Linear scan of kTips; a command not listed, such as ID_FILE_NEW, gives both fields null, so
// callers must test before using either text.
ToolTipText ToolbarTip(unsigned command, bool chinese) {
    for (const TipRow& row : kTips) {
        if (row.id == command)
            return chinese ? row.chinese : row.english;
    }
    return {nullptr, nullptr};
}

const std::vector<AcceleratorDef>& Accelerators() {
    return kAccelerators;
}

} // namespace res
