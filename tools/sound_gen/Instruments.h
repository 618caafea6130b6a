#pragma once
// One-note renderers: each returns a mono note from its attack to the end of its ring, at a
// peak level of about `velocity` (0..1). `holdSeconds` is how long the key is held, for the
// instruments that are damped when released. `seed` varies noise from note to note.
#include <cstdint>
#include <vector>

namespace sg {

using Mono = std::vector<float>;

// Tuned bars: a warm woody lead, bright at the mallet's strike.
Mono Marimba(double hz, float velocity, uint64_t seed);
// A toy glockenspiel: pure, high and long.
Mono Glockenspiel(double hz, float velocity);
// A soft FM electric piano for chords.
Mono EPiano(double hz, float velocity, double holdSeconds);
// A round plucked synth bass with a closing filter.
Mono PluckBass(double hz, float velocity, double holdSeconds);
// A nylon-string guitar (Karplus-Strong string with a small body).
Mono Guitar(double hz, float velocity, double holdSeconds, uint64_t seed);
// A brass voice (trumpet or trombone by range): bright "blat" attack, delayed vibrato.
// `wah` > 0 adds a plunger-mute filter swell of that depth.
Mono Brass(double hz, float velocity, double holdSeconds, double vibratoCents = 18, double wah = 0);
// A glassy FM bell.
Mono Bell(double hz, float velocity, double decaySeconds);

// Drums and hand percussion.
Mono Kick(float velocity);
Mono Snare(float velocity, uint64_t seed);
Mono CrossStick(float velocity, uint64_t seed);
Mono HiHat(float velocity, bool open, uint64_t seed);
Mono Shaker(float velocity, uint64_t seed);
Mono HandClap(float velocity, uint64_t seed);
Mono Conga(double hz, float velocity, bool slap, uint64_t seed);
Mono Clave(float velocity);
Mono Tambourine(float velocity, uint64_t seed);
Mono Crash(float velocity, uint64_t seed);
Mono Timpani(double hz, float velocity, uint64_t seed);

}  // namespace sg
