/*
 * Turns text descriptions of sound effects into mixed samples. SoundLibrary::render splits a
 * reference into file and sound, and file() parses that file the first time it is asked for and
 * keeps the result. Parsing goes line by line, with read_tone filling a voice and a note from the
 * options of each tone line. Rendering then adds every tone of the sound into one buffer.
 */
#include "sound_effects.h"

#include <cmath>

#include "art.h"
#include "source_error.h"
#include "text.h"

namespace assetgen {
namespace {

void read_frequency(const std::string& value, Tone& tone) {
    auto arrow = value.find('>');
    double from = 0, to = 0;
    if (!parse_double(value.substr(0, arrow), from) || from <= 0 ||
        (arrow != std::string::npos && (!parse_double(value.substr(arrow + 1), to) || to <= 0)))
        throw SourceError("freq=" + value + " should be HZ or FROM>TO");
    tone.note.frequency = from;
    // The slide is kept in semitones: 330>110 gives 12 * log2(1/3), about -19.02. Without an
    // arrow, substr above took the whole value and the slide stays as it was.
    if (arrow != std::string::npos) tone.voice.slide += 12 * std::log2(to / from);
}

void read_arpeggio(const std::string& value, Tone& tone) {
    std::string name;
    // Running to i == size treats the end of the text like a comma, so the last name is handled
    // too. An empty name, as in "C5,,E5", is refused by note_frequency, so the list holds at least
    // one note when front() is called.
    for (size_t i = 0; i <= value.size(); ++i) {
        if (i < value.size() && value[i] != ',') {
            name += value[i];
            continue;
        }
        double hz = 0;
        if (!note_frequency(name, hz))
            throw SourceError("'" + name + "' is not a note like C5 or F#3");
        tone.note.arpeggio.push_back(hz);
        name.clear();
    }
    tone.note.frequency = tone.note.arpeggio.front();
}

Tone read_tone(const std::vector<std::string>& words) {
    Tone tone;
    if (words.size() < 2 || !wave_from_name(words[1], tone.voice.wave))
        throw SourceError("tone needs a wave: square, triangle, saw, sine or noise");
    Options o = read_options(words, 2);
    if (o.has("notes")) {
        read_arpeggio(o.text("notes", ""), tone);
        tone.note.arpeggio_step = o.real("step", 0.06);
        // By default the tone is held for one pass through the notes: three notes at 0.06 s make
        // 0.18 s. This must come before time= is read, which uses it as the fallback.
        tone.note.hold = tone.note.arpeggio_step * static_cast<double>(tone.note.arpeggio.size());
    } else {
        // freq= is read only on this path, so a line giving both notes= and freq= fails the
        // unused-option check below.
        read_frequency(o.required("freq"), tone);
    }
    tone.note.hold = o.real("time", tone.note.hold);
    tone.note.start = o.real("delay", 0);
    read_voice_options(o, tone.voice);
    // Must follow every option read, since an option counts as used only once it has been looked
    // up.
    o.check_all_used();
    return tone;
}

std::map<std::string, SoundEffect> read_sound_file(const std::string& path) {
    std::map<std::string, SoundEffect> sounds;
    SoundEffect* current = nullptr;
    for (const SourceLine& line : read_source_lines(path)) {
        auto words = split_words(line.text);
        try {
            if (words[0] == "sound") {
                if (words.size() != 2) throw SourceError("sound needs a name");
                if (sounds.count(words[1]))
                    throw SourceError("sound " + words[1] + " is defined twice");
                // Pointers to std::map values survive later insertions, so current stays valid
                // while more sounds are added.
                current = &sounds[words[1]];
            } else if (words[0] == "tone") {
                if (!current) throw SourceError("tone before any sound line");
                current->push_back(read_tone(words));
            } else {
                throw SourceError("expected a sound or tone line");
            }
        } catch (const SourceError& e) {
            // Errors thrown while handling a line carry no position; file and line number are
            // added here.
            fail_at(path, line.number, e.what());
        }
    }
    // Whether a sound stayed empty is known only after the last line, so this error names the
    // sound instead of a line.
    for (const auto& [name, effect] : sounds)
        if (effect.empty()) throw SourceError(path + ": sound " + name + " has no tone");
    return sounds;
}

}  // namespace

const std::map<std::string, SoundEffect>& SoundLibrary::file(const std::string& stem) {
    auto it = files_.find(stem);
    // If reading throws, nothing is stored and a later call tries again. The returned reference
    // stays valid as other files are added.
    if (it == files_.end())
        it = files_.emplace(stem, read_sound_file(dir_ + "/" + stem + ".txt")).first;
    return it->second;
}

Samples SoundLibrary::render(const std::string& reference) {
    auto [stem, name] = split_reference(reference);
    const auto& sounds = file(stem);
    auto it = sounds.find(name);
    if (it == sounds.end()) throw SourceError("sounds/" + stem + ".txt has no sound " + name);
    Samples out;
    unsigned seed = 1;
    // The seed depends only on the tone's place in the sound, so noise comes out the same on every
    // run. With wrap false, the buffer grows to fit the tone that ends last.
    for (const Tone& tone : it->second) render_note(tone.voice, tone.note, seed++, out, false);
    return out;
}

}  // namespace assetgen
