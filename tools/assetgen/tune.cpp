/*
 * Turns a tune's text into one looping stereo buffer. read_tune builds a Tune line by line; an
 * instrument must be declared before its notes, which pass through separate_groups, expand_repeats
 * and append_events to become events timed in beats. render_tune lays the sections end to end in
 * play order, converts beats to seconds and has render_note mix each pitch in. Errors inside a
 * line are thrown as SourceError and get file and line in read_tune.
 */
#include "tune.h"

#include <cmath>
#include <map>

#include "source_error.h"
#include "text.h"

namespace assetgen {
namespace {

struct Instrument {
    Voice voice;
    double gate = 0.9;
};

// Times are in beats from the start of the section, not in seconds, so the tempo matters only in
// render_tune.
struct Event {
    double beat = 0, length = 0;
    std::vector<double> frequencies;  // empty: a rest
};

struct Section {
    std::map<std::string, std::vector<Event>> channels;
    std::map<std::string, double> lengths;  // beats per channel
};

struct Tune {
    double tempo = 120;
    std::map<std::string, Instrument> instruments;
    std::map<std::string, Section> sections;
    std::vector<std::string> order;
};

// (..)*N groups written out, innermost first.
std::vector<std::string> expand_repeats(const std::vector<std::string>& tokens, size_t& i,
                                        bool inside) {
    std::vector<std::string> out;
    while (i < tokens.size()) {
        const std::string& t = tokens[i++];
        if (t == "(") {
            // i is shared with the nested call, which returns just past its ")*N", so tokens[i -
            // 1] is that token. "( a ( b )*2 )*2" comes out as a b b a b b.
            std::vector<std::string> group = expand_repeats(tokens, i, true);
            const std::string& close = tokens[i - 1];
            int times = 0;
            if (!parse_int(close.substr(2), times) || times < 1)
                throw SourceError("')" + close.substr(1) + "' should be )*N");
            for (int k = 0; k < times; ++k) out.insert(out.end(), group.begin(), group.end());
        } else if (t.rfind(")*", 0) == 0) {
            if (!inside) throw SourceError("')*' without its '('");
            return out;
        } else {
            out.push_back(t);
        }
    }
    if (inside) throw SourceError("'(' without its ')*N'");
    return out;
}

// "/8." after a pitch: 4/8 beats, and half again for the dot; none keeps the last length.
double read_length(const std::string& suffix, double last) {
    if (suffix.empty()) return last;
    bool dotted = suffix.back() == '.';
    // For "/8." the dot is cut, den is "8", and the result is 4 / 8 * 1.5 = 0.75 beats.
    std::string den = suffix.substr(1, suffix.size() - 1 - (dotted ? 1 : 0));
    int n = 0;
    if (suffix[0] != '/' || !parse_int(den, n) || n <= 0)
        throw SourceError("'" + suffix + "' should be /N or /N.");
    return 4.0 / n * (dotted ? 1.5 : 1.0);
}

double pitch(const std::string& name) {
    double hz = 0;
    if (!note_frequency(name, hz))
        throw SourceError("'" + name + "' is not a note like C4, F#3 or Bb5");
    return hz;
}

// "(D2/8" and "D3/8)*4)*2" into "(", "D2/8" and "D3/8", ")*4", ")*2": brackets may touch their
// notes.
std::vector<std::string> separate_groups(const std::vector<std::string>& words) {
    std::vector<std::string> out;
    for (std::string w : words) {
        while (w.size() > 1 && w[0] == '(') out.push_back("("), w.erase(0, 1);
        // Every ")*N" after the first character starts a token of its own.
        for (size_t cut; (cut = w.find(")*", 1)) != std::string::npos;) {
            // The search starts at 1, or a piece already beginning with ")*" would be cut at 0 for
            // ever. "D3/8)*4)*2" gives "D3/8", then ")*4", and ")*2" is left.
            out.push_back(w.substr(0, cut));
            w.erase(0, cut);
        }
        out.push_back(w);
    }
    return out;
}

void append_events(const std::vector<std::string>& words, std::vector<Event>& events,
                   double& beat) {
    size_t i = 0;
    std::vector<std::string> tokens = expand_repeats(separate_groups(words), i, false);
    // Each line starts again at one beat; a length does not carry over from the line before.
    double length = 1;
    for (size_t k = 0; k < tokens.size(); ++k) {
        std::string t = tokens[k];
        Event e;
        if (t[0] == '[') {
            // split_words has cut a chord at its blanks, so "[C4", "E4", "G4]/2" are gathered up
            // to the ']'. What follows it is the length, here 2 beats for the whole chord.
            std::vector<std::string> parts;
            std::string rest = t.substr(1);
            while (rest.find(']') == std::string::npos) {
                parts.push_back(rest);
                if (++k == tokens.size()) throw SourceError("'[' without its ']'");
                rest = tokens[k];
            }
            auto close = rest.find(']');
            if (close > 0) parts.push_back(rest.substr(0, close));
            for (const std::string& p : parts) e.frequencies.push_back(pitch(p));
            length = read_length(rest.substr(close + 1), length);
        } else {
            auto slash = t.find('/');
            std::string head = t.substr(0, slash);
            length = read_length(slash == std::string::npos ? "" : t.substr(slash), length);
            // '-' lengthens the last event instead of adding one, so the note is not struck again;
            // that event may come from an earlier line. A rest leaves nothing to hold.
            if (head == "-") {
                if (events.empty() || events.back().frequencies.empty())
                    throw SourceError("'-' holds no note");
                events.back().length += length;
                beat += length;
                continue;
            }
            if (head != "r") e.frequencies.push_back(pitch(head));
        }
        e.beat = beat, e.length = length;
        beat += length;
        events.push_back(std::move(e));
    }
}

Instrument read_instrument(const std::vector<std::string>& w) {
    Instrument ins;
    if (w.size() < 3 || !wave_from_name(w[2], ins.voice.wave))
        throw SourceError(
            "instrument needs a name and a wave: square, triangle, saw, sine or noise");
    Options o = read_options(w, 3);
    read_voice_options(o, ins.voice);
    ins.gate = o.real("gate", ins.gate);
    o.check_all_used();
    return ins;
}

void check_section_lengths(const std::string& name, const Section& s) {
    for (const auto& [channel, beats] : s.lengths)
        if (std::abs(beats - s.lengths.begin()->second) > 1e-9)
            throw SourceError("section " + name + ": " + s.lengths.begin()->first + " lasts " +
                              std::to_string(s.lengths.begin()->second) + " beats but " + channel +
                              " " + std::to_string(beats));
}

Tune read_tune(const std::string& path) {
    Tune tune;
    // Points into tune.sections; std::map does not move its elements, so it stays valid as
    // sections are added.
    Section* section = nullptr;
    std::string section_name;
    for (const SourceLine& line : read_source_lines(path)) {
        auto w = split_words(line.text);
        try {
            if (w[0] == "tempo") {
                if (w.size() != 2 || !parse_double(w[1], tune.tempo) || tune.tempo <= 0)
                    throw SourceError("tempo needs beats per minute");
            } else if (w[0] == "instrument") {
                Instrument ins = read_instrument(w);
                if (!tune.instruments.emplace(w[1], ins).second)
                    throw SourceError("instrument " + w[1] + " twice");
            } else if (w[0] == "section") {
                if (w.size() != 2 || tune.sections.count(w[1]))
                    throw SourceError("section needs a new name");
                // A section is complete only when the next begins, so a mismatch is reported at
                // the new section's line; the last one is checked after the loop.
                if (section) check_section_lengths(section_name, *section);
                section_name = w[1];
                section = &tune.sections[w[1]];
            } else if (w[0] == "play") {
                tune.order.insert(tune.order.end(), w.begin() + 1, w.end());
            } else if (w[0].back() == ':') {
                std::string channel = w[0].substr(0, w[0].size() - 1);
                if (!section) throw SourceError("notes before any section");
                if (!tune.instruments.count(channel))
                    throw SourceError("no instrument called " + channel);
                w.erase(w.begin());
                // The first line of a channel starts with no events at beat 0; a further line goes
                // on where that one ended.
                append_events(w, section->channels[channel], section->lengths[channel]);
            } else {
                throw SourceError(
                    "expected tempo, instrument, section, play or 'instrument:' notes");
            }
        } catch (const SourceError& e) {
            fail_at(path, line.number, e.what());
        }
    }
    if (section) check_section_lengths(section_name, *section);
    if (tune.order.empty()) throw SourceError(path + ": no play line");
    // Checked at the end, so a play line may stand before the sections it names.
    for (const std::string& name : tune.order)
        if (!tune.sections.count(name)) throw SourceError(path + ": play names no section " + name);
    return tune;
}

double section_beats(const Section& s) {
    // The first channel will do, since check_section_lengths has made them agree.
    return s.lengths.empty() ? 0 : s.lengths.begin()->second;
}

}  // namespace

Samples render_tune(const std::string& path) {
    Tune tune = read_tune(path);
    double seconds_per_beat = 60.0 / tune.tempo;
    double total_beats = 0;
    for (const std::string& name : tune.order) total_beats += section_beats(tune.sections[name]);
    Samples out;
    out.channels = 2;
    // Frames are rounded before doubling for stereo, so left and right stay paired: 16 beats at
    // tempo 120 are 8 s, 352800 frames, 705600 values.
    out.data.assign(
        static_cast<size_t>(std::llround(total_beats * seconds_per_beat * kSampleRate)) * 2, 0.0f);
    double offset = 0;
    unsigned seed = 1;
    for (const std::string& name : tune.order) {
        const Section& s = tune.sections[name];
        for (const auto& [channel, events] : s.channels) {
            const Instrument& ins = tune.instruments[channel];
            for (const Event& e : events)
                for (double hz : e.frequencies) {
                    Note note;
                    note.start = (offset + e.beat) * seconds_per_beat;
                    // One beat at tempo 120 lasts 0.5 s; with gate 0.9 the release begins after
                    // 0.45 s.
                    note.hold = e.length * seconds_per_beat * ins.gate;
                    note.frequency = hz;
                    // Each pitch, chord notes included, gets its own seed, and the sorted maps
                    // hand the seeds out in the same order on each run. Wrapping keeps the buffer
                    // at the length set above.
                    render_note(ins.voice, note, seed++, out, true);
                }
        }
        offset += section_beats(s);
    }
    return out;
}

}  // namespace assetgen
