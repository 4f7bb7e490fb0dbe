#pragma once
// The music tracker. A tune is text under assets/music/:
//
//   tempo 140                                  beats per minute
//   instrument lead square duty=0.25 vol=0.2   a wave and the voice options of synth.h,
//                                              plus gate= (the held part of each note, 0.9)
//   section verse                              a stretch of music...
//   lead: E4/8 G4/8 A4/4 [C4 E4 G4]/2          ...one line per instrument playing in it
//   bass: (A2/8 A3/8)*4 r/2                    lines of one instrument follow each other
//   play intro verse verse                     the order of sections
//
// A note is a pitch (C4, F#3, Bb5) with /N for its length, 4/N beats, and '.' for
// half as long again; r rests, - holds the last note, [..] is a chord, (..)*N repeats.
// A note without /N keeps the length before it. The whole piece loops: notes that
// ring past the end come round to its start.

#include <string>

#include "synth.h"

namespace assetgen {

Samples render_tune(const std::string& path);

}  // namespace assetgen
