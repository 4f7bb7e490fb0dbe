/*
 * Keeps the battle box in step with its extents and angle, and shows on screen only the part of
 * the bullet surface that lies inside it. on_step works out the background, wall and frame
 * rectangles, on_pre_draw readies an empty surface, bullets draw into that, and on_draw puts
 * background, surface and frame on top of one another. Turning goes through on_user, which takes
 * its point from `_point_x` and `_point_y` and leaves the result there, so those two fields are
 * overwritten by nearly every step of the work. The wall and frame rectangles also share one set
 * of fields, where the last writer wins.
 */
#include "battle/battle_board.h"

#include <algorithm>
#include <cmath>

#include "battle/battle_defs.h"
#include "battle/block.h"
#include "core/anim.h"
#include "engine/assets/assets.h"
#include "engine/gfx/draw.h"
#include "engine/runtime/runtime.h"
#include "engine/runtime/scripts.h"

WYRD_REGISTER_OBJECT(battle_board, 175);

namespace gfx = engine::gfx;

namespace {

constexpr double kDegToRad = 3.14159265358979323846 / 180;

// Whole turns such as 360 or -720 count as not turned, so they take the plain path with no
// rounding from sine and cosine.
bool turned(double angle) {
    return std::fmod(angle, 360) != 0;
}

// A rectangle drawn from the one-pixel sprite, turned about its top-left corner.
void draw_turned_rect(double x, double y, double width, double height, double angle, double color,
                      double alpha) {
    // The sprite is one pixel in size, so the scales are the width and height in pixels.
    gfx::draw_sprite_ext(engine::sprite_number("spr_pixel"), 0, x, y, width, height, angle,
                         static_cast<int>(color), alpha);
}

}  // namespace

void battle_board::on_create() {
    depth = DEPTH_BOARD;
    x = BOARD_X, y = BOARD_Y;
    // The walls push toward the inside of the box: up pushes down, left right, down up, right left.
    const struct {
        double* field;
        double push;
    } walls[] = {{&_inst_frame_up, 270},
                 {&_inst_frame_left, 0},
                 {&_inst_frame_down, 90},
                 {&_inst_frame_right, 180}};
    for (const auto& w : walls) {
        // The walls start at the origin; place_walls gives them their place and size on the
        // board's first step.
        auto* wall = engine::rt().create_at_depth<block>(0, 0, 0);
        wall->sprite_index = engine::sprite_number("spr_pixel");
        wall->pushSoulEnabled = 1;
        wall->pushSoulDirection = w.push;
        *w.field = static_cast<double>(wall->id());
    }
}

// Turns the point counterclockwise as seen on screen, where y grows downward. At 90 degrees a
// point 10 px right of the centre has dx 10 and dy 0, and ends 10 px above it. The test reads
// `angle` and the turning reads `_angle`, which is why on_step copies one to the other before its
// first call.
void battle_board::on_user(int event) {
    if (event != 0 || !turned(angle)) return;
    double a = _angle * kDegToRad, c = std::cos(a), s = std::sin(a);
    // Both offsets are taken before either coordinate is written, since the second result needs
    // the old x as well.
    double dx = _point_x - x, dy = _point_y - y;
    _point_x = x + dx * c + dy * s;
    _point_y = y + dy * c - dx * s;
}

std::array<battle_board::Rect, 4> battle_board::frame_rects(double t) {
    // With the default box and t = 5, the upper side starts at (32, 250) and is 576 by 5, and the
    // left side starts at the same corner and is 5 by 140. The sides overlap at the corners, so
    // the frame has no gaps there.
    const Rect sides[4] = {{x - left - t, y - up - t, left + right + 2 * t, t},
                           {x - left - t, y - up - t, t, up + down + 2 * t},
                           {x - left - t, y + down, left + right + 2 * t, t},
                           {x + right, y - up - t, t, up + down + 2 * t}};
    std::array<Rect, 4> out;
    for (int i = 0; i < 4; ++i) {
        // Only the top-left corner is turned. Width and height stay as they are, because drawing
        // and walls turn each rectangle about that corner by the same angle.
        _point_x = sides[i].x, _point_y = sides[i].y;
        on_user(0);
        out[static_cast<size_t>(i)] = {_point_x, _point_y, sides[i].width, sides[i].height};
    }
    return out;
}

