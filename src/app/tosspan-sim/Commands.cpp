#include "Commands.h"

const SimCommand kSimCommands[] = {
    {"strings", "strings [--lang en|jp|id] [--assets DIR]", RunStrings},
    {"run", "run SCENARIO.json [--foods DIR]", RunScenario},
    {nullptr, nullptr, nullptr},
};
