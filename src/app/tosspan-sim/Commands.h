#pragma once
// The commands of tosspan-sim. Each takes the arguments after its own name and returns the exit
// status (0 fine, 1 failed, 2 bad usage).
struct SimCommand {
    const char* name;
    const char* usage;
    int (*run)(int argc, char** argv);
};

// The table of commands, ended by an entry with a null name (Commands.cpp).
extern const SimCommand kSimCommands[];

// The commands, one per file.
int RunStrings(int argc, char** argv);  // Strings.cpp
int RunScenario(int argc, char** argv);  // Run.cpp
int RunAudioDemo(int argc, char** argv);  // AudioDemo.cpp
int RunGallery(int argc, char** argv);  // Gallery.cpp
int RunPlay(int argc, char** argv);  // Play.cpp
int RunPanels(int argc, char** argv);  // Panels.cpp
int RunPanel(int argc, char** argv);  // PanelShot.cpp
int RunType(int argc, char** argv);  // Type.cpp
int RunAutopilot(int argc, char** argv);  // Autopilot.cpp
