/*
 * Mazes are checked here first as plain data and then as bones and buttons in a running turn. A
 * breadth-first walk over the built cells proves that the passages form a single tree, and the
 * standing bones are then counted against the number which that tree implies. The puzzle tests
 * move the soul onto the buttons and follow the generator's progress until the turn ends. Tests
 * that build several mazes clear the generator and its bones between them, since the counts cover
 * the whole room.
 */
#include "attacks/bonemaze.h"

#include <queue>
#include <vector>

#include "attacks/bullet_bone.h"
#include "battle/battle_defs.h"
#include "engine/runtime/random.h"
#include "engine/runtime/runtime.h"
#include "tests/battle/battle_fixture.h"

namespace {

// Cells reached from cell 0 through knocked-down walls, and the knocked-down pairs.
struct Walk {
    // open_walls counts wall flags, not passages: a passage is flagged in both cells it joins and
    // so adds two.
    int reached = 0, open_walls = 0;
};
Walk walk(const std::vector<mazeUnit>& maze, int w) {
    Walk out;
    std::vector<char> seen(maze.size(), 0);
    std::queue<int> next;
    next.push(0);
    seen[0] = 1;
    // The tables are indexed by a wall's dir: 0 leads right, 1 up, 2 left and 3 down.
    const int dc[] = {1, 0, -1, 0}, dr[] = {0, -1, 0, 1};
    while (!next.empty()) {
        int cell = next.front();
        next.pop();
        ++out.reached;
        for (const wallUnit& wall : maze[cell].wall) {
            if (!wall.des) continue;
            // Cells are numbered row by row. With w 4, cell 5 is row 1, column 1, and its upper
            // wall leads to (1 - 1) × 4 + 1 = 1. The sum is right only while the border stands: an
            // open left wall in column 0 would lead into the row above.
            int to = (cell / w + dr[wall.dir]) * w + cell % w + dc[wall.dir];
            // A cell is marked when it is queued rather than when it is taken out, so two
            // neighbours cannot both queue it and reached counts it once.
            if (!seen[to]) seen[to] = 1, next.push(to);
        }
    }
    for (const mazeUnit& unit : maze)
        for (const wallUnit& wall : unit.wall) out.open_walls += wall.des;
    return out;
}

}  // namespace

// For w 4 the walk must reach 16 cells through 15 passages, which is 30 flags. Reaching every cell
// with one passage fewer than there are cells leaves no room for a loop, so there is just one path
// to each.
TEST(BonemazeBuild, EveryCellIsReachedByExactlyOnePath) {
    for (int w : {1, 4, 9}) {
        for (std::uint32_t seed : {1u, 7u, 12345u}) {
            engine::rng().set_seed(seed);
            auto maze = Bonemaze_Build(w);
            ASSERT_EQ(maze.size(), static_cast<size_t>(w * w));
            Walk result = walk(maze, w);
            EXPECT_EQ(result.reached, w * w) << w << " " << seed;
            // A spanning tree: one knocked-down pair, two walls, per cell but the first.
            EXPECT_EQ(result.open_walls, 2 * (w * w - 1)) << w << " " << seed;
            // The border never opens.
            for (int i = 0; i < w; ++i) {
                // In order, these are the top row's upper walls, the bottom row's lower walls, the
                // left column's left walls and the right column's right walls.
                EXPECT_FALSE(maze[i].wall[1].des);
                EXPECT_FALSE(maze[(w - 1) * w + i].wall[3].des);
                EXPECT_FALSE(maze[i * w].wall[2].des);
                EXPECT_FALSE(maze[i * w + w - 1].wall[0].des);
            }
        }
    }
    EXPECT_TRUE(Bonemaze_Build(0).empty());
    EXPECT_TRUE(Bonemaze_Build(-3).empty());
}

class BonemazeTest : public BattleTest {
protected:
    void SetUp() override {
        BattleTest::SetUp();
        enter_endless_turn();
    }

    // Inside the box by default, where the soul can walk onto the buttons.
    bonemaze_gen* make_maze(double w, double puzzle, double at = 262) {
        auto* gen = engine::rt().create_at_depth<bonemaze_gen>(0, 0, 0);
        gen->w = w;
        gen->xs = at;
        gen->ys = at;
        gen->enable_puzzle = puzzle;
        soul().stinv = 1;  // the walls hurt; these tests only walk
        // The generator already exists when its fields are set, so the maze can only be built from
        // them once frames run; callers may count bones and buttons straight after this.
        game.frames(2);
        return gen;
    }
    std::vector<zy_button*> buttons() {
        std::vector<zy_button*> out;
        for (auto* b : engine::rt().list(zy_button::type_number()))
            out.push_back(static_cast<zy_button*>(b));
        return out;
    }
    // Pressed buttons disappear, so this gives null for an order that has already been used, as
    // well as for a maze without its puzzle.
    zy_button* button_of(double order) {
        for (auto* b : buttons())
            if (b->puzzle == order) return b;
        return nullptr;
    }
    void stand_on(zy_button* b) {
        soul().x = b->x + 11;
        soul().y = b->y + 11;
        // The press is noticed only when a frame runs with the soul in place.
        game.frames(1);
    }
};