void battle_board::place_walls() {
    std::array<Rect, 4> rects = frame_rects(thickness_frame_collision);
    const double walls[4] = {_inst_frame_up, _inst_frame_left, _inst_frame_down, _inst_frame_right};
    for (int i = 0; i < 4; ++i) {
        engine::Instance* wall = engine::rt().find(static_cast<engine::InstanceId>(walls[i]));
        // A wall that no longer exists is passed over, and the other sides are still placed.
        if (!wall) continue;
        const Rect& r = rects[static_cast<size_t>(i)];
        bool solid = enable_frame == 1;
        wall->x = r.x, wall->y = r.y;
        wall->image_angle = _angle;
        // A wall that is switched off stays alive with a scale of 0, so setting `enable_frame`
        // back to 1 restores it on the next step.
        wall->image_xscale = solid ? r.width : 0;
        wall->image_yscale = solid ? r.height : 0;
    }
    // The walls leave their rectangles in the frame fields; the drawn frame overwrites them.
    if (enable_frame == 1) store_frame(rects);
}

void battle_board::store_frame(const std::array<Rect, 4>& rects) {
    // Rows follow the order of frame_rects: up, left, down, right. The lists in place_walls and
    // on_draw use it too, so a change of order has to be made in all of them.
    double* fields[4][4] = {
        {&_frame_up_x, &_frame_up_y, &_frame_up_width, &_frame_up_height},
        {&_frame_left_x, &_frame_left_y, &_frame_left_width, &_frame_left_height},
        {&_frame_down_x, &_frame_down_y, &_frame_down_width, &_frame_down_height},
        {&_frame_right_x, &_frame_right_y, &_frame_right_width, &_frame_right_height}};
    for (size_t i = 0; i < 4; ++i) {
        *fields[i][0] = rects[i].x, *fields[i][1] = rects[i].y;
        *fields[i][2] = rects[i].width, *fields[i][3] = rects[i].height;
    }
}

void battle_board::on_step() {
    // This copy comes first because everything below turns by `_angle`.
    _angle = angle;
    _point_x = x - left, _point_y = y - up;
    on_user(0);
    _bg_x = _point_x, _bg_y = _point_y;
    _bg_width = left + right, _bg_height = up + down;
    // The surface rectangle keeps the unturned corner, unlike the background above, because it
    // serves only the upright cut in draw_content.
    _surface_x = x - left, _surface_y = y - up;
    _surface_width = left + right, _surface_height = up + down;
    place_walls();
    if (byhand != 1) store_frame(frame_rects(thickness_frame));
}

// The surface covers the room, and at least the usual screen: a fight that grows the view
// grows the room with it, and the box may stand anywhere in it.
void battle_board::on_pre_draw() {
    int surface = static_cast<int>(_surface);
    const int width =
        std::max<int>(BOARD_SURFACE_WIDTH, static_cast<int>(std::ceil(engine::rt().room_width())));
    const int height = std::max<int>(BOARD_SURFACE_HEIGHT,
                                     static_cast<int>(std::ceil(engine::rt().room_height())));
    // Covers the first frame, when `_surface` is still -1, and any later loss of the surface.
    if (!gfx::surface_exists(surface)) {
        surface = gfx::surface_create(width, height);
        _surface = surface;
    } else if (gfx::surface_get_width(surface) != width ||
               gfx::surface_get_height(surface) != height) {
        gfx::surface_resize(surface, width, height);
    }
    // Leaving here without a reset is correct, because no target was set.
    if (!gfx::surface_set_target(surface)) return;
    // Clearing to alpha 0 removes the last frame's bullets and lets the background show wherever
    // nothing is drawn.
    gfx::draw_clear_alpha(gfx::kBlack, 0);
    gfx::surface_reset_target();
}

