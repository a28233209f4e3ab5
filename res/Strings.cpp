/*
 * Keeps the tree, label, picture and file-message texts in fixed arrays and selects one by index
 * and language. Index lookups outside 0..15 give an empty string. Two kinds of language switch
 * coexist: a bool for the tree and label texts, and a language-code string for the file messages
 * and the file filter, where an unrecognised code falls back to English.
 */
#include "res/Strings.h"

namespace res {

namespace {

// Both text arrays and kTreePictures are sized by kTreeItemCount, so adding a tree item needs an
// entry in all three.
const char* const kTreeChinese[kTreeItemCount] = {
    "QV-510",   "系统用户设置", "通讯录",   "接收组管理", "数字信道", "模拟信道", "区域管理", "快捷消息",
    "通话记录", "加密",         "扫描列表", "漫游列表",   "远程控制", "基本配置", "按键",     "对讲机信息",
};
const char* const kTreeEnglish[kTreeItemCount] = {
    "QV-510",         "System setting", "Contacts",  "Rx group",          "Digital channel", "Analog channel",
    "Zone",           "Quick text",     "Call logs", "Encrypt",           "Scan list",       "Roam list",
    "Remote control", "Basic setup",    "Buttons",   "Radio information",
};

const char* const kTreePictures[kTreeItemCount] = {
    "pic/tree/00root.bmp",        "pic/Tree/00SystemSetting.bmp", "pic/Tree/01Contacts.bmp",
    "pic/Tree/02RxGroup.bmp",     "pic/Tree/03DigCha.bmp",        "pic/Tree/04AnaCha.bmp",
    "pic/Tree/05Zone.bmp",        "pic/Tree/06Text.bmp",          "pic/Tree/07CallLogs.bmp",
    "pic/Tree/08Encrypt.bmp",     "pic/Tree/09ScanList.bmp",      "pic/Tree/10RoamList.bmp",
    "pic/Tree/11MachineInfo.bmp", "pic/Tree/12RemoteControl.bmp", "pic/Tree/13BasicSetup.bmp",
    "pic/Tree/14Button.bmp",
};

// Columns are English, Chinese, Turkish; FileFailureMessage chooses a column by language code, not
// by position.
struct FileMessageRow {
    FileMessage english, chinese, turkish;
};

// The "?" characters of the Turkish texts are part of the texts.
const FileMessageRow kFileMessages[] = {
    {{"Failed to create file!", "error"}, {"创建文件 失败!", "错误"}, {"Dosya olu?turulamad? !", "Hata"}},
    {{"Error writing file contents!", "error"},
     {"写入文件内容错误!", "错误"},
     {"Dosya i?eri?i yazma hatas? !", "Hata"}},
    {{"Failed to read file!", nullptr},
     {"读取文件失败!", nullptr},
     {"Yap?land?rma dosyas? okunamad? !", nullptr}},
    {{"Error reading file content", "Error"},
     {"读取文件内容错误", "错误"},
     {"Dosya i?eri?i okunurken hata olu?tu", "Hata"}},
};

} // namespace

// Unlike TreeInfoTip and SaveChangesQuestion, the flag here is true for English.
const char* TreeText(int index, bool english) {
    if (index < 0 || index >= kTreeItemCount)
        return "";
    return english ? kTreeEnglish[index] : kTreeChinese[index];
}

const char* ProgressLabel(bool english) {
    return english ? "progress" : "进度";
}
const char* HelpGroupTitle(bool english) {
    return english ? "Help" : "帮助栏";
}
const char* TreeInfoTip(bool chinese) {
    return chinese ? "双击切换模块" : "Double click to switch modules";
}

const char* SaveChangesQuestion(bool chinese) {
    return chinese ? "配置已修改，是否保存？" : "The configuration has been changed. Do you want to save it?";
}

const char* TreePictureFile(int n) {
    if (n < 0 || n >= kTreeItemCount)
        return "";
    return kTreePictures[n];
}

// The enum value indexes kFileMessages directly, so the rows must stay in FileFailure order;
// ShortRead with language "2" picks the fourth row's Turkish text with caption Hata.
FileMessage FileFailureMessage(FileFailure failure, const std::string& language) {
    const FileMessageRow& row = kFileMessages[static_cast<int>(failure)];
    if (language == "0")
        return row.chinese;
    if (language == "2")
        return row.turkish;
    return row.english;
}

// Codes "0" and "3" get the Chinese filter and every other code the English one, while
// FileFailureMessage treats "3" as English.
const char* ConfigFileFilter(const std::string& language) {
    if (language == "0" || language == "3")
        return "bin文件(*.bin)|*.bin|所有文件(*.*)|*.*||";
    return "bin file(*.bin)|*.bin|all file(*.*)|*.*||";
}

} // namespace res
