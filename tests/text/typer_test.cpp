// The typing loop: its frame arithmetic, pauses and skipping, layout,
// choices, macros spliced into the text, and texts that are broken.
#include <gtest/gtest.h>

#include "core/flag.h"
#include "core/player.h"
#include "engine/assets/assets.h"
#include "engine/audio/audio.h"
#include "engine/gfx/draw.h"
#include "tests/text/text_fixture.h"
#include "text/escape.h"
#include "text/typer_metrics.h"

namespace {

// FONT.DIALOG: the same Latin and Chinese font, letter spacing 1, line spacing 1.
constexpr int kDialogFont = 6;

// The step from one character to the next at scale 1, letter spacing included.
double advance(const char* c) {
    return Typer_CharWidth(kDialogFont, c) + 1;
}
// The step from one line to the next. The extra spacing is added before scaling, so the scale
// enlarges it too.
double line_step(double extra = 0, double scale = 1) {
    return (Typer_BlankHeight(kDialogFont) + 1 + extra) * scale;
}

}  // namespace

// The class adds nothing to TextTest; it gives these tests a suite name of their own.
class TyperTest : public TextTest {};

TEST_F(TyperTest, Cadence) {
    struct Case {
        const char* text;
        std::vector<int> frames;
    };
    // Frames count from 1, the first one in which the typer runs. At speed 2 the next character
    // comes 3 frames later, so A in frame 1 puts B in frame 4; sleep 20 adds 21 more, giving 25.
    // With skip_space 0 the blank takes frame 4 itself and B moves to 7, while the blank is not
    // listed as it draws nothing.
    const Case cases[] = {
        {"{speed 2}AB", {1, 4}},             // one character every speed + 1 frames
        {"{speed 2}A{sleep 20}B", {1, 25}},  // s + 1 + n + 1 frames apart
        {"{sleep 200}A", {202}},             // 201 frames after the frame of creation
        {"{speed 2}A B", {1, 4}},            // a skip-space costs no frame
        {"{speed 2}{skip_space 0}A B", {1, 7}},
        {"{speed 0}A{sleep 2}&B", {1, 5}},          // the line break goes with the next character
        {"{speed 1}{sleeo 20}{head 5}AB", {1, 3}},  // unknown commands are skipped
    };
    for (const Case& c : cases) {
        text_typer* t = make(c.text);
        // Five frames beyond the last expected glyph are run, so that a surplus one soon after it
        // would show up too.
        EXPECT_EQ(glyph_frames(*t, c.frames.back() + 5), c.frames) << c.text;
        engine::rt().destroy(t);
    }
}

TEST_F(TyperTest, SkipSpaceAdvancesByOneBlank) {
    text_typer* spaced = lay_out("A B");
    text_typer* tight = lay_out("AB");
    // Asserted, since the next line indexes the second glyph.
    ASSERT_EQ(glyphs(*spaced).size(), 2u);
    EXPECT_EQ(glyphs(*spaced)[1]->x - glyphs(*tight)[1]->x, advance(" "));
    EXPECT_EQ(typed(*lay_out("AB CD")), "ABCD");
    EXPECT_EQ(glyphs(*lay_out("AB CD"))[2]->text, "C");  // only visible glyphs are listed
}

TEST_F(TyperTest, PauseWaitsForConfirmAndCancelSkipsToTheNextPause) {
    text_typer* t = make("{speed 5}A{pause}BCD{pause}E");
    // At speed 5 B would be due in frame 7, so after eight frames only the pause can be holding it
    // back.
    game.frames(8);
    EXPECT_EQ(typed(*t), "A");
    EXPECT_TRUE(t->_paused);
    press({kCancel});  // cancel does nothing while paused
    game.frames(10);
    EXPECT_EQ(typed(*t), "A");
    // This works only if confirm is handled before cancel within a frame: cancel is ignored while
    // paused, so the reverse order would type no more than the usual pace allows. Reaching the
    // second pause also ends the skipping, and E needs a new confirm.
    press({kConfirm, kCancel});  // unpause, then skip to the next pause in the same frame
    EXPECT_EQ(typed(*t), "ABCD");
    EXPECT_TRUE(t->_paused);
    EXPECT_FALSE(t->_skipping);
    game.frames(1);
    press({kConfirm});
    EXPECT_EQ(typed(*t), "ABCDE");
}

