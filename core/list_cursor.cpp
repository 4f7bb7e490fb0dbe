/*
 * Moves a cursor over entries laid out row by row in a grid. The two target functions only work
 * out where a pressed key leads; move() carries the steps out with sound and storage, while
 * target() just answers the final entry. The column is the remainder of the entry number by
 * columns, the row its whole quotient, and place() turns both into a position.
 */
#include "core/list_cursor.h"

#include <algorithm>
#include <cmath>

#include "core/input.h"
#include "engine/assets/assets.h"
#include "engine/audio/audio.h"

namespace {

int play(const char* sound) {
    // A cursor without a sound name stays silent, and -1 stands for no voice.
    if (!sound) return -1;
    return engine::audio::play_sound(engine::sound_number(sound), 1, false);
}

bool reads(ListCursor::Keys keys, ListCursor::Keys axis) {
    return (keys & axis) != 0;
}

}  // namespace

bool ListCursor::pressed() const {
    const bool up_down = Input_IsPressed(INPUT_UP) || Input_IsPressed(INPUT_DOWN);
    const bool left_right = Input_IsPressed(INPUT_LEFT) || Input_IsPressed(INPUT_RIGHT);
    return (reads(keys, UpDown) && up_down) || (reads(keys, LeftRight) && left_right);
}

// Up and down keep the column: a wrap from the top lands on the column's lowest entry.
double ListCursor::vertical_target(double at, double count) const {
    if (!reads(keys, UpDown) || count <= 0) return at;
    const double column = std::fmod(at, columns);
    if (Input_IsPressed(INPUT_UP)) {
        if (at - columns >= 0) return at - columns;
        if (!wrap) return at;
        // With 8 entries in 3 columns, up from entry 1 gives 1 + 3 * floor(6 / 3) = 7; up from
        // entry 2 gives 2 + 3 * floor(5 / 3) = 5, as there is no entry 8.
        return column + columns * std::floor((count - 1 - column) / columns);
    }
    if (Input_IsPressed(INPUT_DOWN)) {
        if (at + columns < count) return at + columns;
        return wrap ? column : at;
    }
    return at;
}

// Left and right keep the row, whose last entry may stand before its last column.
double ListCursor::horizontal_target(double at, double count) const {
    if (!reads(keys, LeftRight) || count <= 0) return at;
    const double column = std::fmod(at, columns);
    const double row_start = at - column;
    // The count cuts a short last row: from entry 7 of 8 in 3 columns, the row starts at 6 and
    // ends at min(9, 8) - 1 = 7.
    const double row_end = std::min(row_start + columns, count) - 1;
    if (Input_IsPressed(INPUT_LEFT)) {
        if (column > 0) return at - 1;
        return wrap ? row_end : at;
    }
    if (Input_IsPressed(INPUT_RIGHT)) {
        if (at + 1 <= row_end) return at + 1;
        return wrap ? row_start : at;
    }
    return at;
}

int ListCursor::move(double at, double count, const std::function<void(double)>& store) const {
    int moves = 0;
    // The horizontal step starts from where the vertical one ended, so two keys in one frame may
    // store and sound twice. A step that leads nowhere does neither.
    for (auto target_of : {&ListCursor::vertical_target, &ListCursor::horizontal_target}) {
        const double to = (this->*target_of)(at, count);
        if (to == at) continue;
        play(switch_sound);
        store(to);
        at = to;
        ++moves;
    }
    return moves;
}

double ListCursor::target(double at, double count) const {
    return horizontal_target(vertical_target(at, count), count);
}

bool ListCursor::confirmed(int* voice) const {
    if (!Input_IsPressed(INPUT_CONFIRM)) return false;
    const int played = play(confirm_sound);
    // Written only on a confirm; otherwise the caller's value stays as it was.
    if (voice) *voice = played;
    return true;
}

bool ListCursor::cancelled() {
    return Input_IsPressed(INPUT_CANCEL);
}

ListCursor::Point ListCursor::place(double entry) const {
    const double column = std::fmod(entry, columns);
    const double row = std::floor(entry / columns);
    return {x + column_gap * column, y + row_gap * row};
}
