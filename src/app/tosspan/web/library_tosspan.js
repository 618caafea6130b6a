// What the game's code needs from emscripten's JavaScript library beyond what it names itself:
// SDL's Web Audio backend calls these two without declaring them.
mergeInto(LibraryManager.library, {
  tosspan_web_library__deps: ['$autoResumeAudioContext', '$dynCall'],
  tosspan_web_library: function () {},
});