TEST_F(TyperTest, CancelSkipsUnlessTheTextForbidsIt) {
    // The skip runs through the speed waits and the sleep but halts at the pause, so F stays
    // untyped. In the other typer B is not due until frame 11, so a lone A shows that cancel was
    // ignored.
    text_typer* skippable = make("{speed 9}ABC{sleep 50}DE{pause}F");
    text_typer* fixed = make("{speed 9}{skippable false}ABC");
    game.frames(1);
    press({kCancel});
    EXPECT_EQ(typed(*skippable), "ABCDE");  // sleep does nothing while skipping
    EXPECT_EQ(typed(*fixed), "A");
}

TEST_F(TyperTest, InstantTypesEverythingUpToAPause) {
    // Leaving instant mode sets no wait by itself. E therefore comes in the same frame as D, and
    // only after it does speed 3 count, putting F 4 frames later.
    text_typer* t = make("{instant true}AB{sleep 30}C{pause}D{instant false}{speed 3}EF");
    game.frames(1);
    EXPECT_EQ(typed(*t), "ABC");
    press({kConfirm});
    EXPECT_EQ(typed(*t), "ABCDE");  // the first character after instant false still comes at once
    game.frames(4);
    EXPECT_EQ(typed(*t), "ABCDEF");
}

TEST_F(TyperTest, ConfirmOfAPageThatEndsClosesItInThatFrame) {
    text_typer* t = make("Hi{pause}{end}");
    // The id is kept because the typer is destroyed during the test, after which t may no longer
    // be used; looking the id up gives null instead.
    engine::InstanceId id = t->id();
    game.frames(5);
    ASSERT_NE(typer(id), nullptr);
    size_t glyph_count = engine::rt().count(text_single::type_number());
    EXPECT_EQ(glyph_count, 2u);
    press({kConfirm});
    EXPECT_EQ(typer(id), nullptr);
    // The glyphs are instances of their own, so the typer has to take them along when it ends.
    EXPECT_EQ(engine::rt().count(text_single::type_number()), 0);
}

TEST_F(TyperTest, WidthAndHeight) {
    text_typer* one_line = lay_out("AB");
    // Height grows by one line step at each line break, so a single unbroken line has none. Width
    // counts the letter spacing after the last character as well.
    EXPECT_EQ(one_line->height, 0);
    EXPECT_EQ(one_line->width, advance("A") + advance("B"));
    text_typer* ended = lay_out("AB&");
    EXPECT_EQ(ended->height, line_step());
    text_typer* dialog = lay_out("{scale 2}{space_y 2}A&B");
    EXPECT_EQ(dialog->height, line_step(2, 2));  // (blank height + 3) × 2
    EXPECT_EQ(glyphs(*dialog)[1]->y, line_step(2, 2));
    // The size is that of everything laid out so far: {clear} removes the glyphs and moves the pen
    // back to the start but shrinks neither width nor height. The width is that of the widest
    // line, ABC, not the sum of the lines.
    text_typer* cleared = lay_out("ABC&&D{clear}E");
    EXPECT_EQ(cleared->width, advance("A") + advance("B") + advance("C"));
    EXPECT_EQ(cleared->height, 2 * line_step());
    EXPECT_EQ(typed(*cleared), "E");
    EXPECT_EQ(glyphs(*cleared)[0]->x, 0);
    // The same number of lines is as tall in every group that shares the dialog font.
    for (int group : {0, 1, 2, 4})
        EXPECT_EQ(lay_out("{font " + std::to_string(group) + "}A&B&")->height, 2 * line_step())
            << group;
}

TEST_F(TyperTest, ChineseGlyphsSitOnTheLatinLine) {
    text_typer* t =
        lay_out("{font 6}A你", 10, 20);  // the king's group: Latin font 6, Chinese font 5
    std::vector<text_single*> g = glyphs(*t);
    ASSERT_EQ(g.size(), 2u);
    EXPECT_EQ(g[0]->font, 6);
    EXPECT_EQ(g[1]->font, 5);
    EXPECT_EQ(g[0]->y, 20);
    // The shorter font is centred on the line by half the difference of the blank heights: with
    // heights of 16 and 12, say, it would sit 2 pixels lower.
    EXPECT_EQ(g[1]->y, 20 + (Typer_BlankHeight(6) - Typer_BlankHeight(5)) / 2);
    EXPECT_EQ(g[1]->x, 10 + advance("A"));
    EXPECT_EQ(t->width, advance("A") + Typer_CharWidth(5, "你") + 1);
}

