// What the library adds to the start of a host: mapping, binding every symbol, and its registration rows.

#include "benchmarks/Support.h"
#include "benchmarks/load/Handshake.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <optional>

namespace {

/// A new process that has started, and is about to load the library.
class Host
{
public:
    Host()
    {
        int sockets[2];
        Require(socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, sockets) == 0, "sockets can be made");
        _Socket = sockets[0];

        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, sockets[1], STDIN_FILENO);
        char program[] = QUILLON_BENCH_HOST, library[] = QUILLON_LIBRARY;
        char* const arguments[] = {program, library, nullptr};
        const int error = posix_spawn(&_Process, program, &actions, nullptr, arguments, environ);
        posix_spawn_file_actions_destroy(&actions);
        close(sockets[1]);
        Require(error == 0 && AwaitSignal(_Socket), "the host starts");
    }

    ~Host()
    {
        close(_Socket);
        waitpid(_Process, nullptr, 0);
    }

    Host(const Host&) = delete;
    Host& operator=(const Host&) = delete;

    void LoadLibrary() const { Require(Signal(_Socket) && AwaitSignal(_Socket), "the library loads"); }

private:
    int _Socket = -1;
    pid_t _Process = 0;
};

void Load(benchmark::State& state)
{
    std::optional<Host> host;
    for (auto _ : state) {
        {
            const Untimed untimed(state);
            host.emplace();
        }
        host->LoadLibrary();
    }
}
BENCHMARK(Load);

} // namespace
