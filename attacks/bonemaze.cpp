/*
 * Builds a random maze, raises bones for its standing walls and, if asked, lays a four-button
 * puzzle over it. On its second step bonemaze_gen builds the maze, raises the walls from it and
 * then places the buttons, in that order. After that the buttons advance the generator's puzzle
 * counter, and the generator ends the turn when it reads 4. Only the buttons' ids are kept for
 * cleanup.
 */
#include "attacks/bonemaze.h"

#include "attacks/attack_math.h"
#include "attacks/bullet_bone.h"
#include "battle/battle.h"
#include "battle/battle_board.h"
#include "battle/battle_defs.h"
#include "battle/battle_soul.h"
#include "battle/battle_util.h"
#include "core/anim.h"
#include "core/console.h"
#include "engine/assets/assets.h"
#include "engine/gfx/draw.h"
#include "engine/runtime/collision.h"
#include "engine/runtime/random.h"
#include "engine/runtime/runtime.h"

WYRD_REGISTER_OBJECT(bonemaze_gen, 1440);
WYRD_REGISTER_OBJECT(zy_button, 1441);

namespace {

constexpr double kWallLength = 4.4;  // units: 26.4 px of a 30 px edge

struct ButtonRow {
    int colour;
    // The order is matched against the generator's puzzle counter, so the presses run green 0, red
    // 1, blue 2, purple 3, which is not the order of the rows.
    double scale, order;
};
// The first three go to shuffled middle cells, the last to the bottom-right corner.
constexpr ButtonRow kButtons[] = {
    {32768, 22.5, 0},   // green
    {16711680, 23, 2},  // blue
    {255, 23, 1},       // red
    {8388736, 23, 3},   // purple
};

// Checks column and row rather than the cell number, so edges do not wrap: at width 9, going right
// from cell 8 reaches column 9 and gives -1, not cell 9.
int neighbour(int cell, int dir, int w) {
    const int col = cell % w, row = cell / w;
    const int dc[] = {1, 0, -1, 0}, dr[] = {0, -1, 0, 1};
    const int c = col + dc[dir], r = row + dr[dir];
    return c < 0 || r < 0 || c >= w || r >= w ? -1 : r * w + c;
}

}  // namespace

std::vector<mazeUnit> Bonemaze_Build(int w) {
    if (w <= 0) return {};
    const int cells = w * w;
    std::vector<mazeUnit> maze(cells);
    for (int i = 0; i < cells; ++i)
        for (int d = 0; d < 4; ++d) maze[i].wall[d] = {i, d, 0};
    std::vector<char> visited(cells, 0);
    // These point into maze, which therefore must not be resized while the frontier is in use.
    std::vector<wallUnit*> frontier;
    auto visit = [&](int cell) {
        visited[cell] = 1;
        for (wallUnit& wall : maze[cell].wall)
            if (!wall.des) frontier.push_back(&wall);
    };
    visit(static_cast<int>(engine::rng().irandom(cells - 1)));
    while (!frontier.empty()) {
        const size_t pick =
            static_cast<size_t>(engine::rng().irandom(static_cast<double>(frontier.size() - 1)));
        wallUnit* wall = frontier[pick];
        frontier.erase(frontier.begin() + static_cast<std::ptrdiff_t>(pick));
        const int next = neighbour(wall->wid, wall->dir, w);
        // A wall on the outer edge stays up, and so does one between two visited cells, since
        // opening it would close a loop.
        if (next < 0 || visited[next]) continue;
        wall->des = 1;
        // The twin on the far side falls too: right (0) pairs with left (2), down (3) with up (1).
        // This comes before visit, which skips fallen walls and so does not queue the twin.
        maze[next].wall[(wall->dir + 2) % 4].des = 1;
        visit(next);
    }
    return maze;
}

