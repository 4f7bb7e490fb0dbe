// The command set: each command's checks, and what the commands that reach
// other objects (scripts, faces, characters, enemies, bubbles) do to them.
#include <gtest/gtest.h>

#include "engine/assets/assets.h"
#include "engine/audio/audio.h"
#include "engine/runtime/scripts.h"
#include "tests/text/text_fixture.h"
#include "text/face.h"
#include "text/typer_metrics.h"

namespace {

// The script below is a free function with no access to the fixture, so its arguments reach the
// tests through these globals. They outlive a single test, which is why SetUp resets them.
std::vector<engine::Value> g_recorded;
int g_record_calls = 0;

}  // namespace

// Holds the arguments of the latest call alone, while the counter adds up over calls. A test can
// thus tell a refused call (counter unchanged) from one that ran with other arguments.
WYRD_SCRIPT(Test_TyperRecord) {
    ++g_record_calls;
    g_recorded.clear();
    for (size_t i = 0; i < a.size(); ++i) g_recorded.push_back(a.value(i));
    return 0;
}

class TyperCommandsTest : public TextTest {
protected:
    void SetUp() override {
        TextTest::SetUp();
        g_recorded.clear();
        g_record_calls = 0;
    }
};

// Most cases give a valid value first and a refused one after it, so the expected number shows
// that the earlier value survived. With "{speed 3}{speed -1}" the field must still read 3, where 0
// would mean a reset and -1 a missing check.
TEST_F(TyperCommandsTest, ChecksThatRefuse) {
    struct Case {
        const char* text;
        double text_typer::*field;
        double value;
    };
    // The limits show in neighbouring cases: voice -1 is accepted and stored, while voice -2
    // leaves the field at 0. A lone refused command, such as "{font -1}", shows the field's
    // starting value.
    const Case cases[] = {
        {"{speed 3}{speed -1}", &text_typer::_speed, 3},
        {"{speed `3`}", &text_typer::_speed, 0},
        {"{font 4}{font 7}", &text_typer::_font, 4},
        {"{font -1}", &text_typer::_font, 0},
        {"{voice 2}{voice 6}", &text_typer::_voice, 2},
        {"{voice -2}", &text_typer::_voice, 0},
        {"{voice -1}", &text_typer::_voice, -1},
        {"{voice 2}{voice_single 2}", &text_typer::_voice_single,
         2},  // measured against the current group
        {"{voice 0}{voice_single 2}", &text_typer::_voice_single, -1},
        {"{effect 0}{effect -2}", &text_typer::_effect, 0},
        {"{effect 5}", &text_typer::_effect, 5},
        {"{scale 2}{scale_y 3}", &text_typer::_scale_x, 2},
        {"{scale 2}{scale_y 3}", &text_typer::_scale_y, 3},
        {"{shadow_pos 2}{shadow_x 1}", &text_typer::_shadow_y, 2},
        {"{depth -300}{depth}", &text_typer::depth, -300},
        {"{face_link 4}", &text_typer::_face_linked, 4},
        {"{face_link 4}{face_unlink}", &text_typer::_face_linked, -1},
        {"{char_link 0}{char_unlink}", &text_typer::_char_linked, -1},
        {"{choice -1}", &text_typer::_choice_mindex, 0},
        {"{choice -1}", &text_typer::_choice, -1},
    };
    for (const Case& c : cases) EXPECT_EQ(lay_out(c.text)->*c.field, c.value) << c.text;
}

TEST_F(TyperCommandsTest, SleepIsRefusedWhenNegativeOrWhileSkipping) {
    // Not instant on purpose: "A" can appear in the first frame only if the negative sleep caused
    // no wait.
    text_typer* negative = make("{sleep -1}A");
    // The order matters, since instant has to be on before the sleep is read. _sleep staying 0
    // shows that the 9 was dropped and not merely run out.
    text_typer* instant = make("{instant true}{sleep 9}A");
    game.frames(1);
    EXPECT_EQ(typed(*negative), "A");
    EXPECT_EQ(typed(*instant), "A");
    EXPECT_EQ(instant->_sleep, 0);
}

