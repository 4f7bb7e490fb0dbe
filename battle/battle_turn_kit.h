#pragma once
// What every turn of the king fight shares, so that a turn reads like its table: one set-up
// row (time, box during and after, soul mode, the next menu's narration) and a timeline of
// rows against the turn's frame counter.
//
// The counter `tl1` runs only while `start` is 1 (from turn event 2). Each step of a started
// turn runs its rows against t = `tl1`, in the order they are written, and then adds 1 (a
// turn whose table counts its first step as 1 sets `count_from` 1: the counter is raised
// first). "at t" runs on frame t; "every P from a to b" on a, a + P, ... up to b. A turn of
// time T has the T frames `count_from` to `count_from` + T - 1, and an every-row without an end
// runs to the last of them: a 600-frame turn that flips gravity every 200 frames from 200 flips
// at 200 and 400 only. A row may create things that the rows after it in the same frame see,
// or end the turn, after which no further row runs.
//
//     class turn_1 : public battle_turn_kit {
//         WYRD_OBJECT(turn_1, battle_turn_kit)
//     public:
//         turn_1();
//     };
//
//     using Row = TurnRow<turn_1>;
//     const TurnSetUp kSetUp{.time = 600, .box = {.up = 100, .down = 64, .left = 240, .right =
//     240},
//                            .soul = kBlueSoul, .narration = {{"* 继续攻击...", "* Keep
//                            attacking..."}}};
//     const Row kRows[] = {
//         Row::every(150, 0, [](turn_1&) { fire_from(LEFT); }),
//         Row::every(200, 200, [](turn_1&) { flip_gravity(); }),
//     };
//     turn_1::turn_1() : battle_turn_kit(kSetUp, kRows) {}
//
// A turn adds its own work on the turn events (speech bubbles in event 0, clean-up in event 3)
// by overriding on_user and calling battle_turn_kit::on_user.

#include <cstddef>
#include <limits>
#include <optional>
#include <string_view>

#include "battle/battle_turn.h"
#include "engine/runtime/fields.h"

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
    double time = 0;   // frames; negative: only the turn itself ends it
    TurnBox box = {};  // during the turn (keys 1 to 6)
    std::optional<TurnBox> after =
        std::nullopt;  // after it (keys 17 to 22); unset, the box returns as it came
    double soul = -1;  // the soul mode's object, set in preparation; -1 keeps the mode
    std::optional<TurnText> narration =
        std::nullopt;              // the next menu's text, set at the turn's start
    bool counts_from_one = false;  // the first started step is frame 1 (the counter raised first)
};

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
    void on_step() override;           // the timeline, while started

    const TurnSetUp& set_up() const { return *set_up_; }
    // The turn's last frame; infinite for a turn without a time limit.
    double last_frame() const;

protected:
    template <class Turn, size_t N>
    battle_turn_kit(const TurnSetUp& set_up, const TurnRow<Turn> (&rows)[N])
        : set_up_(&set_up), rows_(rows), row_count_(N), run_rows_(&run_rows_of<Turn>) {}

private:
    template <class Turn>
    static void run_rows_of(battle_turn_kit& self, const void* rows, size_t count, double t) {
        const auto* table = static_cast<const TurnRow<Turn>*>(rows);
        const double last = self.last_frame();
        for (size_t i = 0; i < count && self.alive(); ++i)
            if (table[i].runs_at(t, last)) table[i].run(static_cast<Turn&>(self));
    }

    const TurnSetUp* set_up_;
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
