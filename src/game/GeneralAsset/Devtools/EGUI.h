#pragma once
// A name the developer tools keep for editor-side interface helpers. This game has none: the
// console draws with the engine's immediate-mode interface (engine/ui/ImmediateGui.h) directly.
// No state, no operations.
class EGUI {};