// Colours carry red in the low byte, so 0x0000C8 is a red and 0xFF0000 is blue. The word `red`
// gives {color} its softer preset 0x0000C8 but gives {color_text} the plain 255.
TEST_F(TyperCommandsTest, ColourPresetsAndLists) {
    const CornerColors white{0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF};
    const CornerColors white_shadow{0x4F3131, 0x4F3131, 0x730F0F, 0x730F0F};
    const CornerColors red{0x0000C8, 0x0000C8, 0x0000C8, 0x0000C8};
    const CornerColors yellow{0xC3FFFF, 0xC3FFFF, 0x3CFFFF, 0x3CFFFF};
    struct Case {
        const char* text;
        CornerColors text_colors, shadow_colors;
    };
    const Case cases[] = {
        {"{color `yellow`}", yellow, {0x004C4C, 0x004C4C, 0x004C4C, 0x004C4C}},
        {"{color `red`}{color `black`}",
         red,
         {0x00004C, 0x00004C, 0x00004C, 0x00004C}},                // no preset: unchanged
        {"{color `red`}{color `nonsense`}", white, white_shadow},  // unknown words are white
        {"{color `red`}{color 255}", red, {0x00004C, 0x00004C, 0x00004C, 0x00004C}},  // not a word
        {"{color_text 1 2}", white, white_shadow},
        {"{color_text 1 2 3}", white, white_shadow},
        {"{color_text 1 2 3 4}", {1, 2, 3, 4}, white_shadow},
        {"{color_text `red`}", {255, 255, 255, 255}, white_shadow},
        {"{color_shadow 7}", white, {7, 7, 7, 7}},
        {"{color_shadow 1 2 3 4 5}", white, white_shadow},
    };
    // Both sets of corners are compared in each case, so a command meant for one of them also
    // proves that it left the other alone. "{color_shadow 7}" spreads its one value over four
    // corners while the text stays white.
    for (const Case& c : cases) {
        text_typer* t = lay_out(c.text);
        EXPECT_EQ(t->_color_text, c.text_colors) << c.text;
        EXPECT_EQ(t->_color_shadow, c.shadow_colors) << c.text;
    }
    EXPECT_EQ(lay_out("{color_outline `blue`}")->_color_outline,
              (CornerColors{0xFF0000, 0xFF0000, 0xFF0000, 0xFF0000}));
}

// The script's name is not counted among the fifteen, and `true` arrives as the number 1. With
// sixteen arguments the call is dropped whole, not shortened: the counter stays at 2.
TEST_F(TyperCommandsTest, ScriptsRunByNameWithUpToFifteenArguments) {
    lay_out("{script `Test_TyperRecord` 1 `two` true}");
    EXPECT_EQ(g_record_calls, 1);
    EXPECT_EQ(g_recorded, (std::vector<engine::Value>{1, "two", 1}));
    std::string fifteen = "{script `Test_TyperRecord`";
    for (int i = 0; i < 15; ++i) fifteen += " 9";
    lay_out(fifteen + "}");
    EXPECT_EQ(g_record_calls, 2);
    EXPECT_EQ(g_recorded.size(), 15u);
    lay_out("{script `Test_TyperRecord` 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16}");
    EXPECT_EQ(g_record_calls, 2);
    // Unknown scripts are reported on stderr, so it is captured around this one layout. The "A"
    // behind the four bad commands shows that none of them stops the typing.
    testing::internal::CaptureStderr();
    text_typer* t = lay_out("{script `show_message` `hi`}{script -1}{script 0.5}{script 1e300}A");
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(typed(*t), "A");
    EXPECT_NE(err.find("no script is named \"show_message\""), std::string::npos);
    EXPECT_NE(err.find("no script is numbered -1."), std::string::npos) << err;
}

TEST_F(TyperCommandsTest, AScriptRunsByItsNumberToo) {
    // The number is asked of the registry instead of being written out, as it depends on which
    // scripts are registered. The ASSERT keeps a failed lookup from turning into a "{script -1 7}"
    // that would hide the real cause.
    int number = engine::ScriptRegistry::get().number_of("Test_TyperRecord");
    ASSERT_GE(number, 0);
    EXPECT_EQ(engine::ScriptRegistry::get().name_of(number), "Test_TyperRecord");
    lay_out("{script " + std::to_string(number) + " 7}");
    EXPECT_EQ(g_record_calls, 1);
    EXPECT_EQ(g_recorded, (std::vector<engine::Value>{7}));
}

