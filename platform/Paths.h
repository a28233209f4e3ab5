// Where the program finds its own files.
//
// Paths in the program's texts are written with '\' (as the settings file, the pictures and the log
// were named on the program's first platform); `ToNativePath` turns them into '/' paths. Resource files
// are looked up through `ResolvePath`, which tolerates a different letter case in any component, so
// "pic\tree\00root.bmp" finds "pic/Tree/00root.bmp". File names never pass through the ANSI code page.
#pragma once

#include <string>
#include <string_view>

namespace plat {

// The folder of the running executable, with a trailing '/'.
std::string GetExeDirectory();
// Makes `GetExeDirectory` answer `dir` (a trailing '/' is added when missing); an empty text restores
// the real folder. Tests use it to put "beside the executable" into a scratch folder.
void SetExeDirectoryForTest(std::string dir);

// The current directory, without a trailing '/' (except for the root itself).
std::string GetCurrentDirectory();

// '\' becomes '/'; nothing else changes.
std::string ToNativePath(std::string_view path);

// The native form of `path`. When that does not exist, each component that is missing as written is
// looked up in its folder ignoring ASCII letter case; when no such entry exists either, the native
// form is returned unchanged, so the caller's open fails as it would have.
std::string ResolvePath(std::string_view path);

} // namespace plat
