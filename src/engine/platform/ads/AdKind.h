#pragma once
// The two kinds of full-screen ad. Code written once for both (a network's ad, a game's
// controller) takes the kind as a template parameter; FullScreenAdOf (AdsSdk.h) names each
// kind's interface.
namespace engine {

enum class AdKind { Interstitial, Rewarded };

}  // namespace engine
