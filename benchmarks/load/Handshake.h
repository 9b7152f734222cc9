#pragma once

// How the benchmark and its host program tell each other to go on, over a pair of sockets.

#include <sched.h>
#include <sys/socket.h>

#include <cerrno>

inline bool Signal(int socket)
{
    return send(socket, "!", 1, MSG_NOSIGNAL) == 1;
}

/// False when the other side has gone. It polls, since waking a process would add to the time that is measured.
inline bool AwaitSignal(int socket)
{
    for (char signal = 0;; sched_yield()) {
        const ssize_t received = recv(socket, &signal, 1, MSG_DONTWAIT);
        if (received >= 0 || errno != EAGAIN)
            return received == 1;
    }
}
