// runner-server started as a child process on a free port, for the tests that kill a server or starve its disk.
#pragma once

#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

namespace servertest {

struct ServerChildOptions {
    std::vector<std::string> flags;
    // Where its standard error (the request and store log) goes; empty: nowhere.
    std::filesystem::path log;
    // The largest file it may write, in bytes (a disk that fills up); 0: no limit.
    long maxFileBytes = 0;
};

class ServerChild {
public:
    using Options = ServerChildOptions;

    // Starts runner-server --data DATA --port 0 with the options' flags; the port is read from its first line.
    ServerChild(const std::filesystem::path& data, const Options& options = {}) {
        int out[2];
        if (::pipe(out) != 0) return;
        const std::string program = (std::filesystem::path(RUNNER_BINARY_DIR) / "bin" / "runner-server").string();
        std::vector<std::string> args = {program, "--data", data.string(), "--port", "0"};
        args.insert(args.end(), options.flags.begin(), options.flags.end());
        std::vector<char*> argv;
        for (std::string& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        const std::string log = options.log.empty() ? "/dev/null" : options.log.string();
        pid_ = ::fork();
        if (pid_ == 0) {
            ::dup2(out[1], STDOUT_FILENO);
            const int err = ::open(log.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
            if (err >= 0) ::dup2(err, STDERR_FILENO);
            ::close(out[0]);
            if (options.maxFileBytes > 0) {
                // a write past the limit fails with an error, as on a full disk, instead of ending the process
                ::signal(SIGXFSZ, SIG_IGN);
                const rlimit limit{static_cast<rlim_t>(options.maxFileBytes), static_cast<rlim_t>(options.maxFileBytes)};
                ::setrlimit(RLIMIT_FSIZE, &limit);
            }
            ::execv(program.c_str(), argv.data());
            ::_exit(127);
        }
        ::close(out[1]);
        std::string line;
        char c = 0;
        while (pid_ > 0 && ::read(out[0], &c, 1) == 1 && c != '\n') line += c;
        ::close(out[0]);
        const size_t colon = line.rfind(':');
        if (line.rfind("runner-server: listening on ", 0) == 0 && colon != std::string::npos)
            port_ = std::stoi(line.substr(colon + 1));
    }
    ~ServerChild() { Kill(); }
    ServerChild(const ServerChild&) = delete;
    ServerChild& operator=(const ServerChild&) = delete;

    void Kill() {
        if (pid_ <= 0) return;
        ::kill(pid_, SIGKILL);
        int status = 0;
        ::waitpid(pid_, &status, 0);
        pid_ = -1;
    }
    int port() const { return port_; }

private:
    pid_t pid_ = -1;
    int port_ = 0;
};

}  // namespace servertest