// A wall shared by two cells gets two bones at the same spot, one from each cell. At width 9 the
// last cell, 80, starts rising after 40 frames and finishes 30 later.
void bonemaze_gen::raise_walls() {
    const int side = static_cast<int>(w);
    for (size_t i = 0; i < maze_.size(); ++i) {
        const int column = static_cast<int>(i % side), row = static_cast<int>(i / side);
        const double cx = xs + BONEMAZE_CELL_PX * column, cy = ys + BONEMAZE_CELL_PX * row;
        for (const wallUnit& wall : maze_[i].wall) {
            if (wall.des) continue;
            const double toward = 90.0 * wall.dir;
            auto* bone = engine::rt().create_at_depth<bullet_bone>(
                cx + attack_math::along_x(BONEMAZE_CELL_PX / 2, toward),
                cy + attack_math::along_y(BONEMAZE_CELL_PX / 2, toward), DEPTH_BULLET);
            bone->image_angle = toward;
            // Flat from the start, so that the bone does not show at full length while its tween
            // waits out the delay.
            bone->image_yscale = 0;
            // The walls rise in a wave from the top-left cell to the bottom-right one.
            Anim_Create(*bone, "image_yscale", ANIM_TWEEN_SINE, ANIM_EASE_OUT, 0, kWallLength, 30,
                        static_cast<double>(i) / 2);
        }
    }
}

void bonemaze_gen::place_buttons() {
    const int side = static_cast<int>(w), cells = side * side;
    // Three buttons need three cells between the first and the last.
    if (cells - 2 < 3) {
        // Width 2 leaves only two middle cells, too few for the three indexes read below; width 3
        // leaves seven. The walls stand either way.
        Console_OutputLine("bonemaze_gen: a maze of width " + std::to_string(side) +
                           " has no room for the puzzle");
        return;
    }
    std::vector<int> middle;
    for (int i = 1; i < cells - 1; ++i) middle.push_back(i);
    // Taking the first three of a shuffled list guarantees three different cells.
    engine::rng().shuffle(middle);
    const int places[] = {middle[0], middle[1], middle[2], cells - 1};
    for (int k = 0; k < 4; ++k) {
        const int column = places[k] % side, row = places[k] / side;
        const double cx = xs + BONEMAZE_CELL_PX * column, cy = ys + BONEMAZE_CELL_PX * row;
        auto* button = engine::rt().create_at_depth<zy_button>(cx - 12, cy - 12, DEPTH_BULLET);
        button->image_blend = kButtons[k].colour;
        button->image_xscale = button->image_yscale = kButtons[k].scale;
        button->puzzle = kButtons[k].order;
        buttons_.push_back(button->id());
    }
}

void bonemaze_gen::on_cleanup() {
    // Pressed buttons have destroyed themselves but their ids stay in the list, hence the lookup.
    for (engine::InstanceId id : buttons_)
        if (engine::Instance* button = engine::rt().find(id)) engine::rt().destroy(button);
}

void bonemaze_gen::on_step() {
    // The creator's fields are in place from the second step on.
    if (clock_ == 1) {
        maze_ = Bonemaze_Build(static_cast<int>(w));
        raise_walls();
        if (enable_puzzle == 1) place_buttons();
    }
    if (puzzle == 4) Battle_EndTurn();
    clock_ += 1;
}

void zy_button::on_create() {
    sprite_index = engine::sprite_number("spr_pixel");
}

void zy_button::on_step() {
    battle_soul* soul = Battle_GetSoulInstance();
    engine::Instance* maze = engine::rt().nth(bonemaze_gen::type_number(), 0);
    if (!soul || !maze || !engine::instances_overlap(*this, *soul)) return;
    auto& gen = static_cast<bonemaze_gen&>(*maze);
    // A button touched out of turn is simply ignored and can still be pressed later.
    if (gen.puzzle != puzzle) return;
    battle_util::play_sound("snd_correct");
    gen.puzzle += 1;
    engine::rt().destroy(this);
}

void zy_button::on_draw() {
    // Drawing goes to the board's surface; if that cannot be targeted, the button is not drawn
    // this time.
    if (!engine::gfx::surface_set_target(static_cast<int>(Battle_GetBoardSurface()))) return;
    draw_self();
    engine::gfx::surface_reset_target();
}