TEST_F(TyperTest, GlyphsCopyTheLook) {
    // The colour name needs its backquotes, because a plain word that is no macro turns into 0.
    text_typer* t = lay_out(
        "{scale 2}{shadow true}{outline 1}{effect 0}{gui true}{alpha 0.5}{color `red`}A", 5, 6);
    text_single* g = glyphs(*t)[0];
    EXPECT_EQ(g->text, "A");
    EXPECT_EQ(g->scale_x, 2);
    EXPECT_EQ(g->shadow, 1);
    EXPECT_EQ(g->outline, 1);
    EXPECT_EQ(g->effect, TEXT_EFFECT_SHAKE);
    EXPECT_TRUE(g->gui);
    EXPECT_EQ(g->alpha, 0.5);
    EXPECT_EQ(g->shadow_x, 0.5);
    // A colour holds red in its low byte, so 0x0000C8 is a red of 200, given once for each corner.
    // The shadow takes its own darker shade from the text colour, here 76.
    EXPECT_EQ(g->color_text, (CornerColors{0x0000C8, 0x0000C8, 0x0000C8, 0x0000C8}));
    EXPECT_EQ(g->color_shadow, (CornerColors{0x00004C, 0x00004C, 0x00004C, 0x00004C}));
}

TEST_F(TyperTest, GlyphsFollowTheTyperAndTakeTheOverrides) {
    text_typer* t = make("AB", 10, 10);
    game.frames(2);
    // Each glyph keeps its offset from the typer, so B ends up at 30 plus the advance of A. The
    // move and the overrides reach glyphs already typed, one frame later.
    t->x = 30;
    t->y = 5;
    t->override_alpha_enabled = true;
    t->override_alpha = 0.25;
    t->override_color_text_enabled = true;
    // A single colour is spread over all four corners, while a list of four is taken corner by
    // corner, as the second override shows.
    t->override_color_text = {255};
    game.frames(1);
    std::vector<text_single*> g = glyphs(*t);
    EXPECT_EQ(g[0]->x, 30);
    EXPECT_EQ(g[0]->y, 5);
    EXPECT_EQ(g[1]->x, 30 + advance("A"));
    for (text_single* glyph : g) {
        EXPECT_EQ(glyph->alpha, 0.25);
        EXPECT_EQ(glyph->color_text, (CornerColors{255, 255, 255, 255}));
    }
    t->override_color_text = {1, 2, 3, 4};
    game.frames(1);
    // The pointers fetched before are still good, because the glyphs are updated in place and not
    // made again.
    EXPECT_EQ(g[1]->color_text, (CornerColors{1, 2, 3, 4}));
}

TEST_F(TyperTest, ChoiceOfThreeOptions) {
    // 7 is none of the options, so the 1 read back at the end must have been written by the
    // confirm.
    Flag_Set(FLAG_TYPE_TEMP, FLAG_TEMP_TYPER_CHOICE, 7);
    // {choice `TMP`} names the macro that receives the answer. The insert stands behind the pause
    // and is therefore read only after the confirm has set TMP.
    text_typer* t = make(
        "{instant true}{choice 0}Yes {choice 1}No {choice 2}Maybe{choice `TMP`}{pause}{insert "
        "TMP}");
    game.frames(1);
    EXPECT_EQ(t->_choice, 0);
    EXPECT_EQ(t->_choice_mindex, 2);
    EXPECT_EQ(t->_choice_x[0], -Typer_BlankWidth(kDialogFont));  // one blank left of the option
    EXPECT_EQ(t->_choice_y[1], Typer_BlankHeight(kDialogFont) / 2);
    // The cursor wraps at both ends: left from option 0 goes to the highest index, 2, and right
    // from there returns to 0.
    press({kLeft});
    EXPECT_EQ(t->_choice, 2);
    game.frames(1);
    press({kRight});
    EXPECT_EQ(t->_choice, 0);
    game.frames(1);
    press({kLeft, kRight});  // both in one frame cancel out
    EXPECT_EQ(t->_choice, 0);
    game.frames(1);
    press({kRight});
    press({kConfirm});
    // -1 means that no choice is open any more. The answer, 1, is then found in three places: the
    // player's stored choice, the macro and the typed text.
    EXPECT_EQ(t->_choice, -1);
    EXPECT_EQ(Player_GetTextTyperChoice(), 1);
    EXPECT_EQ(t->_map_macro.at("TMP"), engine::Value(1));
    EXPECT_EQ(typed(*t), "YesNoMaybe1");
}

