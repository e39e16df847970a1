// Runs a check in a child process that may read but not write the given files and folders.
#pragma once

#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <system_error>
#include <vector>

// The folder is opened to everyone first, so that only the locked paths are out of reach. A child started as root
// becomes an unprivileged user, for whom permissions hold; otherwise the locked paths lose their write bits.
// Returns whether the check passed; the paths get their write bits back afterwards.
inline bool RunWithoutWriteAccess(const std::filesystem::path& folder, const std::vector<std::filesystem::path>& locked,
                                  const std::function<bool()>& check) {
    namespace fs = std::filesystem;
    constexpr auto kWrite = fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write;
    std::error_code failed;
    fs::permissions(folder, fs::perms::all, failed);
    for (const fs::path& path : locked) fs::permissions(path, kWrite, fs::perm_options::remove, failed);
    const pid_t child = ::fork();
    if (child == 0) {
        constexpr uid_t kNobody = 65534;
        if (::geteuid() == 0 && (::setgid(kNobody) != 0 || ::setuid(kNobody) != 0)) ::_exit(2);
        ::_exit(check() ? 0 : 1);
    }
    int status = 0;
    if (child > 0) ::waitpid(child, &status, 0);
    for (const fs::path& path : locked) fs::permissions(path, fs::perms::owner_write, fs::perm_options::add, failed);
    return child > 0 && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}
