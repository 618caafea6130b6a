#pragma once
// The files the tool reads, for the build's depfile: the pictures are painted again when any
// of them changes (a food's material or texture, a mesh, a shader, a font, an interface
// picture), with no list of inputs kept by hand.
//
// The C library's open calls pass through here: the executable's definitions of fopen, open and
// their kin come before the C library's, for the tool's code and for every library it loads
// (the game, the engine, FreeType, the GL driver), and hand on to the next definition. Only
// reads are noted; Linux with glibc (the desktop build's host).
#include <string>
#include <vector>

namespace album_art {

// From now on, every file opened for reading is noted.
void StartNotingReads();
// The regular files noted below one of `folders`, as absolute paths, sorted, each once.
std::vector<std::string> FilesReadBelow(const std::vector<std::string>& folders);
// Writes a Makefile-style depfile: `target`: every file in `inputs`. False when it cannot.
bool WriteDepfile(const std::string& path, const std::string& target, const std::vector<std::string>& inputs);

}  // namespace album_art