void battle_board::draw_content() {
    int surface = static_cast<int>(_surface);
    if (!gfx::surface_exists(surface)) return;
    if (!turned(_angle)) {
        gfx::draw_surface_part_ext(surface, _surface_x, _surface_y, _surface_width, _surface_height,
                                   _surface_x, _surface_y, 1, 1, static_cast<int>(color), alpha);
        return;
    }
    // The surface stays put; only the turned box cuts it out, so every drawing stays where it was
    // drawn.
    const double corners[4][2] = {
        {x - left, y - up}, {x + right, y - up}, {x - left, y + down}, {x + right, y + down}};
    // Top left, top right, bottom left, bottom right is the order a triangle strip needs to fill
    // the box with two triangles. Going round the edge instead would leave part of it uncovered.
    gfx::Vertex strip[4];
    for (int i = 0; i < 4; ++i) {
        _point_x = corners[i][0], _point_y = corners[i][1];
        on_user(0);
        // A surface pixel stands for the same room position, so the texture coordinate is the
        // position divided by the surface size. On a 640 by 480 surface, (320, 120) gives (0.5,
        // 0.25).
        strip[i] = {static_cast<float>(_point_x),
                    static_cast<float>(_point_y),
                    static_cast<float>(_point_x / gfx::surface_get_width(surface)),
                    static_cast<float>(_point_y / gfx::surface_get_height(surface)),
                    static_cast<int>(color),
                    static_cast<float>(alpha)};
    }
    gfx::draw_primitive_surface(gfx::Primitive::TriangleStrip, strip, surface);
}

void battle_board::on_draw() {
    draw_turned_rect(_bg_x, _bg_y, _bg_width, _bg_height, _angle, color_bg, alpha_bg);
    draw_content();
    // `enable_draw` hides the frame alone; background and bullets are already drawn by now.
    if (enable_draw != 1) return;
    const double frames[4][4] = {
        {_frame_up_x, _frame_up_y, _frame_up_width, _frame_up_height},
        {_frame_left_x, _frame_left_y, _frame_left_width, _frame_left_height},
        {_frame_down_x, _frame_down_y, _frame_down_width, _frame_down_height},
        {_frame_right_x, _frame_right_y, _frame_right_width, _frame_right_height}};
    for (const auto& f : frames)
        draw_turned_rect(f[0], f[1], f[2], f[3], _angle, color_frame, alpha_frame);
}

// The surface is not an instance and has to be freed by hand. Setting -1 afterwards keeps the old
// number from being used again.
void battle_board::on_cleanup() {
    if (gfx::surface_exists(static_cast<int>(_surface)))
        gfx::surface_free(static_cast<int>(_surface));
    _surface = -1;
}

battle_board* Battle_GetBoard() {
    if (!engine::has_runtime()) return nullptr;
    return static_cast<battle_board*>(engine::rt().nth(battle_board::type_number(), 0));
}

// A missing board counts as at rest, so the battle steps that wait on this do not hang.
bool Battle_IsBoardTransforming() {
    battle_board* board = Battle_GetBoard();
    if (!board) return false;
    double id = static_cast<double>(board->id());
    // `angle` is not in this list, so a box that is only turning holds nothing up. The names must
    // match the fields that animations are started on.
    for (const char* field : {"x", "y", "up", "down", "left", "right"})
        if (Anim_IsExists(id, field)) return true;
    return false;
}

// Gives -1 without a board, and also before the board's first on_pre_draw.
double Battle_GetBoardSurface() {
    battle_board* board = Battle_GetBoard();
    return board ? board->_surface : -1;
}

// ---- by name ----
WYRD_EXPORT(Battle_IsBoardTransforming);
WYRD_EXPORT(Battle_GetBoardSurface);
