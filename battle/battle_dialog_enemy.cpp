/*
 * Draws a speech bubble and keeps a separate typer instance inside it for the words. on_create
 * makes the typer, and one alarm later the bubble takes its template and hands over the text. From
 * then on on_step keeps the typer at the box's upper left corner and treats its disappearance as
 * the end of the bubble. The dia_scale text command writes to the same extents that on_step and
 * on_draw read, so a line can reshape its box while it is being typed.
 */
#include "battle/battle_dialog_enemy.h"

#include "core/input.h"
#include "engine/assets/assets.h"
#include "engine/gfx/draw.h"
#include "engine/runtime/runtime.h"
#include "text/text_typer.h"
#include "text/typer_command.h"

WYRD_REGISTER_OBJECT(battle_dialog_enemy, 1202);

namespace {

// A text reshapes the bubbles: their right, up, left and down extents and, given a fifth
// number, the way their spike points.
bool dia_scale(text_typer&, TyperArgs a) {
    // All the numbers are checked before any is stored, so a bad fifth argument leaves the bubbles
    // as they were.
    for (size_t i = 0; i < a.size() && i < 5; ++i)
        if (!a[i].is_number()) return false;
    if (a.size() < 4 || engine::rt().count(battle_dialog_enemy::type_number()) == 0) return false;
    // The argument order differs from that of the template rows: 190, 20, 0, 65 means right, up,
    // left, down and gives the box of BUBBLE_TEMPLATE_RIGHT. With four arguments dir keeps its
    // value.
    static constexpr double battle_dialog_enemy::*kSides[] = {
        &battle_dialog_enemy::right, &battle_dialog_enemy::up, &battle_dialog_enemy::left,
        &battle_dialog_enemy::down, &battle_dialog_enemy::dir};
    // This reaches every bubble that exists, not just the one whose typer runs the command.
    engine::rt().with<battle_dialog_enemy>([&](battle_dialog_enemy& bubble) {
        for (size_t i = 0; i < a.size() && i < 5; ++i) bubble.*kSides[i] = a[i].number();
    });
    return true;
}

}  // namespace

WYRD_INSTALL(bubble_text_cues) {
    Typer_AddCommand("dia_scale", &dia_scale);
}

namespace gfx = engine::gfx;

namespace {

constexpr int kCornerSprite = 17, kSpikeSprite = 18, kWideSpikeSprite = 21;
constexpr const char* kBubbleLook =
    "{shadow false}{color_text `black`}{speed 2}{font 2}{depth -710}";

// The extents are measured from the anchor. BUBBLE_TEMPLATE_RIGHT has left 0 and right 190, so its
// box lies to the right of the anchor and its spike, at 180, on the left edge.
struct Template {
    double dir, show_spike, wide_spike, up, down, left, right;
    bool lifts_text;  // the plain box raises its text by 6 px
};
constexpr Template kTemplates[] = {
    {180, 1, 1, 20, 65, 0, 190, false},  // BUBBLE_TEMPLATE_RIGHT
    {0, 1, 1, 20, 65, 190, 0, false},    // BUBBLE_TEMPLATE_LEFT
    {180, 1, 0, 42, 42, 0, 65, false},   // BUBBLE_TEMPLATE_RIGHT_SMALL
    {0, 1, 0, 42, 42, 65, 0, false},     // BUBBLE_TEMPLATE_LEFT_SMALL
    {180, 0, 0, 2, 2, 24, 24, true},     // BUBBLE_TEMPLATE_PLAIN
    {180, 1, 1, 20, 65, 0, 140, false},  // BUBBLE_TEMPLATE_RIGHT_SHORT
};

// The cast is unchecked, so _inst may hold only a typer's id or kNoInstance.
text_typer* typer_of(double id) {
    return static_cast<text_typer*>(engine::rt().find(static_cast<engine::InstanceId>(id)));
}

void fill(double x, double y, double width, double height) {
    gfx::draw_rectangle(x, y, x + width, y + height, false);
}

}  // namespace

void battle_dialog_enemy::on_create() {
    depth = DEPTH_BATTLE_TEXT;
    visible = false;
    // If no typer is made, _inst stays empty and the first on_step removes the bubble.
    if (auto* typer = engine::rt().create_at_depth<text_typer>(x, y, 0))
        _inst = static_cast<double>(typer->id());
    alarm[0] = 1;
}