TEST_F(TyperTest, ConfirmingAChoiceEndsTheTyperInThatFrame) {
    text_typer* t = make("{choice 0}A {choice 1}B {choice 2}C{choice `TMP`}{pause}{end}");
    engine::InstanceId id = t->id();
    game.frames(5);
    // Left from option 0 wraps to option 2, which is the answer read below.
    press({kLeft});
    ASSERT_NE(typer(id), nullptr);
    press({kConfirm});
    EXPECT_EQ(typer(id), nullptr);
    // The stored choice outlives the typer, so a caller can read it after the page has closed.
    EXPECT_EQ(Player_GetTextTyperChoice(), 2);
}

TEST_F(TyperTest, TheChoiceCursorIsTheRedSoul) {
    engine::gfx::draw_log_enable(true);
    text_typer* t = lay_out("{gui true}{choice 0}A{choice}", 100, 200);
    // Cleared after the layout, so that the log holds the draws of one frame and the count can be
    // exactly one.
    engine::gfx::draw_log_clear();
    game.frames(1);
    int soul = engine::sprite_number("spr_battle_soul_red");
    int drawn = 0;
    for (const auto& r : engine::gfx::draw_log())
        if (r.op == "sprite" && r.asset == soul) {
            ++drawn;
            EXPECT_EQ(r.x, 100 + t->_choice_x[0]);
            EXPECT_EQ(r.y, 200 + t->_choice_y[0]);
        }
    // Without the sprite among the assets its number is negative, and then nothing may be drawn.
    EXPECT_EQ(drawn, soul >= 0 ? 1 : 0);
    engine::gfx::draw_log_enable(false);
}

TEST_F(TyperTest, MacrosAndInsertedText) {
    struct Case {
        std::string text, typed;
    };
    // A plain N is replaced by its value, while `N` is only the letter. Once undefined, the plain
    // N is an unknown word and becomes 0. Names and texts built by the Text_Define helpers show
    // braces and backquotes instead of running them; the blanks in "{scriptFlag_Save0}" are
    // missing only because typed lists visible glyphs.
    const Case cases[] = {
        {"{define `N` 5}{insert N}", "5"},
        {"{define `N` 5}{insert `N`}", "N"},
        {"{define `N` 2.5}{insert N}", "2.50"},
        {"{define `S` `hi`}{insert S}", "hi"},
        {"{define `S` `{scale 1}x`}{insert S}", "x"},  // inserted text may hold commands
        {"{define `N` 1}{undefine `N`}{insert N}", "0"},
        {"{insert FONT.BATTLE}", "2"},
        {"{define `C` 1}{if C `==` 1 `one` `else` `other`}!", "one!"},
        {"{define `C` 0}{if C `==` 1 `one` `else` `other`}!", "other!"},
        {"{if 1 `==` `1` `yes` `else` `no`}!", "!"},
        {"{if 1 `==` 1 `{insert 7}`}", "7"},
        {Text_DefineText("NAME", "{script Flag_Save 0}") + "{insert NAME}", "{scriptFlag_Save0}"},
        {Text_DefineText("NAME", "`}{end}") + "{insert NAME}", "`}{end}"},
        {Text_DefineNumber("HP", 0.1) + "{insert HP}", "0.10"},
    };
    for (const Case& c : cases) EXPECT_EQ(typed(*lay_out(c.text)), c.typed) << c.text;
}

TEST_F(TyperTest, AnInsertThatInsertsItselfStops) {
    testing::internal::CaptureStderr();
    // Each accepted insert types one x and brings the next {insert A} with it. All of this happens
    // in a single step, so the limit per step ends it; the refused insert is passed over and the
    // rest of the text, "!", is still typed.
    text_typer* t = lay_out("{define `A` `x{insert A}`}{insert A}!");
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(typed(*t), std::string(TyperText::kMaxInsertsPerStep, 'x') + "!");
    EXPECT_NE(err.find("refused to insert"), std::string::npos);
}