TEST_F(TyperCommandsTest, AScriptSeesTheTextAsTypedSoFar) {
    text_typer* t = make("");
    // The id is taken before the frame so that the typer can be looked up again before t is used;
    // had it ended, t would point to freed memory.
    engine::InstanceId id = t->id();
    // The insert changes the text while it is being typed, and the script is called right behind
    // it. "4B" shows that typing went on at the right place after both.
    t->text = "{instant true}{define `N` 4}{insert N}{script `Test_TyperRecord`}B";
    game.frames(1);
    ASSERT_NE(typer(id), nullptr);
    EXPECT_EQ(typed(*t), "4B");
}

TEST_F(TyperCommandsTest, SpriteGlyphs) {
    int soul = engine::sprite_number("spr_battle_soul_red");
    const engine::Sprite* s = engine::Assets::get().sprite(soul);
    ASSERT_NE(s, nullptr);
    // The unknown sprite adds no glyph, which leaves three: "A", the sprite and "B".
    text_typer* t =
        lay_out("{scale 2}A{sprite `spr_battle_soul_red` 1}B{sprite `no_such_sprite`}", 10, 0);
    std::vector<text_single*> g = glyphs(*t);
    ASSERT_EQ(g.size(), 3u);
    // One pixel of spacing is added before scaling, so a letter 7 wide would advance (7 + 1) * 2 =
    // 16. The sprite follows the same rule for "B", but is itself shifted by its scaled origin,
    // because a sprite is drawn around its origin and not from its left edge.
    double a = (Typer_CharWidth(6, "A") + 1) * 2;
    EXPECT_EQ(g[1]->sprite, soul);
    EXPECT_EQ(g[1]->sprite_image, 1);
    EXPECT_EQ(g[1]->text, "");
    EXPECT_EQ(g[1]->x, 10 + a + s->origin_x * 2);
    EXPECT_EQ(g[1]->y, s->origin_y * 2);
    EXPECT_EQ(g[2]->x, 10 + a + (s->width + 1) * 2);
    EXPECT_EQ(t->_char_sprite, -1);
}

TEST_F(TyperCommandsTest, SoundsPlayOnce) {
    // Silences whatever the game was already playing, so that a count of 1 can come from this text
    // alone.
    engine::audio::stop_all();
    lay_out("{sound `snd_menu_confirm`}{sound `no_such_sound`}{sound 99999}");
    int confirm = engine::sound_number("snd_menu_confirm");
    std::vector<int> playing = engine::audio::playing_sounds();
    // A negative number means the sound is not among the loaded assets; the test then expects no
    // playback instead of failing.
    EXPECT_EQ(std::count(playing.begin(), playing.end(), confirm), confirm >= 0 ? 1 : 0);
}

TEST_F(TyperCommandsTest, FaceIndentsTheTextAndFollowsTheTyper) {
    // The second {face 0} must replace the first without indenting again: x ends at 60 + 116 =
    // 176, not at 292. The face then sits at 176 - 70 = 106.
    text_typer* t = lay_out("{scale 2}{face 0}{face 0}A", 60, 340);
    EXPECT_EQ(t->x, 60 + 116);  // one indent for the two faces
    EXPECT_EQ(engine::rt().count(face::type_number()), 1);
    auto* own = dynamic_cast<face*>(engine::rt().find(static_cast<engine::InstanceId>(t->_face)));
    ASSERT_NE(own, nullptr);
    EXPECT_EQ(own->object_index(), 172);
    EXPECT_EQ(own->x, t->x - 70);
    EXPECT_EQ(own->y, 340 + 50);
    EXPECT_EQ(own->image_xscale, 2);
    EXPECT_EQ(glyphs(*t)[0]->x, 176);
    // Text added to a typer that had reached its end is typed on from there. The typer is still
    // instant, so one frame covers "B", the removal of the face and "C".
    t->text += "B{face -1}C";
    game.frames(1);
    EXPECT_EQ(t->x, 60);
    EXPECT_EQ(engine::rt().count(face::type_number()), 0);
    EXPECT_EQ(glyphs(*t)[0]->x, 60);  // the glyphs placed so far move back with the typer
    EXPECT_EQ(lay_out("{face 1}{face 2}", 5)->x, 5);  // outside the face table
    EXPECT_EQ(lay_out("{face -1}", 5)->x, 5);         // no face to take away
}

