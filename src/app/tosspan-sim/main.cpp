// tosspan-sim: the game without a window (scenarios, replays, strings, renders, audio).
//   tosspan-sim COMMAND [ARGS...]
#include <cstdio>
#include <cstring>

#include "Commands.h"

namespace {
int Usage() {
    std::fprintf(stderr, "usage: tosspan-sim COMMAND [ARGS...]\ncommands:\n");
    for (const SimCommand* c = kSimCommands; c->name; ++c) std::fprintf(stderr, "  %s\n", c->usage);
    return 2;
}
}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) return Usage();
    for (const SimCommand* c = kSimCommands; c->name; ++c)
        if (std::strcmp(argv[1], c->name) == 0) return c->run(argc - 2, argv + 2);
    std::fprintf(stderr, "tosspan-sim: unknown command '%s'\n", argv[1]);
    return Usage();
}
