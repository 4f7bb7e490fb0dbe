#pragma once
// The cursor of a menu list: the battle's buttons, enemy, ACT, item and MERCY lists, the
// title, the in-game menu and the shop.
//
// A list has `count` entries laid out in rows of `columns`, left to right (1: a plain column
// read with up and down; `count`: one row read with left and right). The cursor moves one
// entry per pressed key: up and down by a row, left and right within the row, and at an end
// it stops or, with `wrap`, goes round to the other end of that row or column. A move plays
// the switch sound and hands the new entry to the owner, which stores it (and may retype its
// list or tell someone); confirming plays the confirm sound. The owner draws or moves its
// heart to `place(entry)`.
//
//     ListCursor items{.keys = ListCursor::UpDown, .x = 72, .y = 286};
//     items.move(choice, number, [](double to) { set_choice(to); });
//     if (ListCursor::cancelled()) back();
//     else if (items.confirmed()) use(choice);
//     heart_at(items.place(choice - first_shown));

#include <functional>

struct ListCursor {
    enum Keys : unsigned { UpDown = 1, LeftRight = 2, AllFour = UpDown | LeftRight };

    Keys keys = UpDown;  // the keys the list reads
    int columns = 1;     // entries per row
    bool wrap = false;   // past an end goes round instead of stopping
    // The heart on entry 0, and the distance to the next row and the next column.
    double x = 0, y = 0, row_gap = 32, column_gap = 256;
    const char* switch_sound = "snd_menu_switch";  // nullptr: a silent list
    const char* confirm_sound = "snd_menu_confirm";

    struct Point {
        double x, y;
    };

    // Whether a key the list reads is pressed this frame, whether or not the cursor can move.
    bool pressed() const;
    // Up before down moves by a row, then left before right moves within the row, from where
    // the first move left it; each move plays the switch sound once and calls `store`.
    // Returns the number of moves (0 to 2).
    int move(double at, double count, const std::function<void(double)>& store) const;
    // The entry the pressed keys lead to, `at` when the cursor cannot or need not move.
    double target(double at, double count) const;

    // Confirm pressed: plays the confirm sound and keeps its voice in `voice` (-1 when nothing
    // plays), so a menu that refuses the confirmation can cut the sound off again.
    bool confirmed(int* voice = nullptr) const;
    static bool cancelled();

    Point place(double entry) const;

private:
    double vertical_target(double at, double count) const;
    double horizontal_target(double at, double count) const;
};
