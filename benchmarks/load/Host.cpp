// A host that has the platform and nothing else. It signals on its standard input that it has started, waits for the
// word, loads the library that its argument names, and signals again.

#include "benchmarks/load/Handshake.h"

#include <dlfcn.h>
#include <unistd.h>

#include <cstdio>

int main(int argc, char** argv)
{
    if (argc != 2 || !Signal(STDIN_FILENO) || !AwaitSignal(STDIN_FILENO))
        return 2;
    if (!dlopen(argv[1], RTLD_NOW)) {
        std::fprintf(stderr, "%s\n", dlerror());
        return 1;
    }
    return Signal(STDIN_FILENO) ? 0 : 2;
}