// Each cell's four walls stand on their own, so standing walls are 4w² less the two of each of
// the w² − 1 knocked-down pairs, whatever the seed.
TEST_F(BonemazeTest, TheStandingBoneCountDependsOnlyOnTheWidth) {
    for (std::uint32_t seed : {3u, 99u, 2024u}) {
        engine::rng().set_seed(seed);
        auto* gen = make_maze(10, 0, 100);
        // For w 10 this is 400 walls less 2 × 99 = 198, which leaves 202.
        EXPECT_EQ(engine::rt().count(bullet_bone::type_number()), 2 * 100 + 2) << seed;
        EXPECT_TRUE(buttons().empty());
        engine::rt().destroy(gen);
        // The bones do not count on the generator's removal to go; any left standing would be
        // added to the next seed's count.
        for (auto* b : engine::rt().list(bullet_bone::type_number())) engine::rt().destroy(b);
    }
}

TEST_F(BonemazeTest, TheWallsRiseInAWaveFromTheTopLeft) {
    make_maze(3, 0);
    auto bones = engine::rt().list(bullet_bone::type_number());
    // With the two frames spent in make_maze, the first check falls 33 frames after creation and
    // the second 38.
    game.frames(31);
    EXPECT_DOUBLE_EQ(bones.front()->image_yscale, 4.4);
    EXPECT_LT(bones.back()->image_yscale, 4.4);  // the last cell starts four frames later
    game.frames(5);
    EXPECT_DOUBLE_EQ(bones.back()->image_yscale, 4.4);
}

TEST_F(BonemazeTest, ButtonsPressedInOrderEndTheTurnAndOutOfOrderDoNothing) {
    engine::rng().set_seed(5);
    auto* gen = make_maze(5, 1);
    const struct {
        double order;
        int colour;
        double scale;
    } expected[] = {{0, 32768, 22.5}, {1, 255, 23}, {2, 16711680, 23}, {3, 8388736, 23}};
    // Colours and scales are read before any press, while all four buttons still exist.
    for (const auto& e : expected) {
        zy_button* b = button_of(e.order);
        ASSERT_NE(b, nullptr) << e.order;
        EXPECT_EQ(b->image_blend, e.colour);
        EXPECT_EQ(b->image_xscale, e.scale);
    }
    zy_button* purple = button_of(3);
    // Cells are 30 px apart, so the last of five stands at 262 + 120 - 12 = 370 on both axes.
    EXPECT_DOUBLE_EQ(purple->x, 262 + 4 * 30 - 12);  // the bottom-right cell
    EXPECT_DOUBLE_EQ(purple->y, 262 + 4 * 30 - 12);
    stand_on(button_of(1));  // red before green
    EXPECT_EQ(buttons().size(), 4u);
    EXPECT_EQ(gen->puzzle, 0);
    // Each press in turn moves the generator's puzzle on by one, so three presses give 3 and the
    // turn must still be running.
    for (double order : {0, 1, 2}) stand_on(button_of(order));
    EXPECT_EQ(gen->puzzle, 3);
    EXPECT_EQ(Battle_GetState(), BATTLE_STATE_TURN);
    stand_on(button_of(3));
    EXPECT_TRUE(buttons().empty());
    game.frames(1);
    EXPECT_NE(Battle_GetState(), BATTLE_STATE_TURN);
}

TEST_F(BonemazeTest, AMazeWithoutThePuzzleNeverEndsTheTurn) {
    make_maze(4, 0);
    game.frames(300);
    EXPECT_EQ(Battle_GetState(), BATTLE_STATE_TURN);
}

// Two middle cells cannot hold three buttons: the maze stands without its puzzle.
TEST_F(BonemazeTest, AMazeTooSmallForThePuzzleRefusesIt) {
    for (double w : {1, 2}) {
        auto* gen = make_maze(w, 1);
        EXPECT_TRUE(buttons().empty()) << w;
        // Width 1 keeps all 4 of its walls, and width 2 keeps 16 - 2 × 3 = 10.
        EXPECT_EQ(engine::rt().count(bullet_bone::type_number()), 2 * w * w + 2);
        engine::rt().destroy(gen);
        for (auto* b : engine::rt().list(bullet_bone::type_number())) engine::rt().destroy(b);
    }
    // The formula above would give 2 for width 0, but without cells there are no walls to stand,
    // so the expected count is 0.
    make_maze(0, 1);  // no cells at all
    EXPECT_EQ(engine::rt().count(bullet_bone::type_number()), 0);
}
