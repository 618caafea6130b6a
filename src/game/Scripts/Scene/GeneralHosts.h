#pragma once
// The general library's hosts a scene without the main scene's services still needs: the save
// lock (SaveControl), the routine host (Routine), the job queue (ModalThread), the refresh round
// (Refresher) and the volume's glide (AudioManager), on one object "GeneralHosts", each put in
// the World's SceneServices. The main scene makes them among its own services (MainScene.cpp);
// MainWorld makes these when it is built alone (a test scene, a scenario, the sandbox), and a
// test that needs a host without a scene makes them here.
namespace engine {
class GameObject;
}

namespace GeneralHosts {
// Makes the hosts and fills their SceneServices fields; the object carrying them.
engine::GameObject* Build();
}  // namespace GeneralHosts
