// String tables of the frame and the main form (UTF-8; converted to ANSI where a control wants it).
#pragma once

#include <string>

namespace res {

// Application title (string 57344) and the document template string 128.
inline constexpr const char* kAppTitle = "QV5208VivozeZiror";
inline constexpr const char* kDocTemplate =
    "QV5208VivozeZiror\n\nQV5208CodeTool\n\n\nQV5208VivozeZiror.Document\nQV5208VivozeZiror.Document";
inline constexpr const char* kIdleMessage = "Ready"; // status pane 0 when idle

// The tree's 16 texts (index 0 the root), Chinese and English. Index i (1..15) is also the help title
// of that page.
inline constexpr int kTreeItemCount = 16;
const char* TreeText(int index, bool english);

// Progress label 1008 and help group box 1004.
const char* ProgressLabel(bool english);
const char* HelpGroupTitle(bool english);

// The tree's info tip.
const char* TreeInfoTip(bool chinese);

// Tree pictures, beside the executable; n = 0..15 (the root's folder is written in lower case and is
// found through the case-insensitive path rule).
const char* TreePictureFile(int n);

// Messages of the whole-image save and open. The language is "0" Chinese, "2" Turkish, else English.
struct FileMessage {
    const char* text;
    const char* caption; // null: the application title
};
enum class FileFailure { CreateFile, WriteContents, OpenForRead, ShortRead };
FileMessage FileFailureMessage(FileFailure failure, const std::string& language);

// The question before edits not saved yet are thrown away (Yes saves first, No discards, Cancel keeps
// them): Chinese for language "0", English otherwise.
const char* SaveChangesQuestion(bool chinese);

// File dialogs' filters (Windows form "desc|pattern|...||"): Chinese for "0" and "3".
const char* ConfigFileFilter(const std::string& language);

} // namespace res
