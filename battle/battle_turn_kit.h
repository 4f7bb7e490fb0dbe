#pragma once
// What every turn of the king fight shares, so that a turn reads like its table: one set-up
// row (time, box during and after, soul mode, the next menu's narration) and a timeline of
// rows against the turn's frame counter.
//
// The counter `tl1` runs only while `start` is 1 (from turn event 2). Each step of a started
// turn runs its rows against t = `tl1`, in the order they are written, and then adds 1 (a
// turn whose table counts its first step as 1 sets `counts_from_one`: the counter is raised
// first). "at t" runs on frame t; "every P from a to b" on a, a + P, ... up to b. A turn of
// time T has T frames, 0 to T - 1 (1 to T counted from one), and an every-row without an end
// runs to the last of them: a 600-frame turn that flips gravity every 200 frames from 200 flips
// at 200 and 400 only, as the battle ends the turn before a frame 600. A row may create things
// that the rows after it in the same frame see, or end the turn, after which no further row runs.
//
//     class turn_1 : public battle_turn_kit {
//         WYRD_OBJECT(turn_1, battle_turn_kit)
//     public:
//         turn_1();
//     };
//
//     using Row = TurnRow<turn_1>;
//     const TurnSetUp kSetUp{
//         .time = 600,
//         .box = {.up = 100, .down = 64, .left = 240, .right = 240},
//         .soul = battle_soul_blue::type_number,
//         .narration = TurnText{"* 继续攻击。", "* Keep attacking."},
//     };
//     const Row kRows[] = {
//         Row::every(150, 0, [](turn_1&) { fire_from(LEFT); }),
//         Row::every(200, 200, [](turn_1&) { flip_gravity(); }),
//     };
//     turn_1::turn_1() : battle_turn_kit(kSetUp, kRows) {}
//
// Speech: `speak` in turn event 0 puts up the first line's bubble at once and each further line's
// on the first step after the bubble before it is gone, whether or not the turn has started (so
// the turn's preparation waits for the whole speech):
//
//     const TurnLine kDodged[] = {
//         {kTurnSkeleton, {"{qface 3}你以为……", "{qface 3}did you really think..."}},
//         {kTurnKing, {"……不。", "...no."}},
//     };
//     void turn_1::on_user(int event) {
//         battle_turn_kit::on_user(event);
//         if (event == BATTLE_TURN_EVENT_PREPARATION_START) speak(kDodged);
//     }
//
// A turn adds its own work on the turn events (clean-up in event 3, before the base destroys it)
// the same way. Helpers that are no bullets (a maze generator, a backdrop) are made with
// `make_helper`: whatever ends the turn, its time, its puzzle or a debug key, takes what is left
// of them with it, after the turn's own clean-up. A turn whose counter goes by another name
// registers `tl1` under it as well:
//
//     static inline const engine::FieldRegistration<Self> wyrd_field_time_{
//         "time", static_cast<double Self::*>(&Self::tl1)};

#include <cstddef>
#include <limits>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "battle/battle_defs.h"
#include "battle/battle_turn.h"
#include "engine/runtime/fields.h"
#include "engine/runtime/runtime.h"

// A text in both languages; the game shows the one of global().language.
struct TurnText {
    std::string_view chinese;
    std::string_view english;
    std::string_view chosen() const;
};

// The box as the turn-info keys give it: the extents around the centre, and the centre only
// where a turn moves it (unset, the centre keeps its earlier or default value).
struct TurnBox {
    double up = 65, down = 65, left = 283, right = 283;
    std::optional<double> x = std::nullopt, y = std::nullopt;
};

struct TurnSetUp {
    // Frames; negative: only the turn itself ends it.
    double time = 0;
    // The box during the turn (keys 1 to 6) and after it (keys 17 to 22); keys left unset keep
    // what earlier turns wrote, at first the menu box.
    TurnBox box = {};
    std::optional<TurnBox> after = std::nullopt;
    // The soul mode's object type (`.soul = battle_soul_blue::type_number`), set in the
    // preparation; none keeps the mode. Asked for when the turn prepares, so a set-up made
    // before the soul types are registered still names the right one.
    int (*soul)() = nullptr;
    // The next menu's text, set at the turn's start.
    std::optional<TurnText> narration = std::nullopt;
    // The first started step is frame 1: the counter is raised before the rows.
    bool counts_from_one = false;
};

