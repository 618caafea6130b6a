// Keeps the game library non-empty while its folders are being filled.
namespace game_library_anchor {
int anchor = 0;
}
