#pragma once
// What the screen shows of an attempt: the play controller tells it through Game::display, and
// this connects it to the panels that show it. The main scene connects its panels (MainScene);
// a test scene connects the ones it builds.
//
//   attempt started   the in-game display and the flip counters open, the donation ask closes
//   flips left        the food's flip counter
//   play left         the in-game display and the flip counters close
//   failed            the in-game display closes
//   succeeded         the flip counters and the in-game display close
//   banner            the failure and success banners
//   result            the result screen, waited on while it is busy
//   stage select      the stage select at its current page
//   slow motion       the in-game display's slow-motion look
//
// A panel left out is skipped. The ones an attempt needs when it uses them are told missing as
// "<Name> not found." (once per World): the in-game display and the flip counters when an
// attempt starts, the stage select, the result screen, the banner.
class Game;
class UI_AskDonation;
class UI_FancyMessage;
class UI_Flip;
class UI_Game;
class UI_Result;
class UI_StageSelect;

struct PlayPanels {
    UI_Game* inGame = nullptr;
    UI_Flip* flip = nullptr;
    UI_StageSelect* stageSelect = nullptr;
    UI_Result* result = nullptr;
    UI_AskDonation* donation = nullptr;
    UI_FancyMessage* banner = nullptr;
};

void ConnectPlayDisplay(Game& game, const PlayPanels& panels);