// Who speaks in a bubble: where it stands, its shape, and the voice, font and speed its text opens
// with in each language.
struct TurnSpeaker {
    double x, y, bubble_template, voice;
    double font_chinese, font_english, speed_chinese, speed_english;
};
// The skeleton and the king as the turns show them; a turn that has them elsewhere or at other
// speeds makes its own speaker or puts the speed into its text.
inline constexpr TurnSpeaker kTurnSkeleton{320, 140, BUBBLE_TEMPLATE_LEFT, 4, 3, 5, 3, 2};
inline constexpr TurnSpeaker kTurnKing{420, 100, BUBBLE_TEMPLATE_RIGHT, 3, 6, 2, 4, 4};

struct TurnLine {
    const TurnSpeaker& speaker;
    TurnText text;
};
// A bubble with the line, in the language of global().language; the bubble's instance id.
double Turn_Say(const TurnLine& line);

constexpr double kTurnEnd = std::numeric_limits<double>::infinity();

template <class Turn>
struct TurnRow {
    double first, period, last;
    void (*run)(Turn&);

    static constexpr TurnRow at(double t, void (*run)(Turn&)) { return {t, 0, t, run}; }
    // The frames a, a + P, a + 2P, ... that are at most `last`, and within the turn.
    static constexpr TurnRow every(double period, double first, double last, void (*run)(Turn&)) {
        return {first, period, last, run};
    }
    static constexpr TurnRow every(double period, double first, void (*run)(Turn&)) {
        return {first, period, kTurnEnd, run};
    }
    bool runs_at(double t, double turn_last) const;
};

class battle_turn_kit : public battle_turn {
    WYRD_OBJECT(battle_turn_kit, battle_turn)
public:
    double start = 0;  // 1 from the turn's start: the timeline runs
    WYRD_FIELD(start);
    double tl1 = 0;  // the frame counter
    WYRD_FIELD(tl1);

    void on_user(int event) override;  // 0: the set-up row; 2: start and narration; 3: the end
    void on_begin_step() override;     // the speech
    void on_step() override;           // the timeline, while started

    const TurnSetUp& set_up() const { return *set_up_; }
    // The turn's last frame; infinite for a turn without a time limit.
    double last_frame() const;
    // A bubble of the speech is up, or a line is still to come.
    bool speaking() const;

    // An instance the turn owns, removed when the turn ends if it is still there.
    template <class T>
    T* make_helper(double x, double y, double depth) {
        T* made = engine::rt().create_at_depth<T>(x, y, depth);
        if (made) helpers_.push_back(made->id());
        return made;
    }

protected:
    // Replaces any speech still to come; the first line is said at once.
    void speak(std::span<const TurnLine> lines);

    template <class Turn, size_t N>
    battle_turn_kit(const TurnSetUp& set_up, const TurnRow<Turn> (&rows)[N])
        : battle_turn_kit(set_up, std::span<const TurnRow<Turn>>(rows)) {}
    // A table gathered from pieces (the rows must outlive the turn).
    template <class Turn>
    battle_turn_kit(const TurnSetUp& set_up, std::span<const TurnRow<Turn>> rows)
        : set_up_(&set_up),
          rows_(rows.data()),
          row_count_(rows.size()),
          run_rows_(&run_rows_of<Turn>) {}
    // A turn that only talks: its counter runs, nothing else is timed.
    explicit battle_turn_kit(const TurnSetUp& set_up)
        : set_up_(&set_up),
          rows_(nullptr),
          row_count_(0),
          run_rows_(&run_rows_of<battle_turn_kit>) {}

private:
    template <class Turn>
    static void run_rows_of(battle_turn_kit& self, const void* rows, size_t count, double t) {
        const auto* table = static_cast<const TurnRow<Turn>*>(rows);
        const double last = self.last_frame();
        for (size_t i = 0; i < count && self.alive(); ++i)
            if (table[i].runs_at(t, last)) table[i].run(static_cast<Turn&>(self));
    }

    void continue_speech();
    void remove_helpers();

    const TurnSetUp* set_up_;
    std::span<const TurnLine> speech_;
    size_t speech_next_ = 0;
    double speech_bubble_ = engine::kNoInstance;
    std::vector<engine::InstanceId> helpers_;
    const void* rows_;
    size_t row_count_;
    void (*run_rows_)(battle_turn_kit&, const void*, size_t, double);
};

template <class Turn>
bool TurnRow<Turn>::runs_at(double t, double turn_last) const {
    if (t < first || t > last || t > turn_last) return false;
    if (period <= 0) return t == first;
    const double steps = (t - first) / period;
    return steps == static_cast<double>(static_cast<long long>(steps));
}
