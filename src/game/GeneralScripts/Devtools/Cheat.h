#pragma once
// A name the developer tools keep for cheats. The game's only cheat is the console's
// "UnlockAll" (Devtools_Commands); this class has no state and no operations.
class Cheat {};
