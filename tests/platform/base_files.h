// Small file helpers for the tests of the settings file, paths and the log.
#pragma once

#include <QTemporaryDir>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

namespace testfiles {

inline std::string ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline void WriteBytes(const std::string& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
}

inline bool Exists(const std::string& path) {
    struct stat st {};
    return ::lstat(path.c_str(), &st) == 0;
}

// UTF-16LE bytes of a text, as the log file holds it.
inline std::string Utf16Le(std::u16string_view text) {
    std::string out;
    for (char16_t c : text) {
        out.push_back(static_cast<char>(c & 0xFF));
        out.push_back(static_cast<char>(c >> 8));
    }
    return out;
}

// A scratch folder that goes away with the object. `path()` has no trailing '/'.
class ScratchDir {
public:
    ScratchDir() : m_dir(QDir::tempPath() + "/qv-base-XXXXXX") {}
    std::string path() const { return m_dir.path().toStdString(); }
    std::string file(const std::string& name) const { return path() + "/" + name; }
    bool valid() const { return m_dir.isValid(); }

private:
    QTemporaryDir m_dir;
};

// Whether a folder refuses new files: one without write permission does, except for a user whom
// permissions do not stop (root).
inline bool RefusesNewFiles(const std::string& dir) {
    const std::string probe = dir + "/probe";
    const int fd = ::open(probe.c_str(), O_WRONLY | O_CREAT, 0666);
    if (fd < 0)
        return true;
    ::close(fd);
    ::unlink(probe.c_str());
    return false;
}

// An existing folder in which no file can be created. A folder without write permission serves,
// except for a user whom permissions do not stop (root); then a folder of the process file system.
class UnwritableDir {
public:
    UnwritableDir() {
        m_path = m_scratch.file("readonly");
        ::mkdir(m_path.c_str(), 0555);
        ::chmod(m_path.c_str(), 0555);
        if (!RefusesNewFiles(m_path))
            m_path = "/proc";
    }
    ~UnwritableDir() {
        if (m_path != "/proc")
            ::chmod(m_path.c_str(), 0755);
    }
    UnwritableDir(const UnwritableDir&) = delete;
    UnwritableDir& operator=(const UnwritableDir&) = delete;
    const std::string& path() const { return m_path; }

private:
    ScratchDir m_scratch;
    std::string m_path;
};

// A folder that already holds `files` (name, bytes) and cannot be written to. Where permissions do not
// bind (root), each name in `mustFail` is made a directory instead, so that opening it for writing
// fails all the same.
class ReadOnlyFolder {
public:
    ReadOnlyFolder(const std::vector<std::pair<std::string, std::string>>& files,
                   const std::vector<std::string>& mustFail) {
        m_path = m_scratch.file("readonly");
        ::mkdir(m_path.c_str(), 0755);
        for (const auto& [name, bytes] : files)
            WriteBytes(m_path + "/" + name, bytes);
        ::chmod(m_path.c_str(), 0555);
        if (!RefusesNewFiles(m_path))
            for (const std::string& name : mustFail)
                ::mkdir((m_path + "/" + name).c_str(), 0755);
    }
    ~ReadOnlyFolder() { ::chmod(m_path.c_str(), 0755); }
    ReadOnlyFolder(const ReadOnlyFolder&) = delete;
    ReadOnlyFolder& operator=(const ReadOnlyFolder&) = delete;
    const std::string& path() const { return m_path; }

private:
    ScratchDir m_scratch;
    std::string m_path;
};

// Changes the current directory for the life of a scope.
class ScopedCwd {
public:
    explicit ScopedCwd(const std::string& dir) {
        char buf[4096];
        m_old = ::getcwd(buf, sizeof buf) ? buf : "/";
        m_ok = ::chdir(dir.c_str()) == 0;
    }
    ~ScopedCwd() { (void)!::chdir(m_old.c_str()); }
    ScopedCwd(const ScopedCwd&) = delete;
    ScopedCwd& operator=(const ScopedCwd&) = delete;
    bool ok() const { return m_ok; }

private:
    std::string m_old;
    bool m_ok = false;
};

// A full disk while it is in scope: files still open and are created, but no byte can be written to
// them (the process's file-size limit is 0 and a write past it fails with EFBIG, SIGXFSZ ignored).
class ScopedFullDisk {
public:
    ScopedFullDisk() {
        m_ok = ::getrlimit(RLIMIT_FSIZE, &m_saved) == 0;
        if (!m_ok)
            return;
        m_oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        struct rlimit full = m_saved;
        full.rlim_cur = 0;
        m_ok = ::setrlimit(RLIMIT_FSIZE, &full) == 0;
    }
    ~ScopedFullDisk() {
        ::setrlimit(RLIMIT_FSIZE, &m_saved);
        std::signal(SIGXFSZ, m_oldHandler);
    }
    ScopedFullDisk(const ScopedFullDisk&) = delete;
    ScopedFullDisk& operator=(const ScopedFullDisk&) = delete;
    bool ok() const { return m_ok; }

private:
    struct rlimit m_saved {};
    void (*m_oldHandler)(int) = SIG_DFL;
    bool m_ok = false;
};

} // namespace testfiles
