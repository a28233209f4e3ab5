// Opening the files a user or the program's folder names, without ever waiting on one.
//
// A name can stand for something that is not a file: a named pipe, whose plain open waits for the
// other end for ever; a device, which never ends (/dev/zero) or is a port that reacts to being opened;
// a folder. The program reads and writes regular files only, so every open of a file it did not just
// create goes through here: the name is looked at first, so a device or a pipe is not even opened,
// and the open that follows cannot block and is checked once more on the descriptor itself, so a file
// swapped for a pipe in between is refused too. Qt-free, like the image library that uses it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <limits>
#include <string>
#include <sys/types.h>
#include <vector>

namespace plat {

// Opens `path` with the open flags given (O_RDONLY, O_WRONLY | O_CREAT | O_TRUNC, ...) and returns
// the descriptor, or -1 with errno set. The open never blocks and never makes a terminal the
// controlling one; anything but a regular file is refused (errno EISDIR for a folder, ENODEV for a
// pipe, socket or device) and, when the flags create, left as it was. The descriptor is
// close-on-exec and blocking again, as a regular file's always is.
int OpenRegularFile(const std::string& path, int flags, mode_t mode = 0666);

enum class ReadFileResult {
    Ok,
    Missing,    // nothing at the path (ENOENT)
    CannotOpen, // no regular file could be opened there: not one, no permission, ...
    ReadFailed, // the file opened but a read failed; `bytes` holds what came before
};

// Reads a regular file from its start: the whole file, or its first `limit` bytes when it is longer.
ReadFileResult ReadRegularFile(const std::string& path, std::vector<std::uint8_t>& bytes,
                               std::size_t limit = std::numeric_limits<std::size_t>::max());

} // namespace plat