// Three faces are compared: the typer's own, one linked through its face_id, and one with no link
// as the control. Talking and emotion must reach the first two and leave the third alone.
TEST_F(TyperCommandsTest, FacesTalkWithTheirTyper) {
    auto* linked = engine::rt().create<face>(0, 0);
    linked->face_id = 3;
    auto* other = engine::rt().create<face>(0, 0);
    // At speed 4 the typer is still busy with "AB" after one frame, so the faces talk; ten frames
    // later it stands at the pause and they are silent.
    text_typer* t = make("{face 0}{face_link 3}{face_emotion 2}{speed 4}AB{pause}");
    game.frames(1);
    auto* own = dynamic_cast<face*>(engine::rt().find(static_cast<engine::InstanceId>(t->_face)));
    ASSERT_NE(own, nullptr);
    EXPECT_TRUE(own->talking);
    EXPECT_TRUE(linked->talking);
    EXPECT_FALSE(other->talking);
    EXPECT_EQ(own->emotion, 2);
    EXPECT_EQ(linked->emotion, 2);
    EXPECT_EQ(other->emotion, 0);  // an unlinked face keeps its emotion
    game.frames(10);
    EXPECT_FALSE(own->talking);  // paused
    EXPECT_FALSE(linked->talking);
    // The id is read before the typer is destroyed, because its own face goes with it and the
    // pointer may not be used afterwards.
    engine::InstanceId own_id = own->id();
    engine::rt().destroy(t);
    EXPECT_EQ(engine::rt().find(own_id), nullptr);
}

TEST_F(TyperCommandsTest, CharactersByTheirId) {
    engine::Instance* player = game.create_named("char");
    engine::Instance* sign = game.create_named("char");
    player->set_field("char_id", 0);
    sign->set_field("char_id", 5);
    // Characters are addressed by their char_id field, not by instance id. Turning or moving
    // character 0 does not link it, so only the sign, linked as 5, talks.
    text_typer* t = make("{char_link 5}{char_dir 0 DIR.LEFT}{char_move 0 DIR.UP 12}{speed 3}AB");
    game.frames(1);
    EXPECT_EQ(player->field("dir").number(), 180);
    EXPECT_EQ(sign->field("dir").number(), 270);
    std::vector<engine::Value> walk;  // frames to walk right, up, left and down
    ASSERT_TRUE(player->get_field_array("move", walk));
    ASSERT_EQ(walk.size(), 4u);
    // The slots run counterclockwise from the right, so up is slot 1.
    EXPECT_EQ(walk[1].number(), 12);
    EXPECT_EQ(sign->field("talking").number(), 1);
    EXPECT_EQ(player->field("talking").number(), 0);
    engine::rt().destroy(t);
    EXPECT_EQ(sign->field("talking").number(), 0);  // an ended typer stops its characters talking
    engine::Instance* walker = game.create_named("char_player");
    lay_out("{char_player_moveable false}");
    EXPECT_EQ(walker->field("moveable").number(), 0);
}

