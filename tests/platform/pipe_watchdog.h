// Named pipes for the tests of "only regular files are opened", and a watchdog that keeps such a
// test from hanging when the code under test waits on a pipe after all.
#pragma once

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace testfiles {

inline bool MakePipe(const std::string& path) {
    return ::mkfifo(path.c_str(), 0666) == 0;
}

inline bool IsPipe(const std::string& path) {
    struct stat st {};
    return ::lstat(path.c_str(), &st) == 0 && S_ISFIFO(st.st_mode);
}

// An open of a pipe's read end waits for a writer, and a read from it for data or the writer's
// close. After `grace`, and until the scope ends, the watchdog opens and closes the write end of
// each pipe over and over: that succeeds only while someone holds or waits on the read end, ends the
// wait, and leaves a read nothing but the pipe's end. So code that opens a pipe it should have
// refused makes its test fail (`Fired()`) instead of hanging it. Code that never opens the pipe, or
// opens it without waiting and lets go at once, never makes it fire.
class PipeWatchdog {
public:
    explicit PipeWatchdog(std::vector<std::string> pipes,
                          std::chrono::milliseconds grace = std::chrono::milliseconds(2000))
        : m_pipes(std::move(pipes)), m_thread([this, grace] { Run(grace); }) {}
    ~PipeWatchdog() {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_stop = true;
        }
        m_wake.notify_all();
        m_thread.join();
    }
    PipeWatchdog(const PipeWatchdog&) = delete;
    PipeWatchdog& operator=(const PipeWatchdog&) = delete;

    // Whether the code under test held a pipe's read end open past the grace time.
    bool Fired() const { return m_fired; }

private:
    void Run(std::chrono::milliseconds grace) {
        std::unique_lock<std::mutex> lock(m_mutex);
        if (m_wake.wait_for(lock, grace, [this] { return m_stop; }))
            return;
        while (!m_stop) {
            for (const std::string& pipe : m_pipes) {
                const int fd = ::open(pipe.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
                if (fd >= 0) {
                    ::close(fd);
                    m_fired = true;
                }
            }
            m_wake.wait_for(lock, std::chrono::milliseconds(10), [this] { return m_stop; });
        }
    }

    std::vector<std::string> m_pipes;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    bool m_stop = false;
    std::atomic<bool> m_fired{false};
    std::thread m_thread;
};

} // namespace testfiles
