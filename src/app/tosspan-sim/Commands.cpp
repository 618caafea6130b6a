/*
 * Ties each command word to its usage text and the function that runs it. The table stores no
 * length, so a new command has to go above the closing null entry, or a walk that stops there
 * would miss it.
 */
#include "Commands.h"

// The usage texts leave out the program's name.
const SimCommand kSimCommands[] = {
    {"strings", "strings [--lang en|jp|id] [--assets DIR]", RunStrings},
    {"type", "type TEXT [--sl] [--lang en|jp|id] [--assets DIR]", RunType},
    {"run", "run SCENARIO.json [--assets DIR] [--render OUT.png [--size WxH]]", RunScenario},
    {"audio-demo", "audio-demo OUT.wav", RunAudioDemo},
    {"play", "play SCRIPT.json [--data DIR] [--shots DIR] [--size WxH] [--assets DIR] [--record FILE] | play --replay FILE [--data DIR] [--shots DIR]", RunPlay},
    {"gallery", "gallery OUT.png [--size WxH]", RunGallery},
    {"panel", "panel dialogue|note|banner|choices|autoplay OUT.png [--size WxH] [--at SECONDS] [--lang en|jp|id]",
     RunPanel},
    {"panels", "panels OUT_DIR [--size WxH] [--lang en|jp|id]", RunPanels},
    {"autopilot", "autopilot [--data DIR] [--attempts N] [--assets DIR]", RunAutopilot},
    {nullptr, nullptr, nullptr},
};