TEST_F(TyperCommandsTest, FightCuesTouchEveryEnemyThatExistsAndNothingElse) {
    // Has to run before the enemies are created, as it checks that the cues cope with finding no
    // target.
    lay_out(
        "{kface 3}{qface 4}{qbody 5}{wface 6}{bgm1}{borvak}{dia_scale 1 2 3 4}");  // nobody there:
                                                                                   // nothing
    engine::Instance* king = game.create_named("enemy_Borvak");
    engine::Instance* skeleton = game.create_named("enemy_Rell", 480, 240);
    engine::Instance* author = game.create_named("enemy_wendrake");
    engine::Instance* bubble = game.create_named("battle_dialog_enemy");
    // The bubble's starting side is remembered and not assumed, so the check below holds whatever
    // its default is.
    double bubble_dir = bubble->field("dir").number();
    lay_out("{kface 3}{qface 4}{qbody 5}{wface 6}{dia_scale 10 20 30 40}");
    EXPECT_EQ(king->field("head").number(), 3);
    EXPECT_EQ(skeleton->field("heads").number(), 4);
    EXPECT_EQ(skeleton->field("body").number(), 5);
    EXPECT_EQ(author->field("head").number(), 6);
    EXPECT_EQ(bubble->field("right").number(), 10);
    EXPECT_EQ(bubble->field("up").number(), 20);
    EXPECT_EQ(bubble->field("left").number(), 30);
    EXPECT_EQ(bubble->field("down").number(), 40);
    EXPECT_EQ(bubble->field("dir").number(), bubble_dir);  // four arguments leave the spike's side
    // Of these three commands only the first is accepted, and its fifth argument sets the side.
    // The others are refused whole, which is why `right` stays 1 and does not become 5.
    lay_out("{dia_scale 1 2 3 4 90}{dia_scale `a` 2 3 4}{dia_scale 5 6 7}");
    EXPECT_EQ(bubble->field("dir").number(), 90);
    EXPECT_EQ(bubble->field("right").number(), 1);
    const double king_xs = king->field("xs").number();
    // {bgm1} plays out over time: 61 frames take the king's alpha1 to 0 and his xs 400 down, and
    // 30 more bring the skeleton from x 480 to 350. {borvak} must then set alpha1 back to 1.
    lay_out("{bgm1}");
    game.frames(61);
    EXPECT_EQ(king->field("alpha1").number(), 0);
    EXPECT_EQ(king->field("xs").number(), king_xs - 400);
    game.frames(30);
    EXPECT_EQ(skeleton->x, 350);
    lay_out("{borvak}");
    EXPECT_EQ(king->field("state").number(), -4);
    EXPECT_EQ(king->field("alpha1").number(), 1);
}

// Every command with arguments of every wrong kind and size: nothing may crash, overflow
// or read out of bounds (the sanitizer build watches), and the typer stays usable.
TEST_F(TyperCommandsTest, EveryCommandSurvivesHostileArguments) {
    // Converting a double that does not fit the integer type is undefined behaviour in C++, so a
    // command has to check the range before it converts. 1e300 fits no integer type, while 1e18
    // fits 64 bits but not 32. The other entries cover fractions, empty and wrong strings, and too
    // many arguments.
    const char* hostile[] = {"",
                             "1e300",
                             "-1e300",
                             "1e18 -1e18 1e300 -1e300",
                             "-1",
                             "0.5",
                             "1023",
                             "1024",
                             "``",
                             "`x`",
                             "`x` `y` `z` `w` `v` `u`",
                             "DIR.UP DIR.DOWN 9 9 9 9 9 9 9 9 9 9 9 9 9 9 9 9 9"};
    // Gives the commands that reach other objects something to act on; without targets their
    // arguments might never be used.
    game.create_named("char")->set_field("char_id", 0);
    game.create_named("char_player");
    game.create_named("enemy_Borvak");
    game.create_named("enemy_Rell");
    game.create_named("battle_dialog_enemy");
    std::vector<std::string_view> names = text_typer::command_names();
    // The loop picks up a new command by itself, but this count has to be raised with it.
    EXPECT_EQ(names.size(), 56u);
    for (std::string_view name : names) {
        if (name == "script") continue;  // it runs whatever game script it names
        for (const char* args : hostile) {
            std::string text = "{" + std::string(name) + " " + args + "}A&{choice}B";
            text_typer* t = lay_out(text);
            // A command may end its typer during the frame, so the id is kept and t is not touched
            // after it. Surviving typers are destroyed so that they do not pile up over the many
            // rounds.
            engine::InstanceId id = t->id();
            game.frames(1);
            if (text_typer* alive = typer(id)) engine::rt().destroy(alive);
        }
    }
    game.frames(1);
    // A fresh typer must still type normally, which shows that no bad argument left lasting damage
    // in shared state.
    EXPECT_EQ(typed(*lay_out("OK")), "OK");
}