TEST_F(TyperTest, UnclosedCommandsCostOnlyTheirWarning) {
    testing::internal::CaptureStderr();
    text_typer* last = lay_out("AB{sleep 5");
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(typed(*last), "AB");
    // The warning quotes the whole text, including the {instant true} that lay_out puts in front.
    EXPECT_NE(err.find("WARNING! Text typer command is not valid in \"{instant true}AB{sleep 5\"!"),
              std::string::npos);
    // The pause and end that callers append still close the page.
    for (const char* broken : {"Hi{color_text `red}", "Hi{sleep 5", "Hi{"}) {
        testing::internal::CaptureStderr();
        text_typer* t = make(std::string(broken) + "{pause}{end}");
        engine::InstanceId id = t->id();
        game.frames(10);
        // The capture is closed before the ASSERT, because a fatal failure returns at once and
        // would leave it open; only one capture of stderr may be active at a time.
        testing::internal::GetCapturedStderr();
        ASSERT_NE(typer(id), nullptr) << broken;
        EXPECT_EQ(typed(*t), "Hi") << broken;
        // The broken command stops at {pause}, so the page waits as usual and one confirm reaches
        // {end}.
        EXPECT_TRUE(t->_paused) << broken;
        press({kConfirm});
        EXPECT_EQ(typer(id), nullptr) << broken;
    }
}

TEST_F(TyperTest, EndStopsEverythingAfterIt) {
    text_typer* t = make("{instant true}AB{end}CD{script `Flag_Set` 2 8 9}");
    engine::InstanceId id = t->id();
    // Set to 0 beforehand, so that a script command still running behind {end} would show as a
    // changed flag.
    Flag_Set(FLAG_TYPE_TEMP, FLAG_TEMP_TYPER_CHOICE, 0);
    game.frames(1);
    EXPECT_EQ(typer(id), nullptr);
    EXPECT_EQ(engine::rt().count(text_single::type_number()), 0);
    EXPECT_EQ(Flag_Get(FLAG_TYPE_TEMP, FLAG_TEMP_TYPER_CHOICE).number(), 0);
}

TEST_F(TyperTest, StepNowLaysTheTextOutInTheSameStep) {
    // No frame is run here: lay_out has to leave the text finished, and the two line breaks
    // already counted in the height.
    text_typer* t = lay_out("AB&CD&");
    EXPECT_EQ(typed(*t), "ABCD");
    EXPECT_EQ(t->height, 2 * line_step());
    EXPECT_EQ(t->text, "{instant true}AB&CD&");
}

TEST_F(TyperTest, TheTextShowsWhatInsertsSplicedIn) {
    text_typer* t = lay_out("{define `N` 3}{insert N}!");
    // The inserted text goes in right behind its command, which itself stays in the text. That
    // makes 14 + 14 + 10 + 1 + 1 = 40 characters, so the position past the end is 41.
    EXPECT_EQ(t->text, "{instant true}{define `N` 3}{insert N}3!");
    EXPECT_EQ(t->_char_proc, 41);  // 1-based, by code point, past the end
}

TEST_F(TyperTest, VoiceBlips) {
    // The list of playing sounds is shared by the whole program, so sounds left from elsewhere are
    // stopped before counting.
    engine::audio::stop_all();
    text_typer* t = make("{voice 0}{speed 0}AB");
    game.frames(1);
    std::vector<int> playing = engine::audio::playing_sounds();
    // Only A is typed in the first frame, hence one blip, or none where the sound is not among the
    // assets.
    EXPECT_EQ(std::count(playing.begin(), playing.end(), 12),
              engine::audio::sound_exists(12) ? 1 : 0);
    EXPECT_EQ(t->_voice_played, engine::audio::sound_exists(12));
    engine::audio::stop_all();
    lay_out("{voice 0}ABC");  // instant text is silent
    EXPECT_TRUE(engine::audio::playing_sounds().empty());
}

TEST_F(TyperTest, TalkingState) {
    // A comes in frame 1 and B in frame 5. The sleep starts when B's wait is over, in frame 9, and
    // C is due in frame 20. So the three looks, in frames 1, 9 and 29, meet the wait between
    // characters, the sleep and the pause.
    text_typer* t = make("{speed 3}AB{sleep 10}C{pause}");
    game.frames(1);
    EXPECT_TRUE(t->talking());  // waiting between characters counts
    game.frames(8);
    EXPECT_FALSE(t->talking());  // asleep
    game.frames(20);
    EXPECT_TRUE(t->_paused);
    EXPECT_FALSE(t->talking());
}