void battle_dialog_enemy::apply_template() {
    // A fraction or a number outside 0 to 5 picks no template, which leaves the creator's own
    // extents and spike in force.
    if (bubble_template != static_cast<int>(bubble_template) || bubble_template < 0 ||
        bubble_template > 5)
        return;
    const Template& t = kTemplates[static_cast<int>(bubble_template)];
    dir = t.dir, show_spike = t.show_spike, wide_spike = t.wide_spike;
    up = t.up, down = t.down, left = t.left, right = t.right;
    // The other templates do not touch the offset, so one set by the creator survives them.
    if (t.lifts_text) text_offset_y = -6;
}

void battle_dialog_enemy::on_alarm(int n) {
    if (n != 0) return;
    apply_template();
    visible = true;
    if (text_typer* typer = typer_of(_inst))
        typer->text = std::string(kBubbleLook) + text + "{pause}{end}";
}

void battle_dialog_enemy::on_step() {
    // With fast set, confirm closes the bubble at once, even in the middle of a line.
    if (fast == 1 && Input_IsPressed(INPUT_CONFIRM)) {
        engine::rt().destroy(this);
        return;
    }
    text_typer* typer = typer_of(_inst);
    if (!typer) {
        engine::rt().destroy(this);
        return;
    }
    // Set again each step so the text follows a bubble that moves or is reshaped. With x 300, y
    // 100, left 0 and up 20 it starts at 300, 80.
    typer->x = x - left + text_offset_x;
    typer->y = y - up + text_offset_y;
}

void battle_dialog_enemy::on_draw() {
    const engine::Sprite* corner = engine::Assets::get().sprite(kCornerSprite);
    const double cw = corner ? corner->width : 0, ch = corner ? corner->height : 0;
    const double l = x - left, t = y - up, r = x + right, b = y + down;
    // One corner picture serves all four: negative scales mirror it, and the offsets by cw and ch
    // put the corners outside the inner box.
    gfx::draw_sprite_ext(kCornerSprite, 0, l - cw, t - ch, 1, 1, 0, gfx::kWhite, 1);
    gfx::draw_sprite_ext(kCornerSprite, 0, l - cw, b + ch, 1, -1, 0, gfx::kWhite, 1);
    gfx::draw_sprite_ext(kCornerSprite, 0, r + cw, t - ch, -1, 1, 0, gfx::kWhite, 1);
    gfx::draw_sprite_ext(kCornerSprite, 0, r + cw, b + ch, -1, -1, 0, gfx::kWhite, 1);
    gfx::set_alpha(1);
    gfx::set_color(gfx::kBlack);
    fill(l, t - ch, left + right, 1);
    fill(l - cw, t, 1, up + down);
    fill(l, b + ch - 1, left + right, 1);
    fill(r + cw - 1, t, 1, up + down);
    gfx::set_color(gfx::kWhite);
    // Two overlapping fills form a cross that leaves the corner squares to the sprites. Each is 1
    // px short of the outline at both ends: with corners 10 px wide and right 190, the first is
    // 190 + 20 - 2 = 208 px wide.
    fill(l - cw + 1, t, left + right + 2 * cw - 2, up + down);
    fill(l, t - ch + 1, left + right, up + down + 2 * ch - 2);
    if (show_spike != 1) return;
    const int spike = wide_spike == 1 ? kWideSpikeSprite : kSpikeSprite;
    // The spike comes last so that it covers the outline where it joins the box. It is mirrored or
    // turned for its side, and any other dir draws none.
    if (dir == 180)
        gfx::draw_sprite_ext(spike, 0, l - cw, y, 1, 1, 0, gfx::kWhite, 1);
    else if (dir == 0)
        gfx::draw_sprite_ext(spike, 0, r + cw, y, -1, 1, 0, gfx::kWhite, 1);
    else if (dir == 90)
        gfx::draw_sprite_ext(spike, 0, x, t - ch, -1, 1, 90, gfx::kWhite, 1);
    else if (dir == 270)
        gfx::draw_sprite_ext(spike, 0, x, b + ch, 1, 1, 90, gfx::kWhite, 1);
}

void battle_dialog_enemy::on_cleanup() {
    // A bubble closed by confirm still has its typer, which would otherwise go on typing without a
    // box.
    if (text_typer* typer = typer_of(_inst)) engine::rt().destroy(typer);
}
