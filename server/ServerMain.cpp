// runner-server: the game's server as a program of its own, until it is stopped by a signal.
#include <signal.h>

#include <cstdio>
#include <mutex>
#include <string>
#include <vector>

#include "server/GameServer.h"
#include "server/ServerOptions.h"

using namespace server;

namespace {

// Turns the command line into settings, starts the server and sleeps until SIGINT or SIGTERM
// arrives, then stops the server and returns 0. Options, content folder and start are tried in
// that order, and a failure in one ends the program with a message on standard error. Log lines
// pass through one mutex, so that lines from several threads do not mix.
std::mutex logMutex;

void LogLine(const std::string& line) {
    std::lock_guard lock(logMutex);
    std::fprintf(stderr, "%s\n", line.c_str());
}

}  // namespace

int main(int argc, char** argv) {
    std::string error;
    const std::optional<ServerOptions> options = ServerOptions::Parse({argv + 1, argv + argc}, error);
    if (!options) {
        std::fprintf(stderr, "%s\n", error.c_str());
        // Exit code 2 means the command line was wrong; Parse's error already carries the
        // program's name.
        return 2;
    }
    if (options->help) {
        std::fputs(ServerOptions::Help(), stdout);
        return 0;
    }
    const auto content = engine::ContentRoot::Resolve(engine::ContentRoot::ProgramFolder(), options->content,
                                                      "terrain/scenes.json", error);
    if (!content) {
        std::fprintf(stderr, "runner-server: %s; name one with --content DIR\n", error.c_str());
        // Without --content the command line is not to blame, hence 1.
        return options->content.empty() ? 1 : 2;
    }
    ServerSettings settings = ServerSettings::ForContent(*content, options->data);
    settings.threads = options->threads;
    settings.likesPerMinute = options->likesPerMinute;
    settings.store = options->store;
    settings.storeConnections = options->storeConnections;
    settings.trustedProxy = options->trustedProxy;
    settings.requestLog = LogLine;
    settings.log = LogLine;

    // the signals that end the server are waited for here, so that it stops between requests
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    // New threads inherit this mask, so it is set before the server is made; in a thread that left
    // the signals unblocked, their default action would end the process without Stop.
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    GameServer server(settings);
    std::string note;
    if (!server.Start(options->host, options->port, error, &note)) {
        std::fprintf(stderr, "runner-server: %s\n", error.c_str());
        return 1;
    }
    if (!note.empty()) LogLine("runner-server: " + note);
    // With --port 0 the system picks the port, so the server is asked for the real one.
    std::printf("runner-server: listening on http://%s:%d\n", options->host.c_str(), server.port());
    // Into a pipe or file the line would otherwise stay in the buffer during the wait below.
    std::fflush(stdout);
    int received = 0;
    sigwait(&stopSignals, &received);
    server.Stop();
    LogLine("runner-server: stopped");
    return 0;
}
