#include "Commands.h"

const SimCommand kSimCommands[] = {
    {"strings", "strings [--lang en|jp|id] [--assets DIR]", RunStrings},
    {nullptr, nullptr, nullptr},
};
