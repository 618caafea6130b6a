#pragma once
// One game per data folder: a second window would only fight the first over the saves. When
// another running game holds the data folder, this launch ends before its window opens, and the
// player is told why in a message box (a game started from a menu has no terminal) as well as on
// stderr.
namespace engine {
class World;
}

// True when another running game holds the World's data folder: the reason has been told, and
// the caller ends the launch (exit status 1).
bool RefusedAsSecondInstance(engine::World& world);
