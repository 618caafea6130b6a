#include "Commands.h"

const SimCommand kSimCommands[] = {
    {"strings", "strings [--lang en|jp|id] [--assets DIR]", RunStrings},
    {"run", "run SCENARIO.json [--assets DIR]", RunScenario},
    {"audio-demo", "audio-demo OUT.wav", RunAudioDemo},
    {nullptr, nullptr, nullptr},
};
