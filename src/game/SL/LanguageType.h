#pragma once
// The game's languages in their declared order. The values are stored in saves: never reorder.
enum class LanguageType { En = 0, Jp = 1, Id = 2 };
