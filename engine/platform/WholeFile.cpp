// Whole-file writes through a flushed temporary file and a rename.
#include "engine/platform/WholeFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

namespace engine {

namespace {

// One write may take only part of the text, so the loop carries on from the bytes already done and
// retries after an interrupting signal. Empty text succeeds without a write.
bool WriteAll(int fd, const std::string& text) {
    size_t done = 0;
    while (done < text.size()) {
        const ssize_t wrote = ::write(fd, text.data() + done, text.size() - done);
        if (wrote < 0 && errno == EINTR) continue;
        if (wrote <= 0) return false;
        done += static_cast<size_t>(wrote);
    }
    return true;
}

}  // namespace

std::string WholeFile::Write(const std::filesystem::path& output, const std::string& text) {
    namespace fs = std::filesystem;
    std::error_code ec;
    // The status is read without following links, so a link counts as not regular and is refused,
    // while a missing output passes.
    const fs::file_status existing = fs::symlink_status(output, ec);
    if (fs::exists(existing) && !fs::is_regular_file(existing))
        return output.string() + " exists and is not a regular file; it is left as it is";
    const fs::path folder = output.has_parent_path() ? output.parent_path() : fs::path(".");
    fs::create_directories(folder, ec);
    if (ec) return "cannot make the folder " + folder.string() + ": " + ec.message();
    constexpr const char* kEnding = ".part";
    // The temporary file sits in the output's own folder because a rename cannot cross
    // filesystems. mkstemps fills in the six X's and must be told the length of the ending after
    // them, 5 for ".part".
    std::string temp = (folder / (output.filename().string() + ".XXXXXX" + kEnding)).string();
    const int fd = ::mkstemps(temp.data(), static_cast<int>(std::strlen(kEnding)));
    if (fd < 0) return "cannot write beside " + output.string() + ": " + std::strerror(errno);
    ::fchmod(fd, 0644);
    // Flushing before the rename keeps the output from naming a file whose contents never reached
    // the disk.
    const bool written = WriteAll(fd, text) && ::fsync(fd) == 0;
    const int writeErrno = errno;
    const bool closed = ::close(fd) == 0;
    if (!written || !closed) {
        ::unlink(temp.c_str());
        return "cannot write " + output.string() + ": " + std::strerror(written ? errno : writeErrno);
    }
    if (::rename(temp.c_str(), output.c_str()) != 0) {
        // Kept first, since unlink may change errno.
        const int renameErrno = errno;
        ::unlink(temp.c_str());
        return "cannot put " + output.string() + " in place: " + std::strerror(renameErrno);
    }
    return {};
}

}  // namespace engine
