/*
 * Fetches the play controller from the scene's services on each call, so no pointer is kept here
 * that could outlast a scene.
 */
#include "game/Food/PlayReferee.h"

#include "game/Services/Instance.h"

PlayReferee* PlayReferee::instance() { return RequiredInstance(&SceneServices::referee, "Game"); }
