// Creators place the attack objects at the depth their scene needs; a family's own depth in its
// create event is only for creators that give none. Every depth the turns and the king give, made
// both ways a creator can make it, must still stand after the object's first steps.

#include <string>

#include "battle/battle_defs.h"
#include "battle/battle_util.h"
#include "engine/runtime/runtime.h"
#include "tests/attacks/attack_test_fixture.h"

namespace {

struct CreatorDepth {
    const char* object;
    double depth;       // what the creator asks for
    const char* where;  // the creator
    double stands_at;  // where the family puts it: the creator's depth unless it has one of its own
};

constexpr double kAsked = 1e9;  // stands where the creator asked

const CreatorDepth kCreatorDepths[] = {
    {"bullet_spear", DEPTH_TOP, "turn 7's spears through the gates, over the box", kAsked},
    {"bullet_spear", -201, "the spear the king throws in the MERCY break", kAsked},
    {"bullet_spear", DEPTH_BULLET, "turns 6 and 9, inside the box", kAsked},
    {"bullet_swipe", DEPTH_BOARD - 1, "turn 4's and the opening's swipes", kAsked},
    {"bullet_swipe", DEPTH_TOP, "the finale's trident", kAsked},
    {"bullet_hand", DEPTH_TOP, "turn 8's big hand", kAsked},
    {"bullet_hand", DEPTH_BOARD - 1, "turn 11's pushing hands", kAsked},
    {"bullet_hand", -800, "the opening's hands on the box's corners", kAsked},
    {"bullet_hand_mother", DEPTH_TOP, "turns 8 and 11's fire hands", kAsked},
    {"bullet_fire_hand", DEPTH_TOP, "the fireballs a fire hand leaves", kAsked},
    {"bullet_fire_mother", DEPTH_TOP, "turn 1's fire sources", kAsked},
    {"bullet_fire_mother1", DEPTH_BULLET, "turn 2's swinging emitter", kAsked},
    {"bullet_fire_mother3", DEPTH_BOARD - 1, "turn 5's fire rings", kAsked},
    {"bullet_fire_0", DEPTH_BULLET, "an emitter's rings", kAsked},
    {"bullet_fire_0", DEPTH_TOP, "a small bomb's burst", kAsked},
    {"bullet_fire_g", DEPTH_TOP, "turn 5's bouncing fire", kAsked},
    {"bullet_fire_norm", DEPTH_TOP, "a big bomb's satellites", kAsked},
    {"bullet_fire_bigbomb", DEPTH_TOP, "the opening's big bombs", kAsked},
    {"bullet_fire_circle", DEPTH_TOP, "the finale's fire spirals", kAsked},
    {"bullet_bone", DEPTH_TOP, "bones drawn over the screen", kAsked},
    {"bullet_bone_circle", DEPTH_BULLET, "turns 5 and 11's rings", kAsked},
    {"btbg_flasheye", DEPTH_BOARD - 1, "turn 4's eyes and the finale's preview", kAsked},
    {"effect_parry", DEPTH_DAMAGE, "the flash of the king's spear parry", kAsked},
    {"effect_shadow", DEPTH_TOP, "the orange soul's after-images", kAsked},
    {"zy_board", DEPTH_BOARD - 1, "turn 8's rising platform", kAsked},
    {"zy_board", DEPTH_TOP, "the finale's tilted platforms", kAsked},
    {"rell_gragen", 0, "the skeleton's slam gesture", kAsked},
    {"block_purple", -800, "a wall for the ghost", kAsked},
    {"btbg_lava_gen", DEPTH_TOP, "the lava of the test turn", kAsked},
    // Beam cannons fly over everything whatever depth they are made at (a creator that wrote
    // another depth over them afterwards would have its way, and none does).
    {"bullet_zk", 0, "the corner cannons", DEPTH_TOP},
    {"bullet_zk_rotate", -800, "the opening's turning cannons", DEPTH_TOP},
};

// Made at the depth (it stands there before its create event runs), or made and then given it.
enum class Made { at_depth, then_placed };

engine::Instance* make(Made how, int object, double depth) {
    if (how == Made::at_depth) return engine::rt().create_at_depth(object, 320, 200, depth);
    engine::Instance* made = engine::rt().create(object, 320, 200);
    if (made) made->depth = depth;
    return made;
}

}  // namespace

class CreatorDepthTest : public AttackTest {};

TEST_F(CreatorDepthTest, EveryObjectKeepsTheDepthItsCreatorGave) {
    for (const CreatorDepth& row : kCreatorDepths) {
        const int object = battle_util::object_named(row.object);
        ASSERT_GE(object, 0) << row.object;
        const double expected = row.stands_at == kAsked ? row.depth : row.stands_at;
        for (Made how : {Made::at_depth, Made::then_placed}) {
            if (how == Made::then_placed && row.stands_at != kAsked) continue;
            engine::Instance* made = make(how, object, row.depth);
            ASSERT_NE(made, nullptr) << row.object;
            const double id = static_cast<double>(made->id());
            game.frames(2);
            engine::Instance* still = engine::rt().find_id(id);
            ASSERT_NE(still, nullptr) << row.object << " went within two frames";
            EXPECT_EQ(still->depth, expected)
                << row.object << " (" << row.where << "), "
                << (how == Made::at_depth ? "made at the depth" : "placed after its creation");
            engine::rt().destroy(still);
        }
    }
}

// A creator that gives no depth gets the family's own.
TEST_F(CreatorDepthTest, WithoutADepthEachFamilyStandsAtItsOwn) {
    const struct {
        const char* object;
        double depth;
    } kOwn[] = {
        {"bullet_spear", DEPTH_BULLET},     {"bullet_fire_bomb", DEPTH_TOP},
        {"btbg_flasheye", DEPTH_BOARD - 1}, {"effect_parry", DEPTH_TOP},
        {"bullet_zk", DEPTH_TOP},
    };
    for (const auto& row : kOwn) {
        engine::Instance* made =
            engine::rt().create(battle_util::object_named(row.object), 320, 200);
        ASSERT_NE(made, nullptr) << row.object;
        EXPECT_EQ(made->depth, row.depth) << row.object;
        engine::rt().destroy(made);
    }
}
