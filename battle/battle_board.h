/*
 * Splits the box into values that other code may set or animate and values that on_step works out
 * from them. The background and frame are drawn from the worked-out fields, so moving the box
 * after its step shows in them one step later. Writing to a worked-out field has no lasting effect
 * while on_step keeps refreshing it.
 */
#pragma once
// The battle box: a centre with four extents and an angle, a background, a
// frame, four walls, and the screen-sized surface that bullets draw into and
// that the box shows only inside itself.

#include <array>

#include "engine/runtime/instance.h"
#include "engine/runtime/object_type.h"

constexpr double BOARD_X = 320, BOARD_Y = 320;
// Distances from the centre, not sizes: the default box runs from x 37 to 603 and from y 255 to
// 385, which makes it 566 by 130.
constexpr double BOARD_UP = 65, BOARD_DOWN = 65, BOARD_LEFT = 283, BOARD_RIGHT = 283;
constexpr int BOARD_SURFACE_WIDTH = 640, BOARD_SURFACE_HEIGHT = 480;

class battle_board : public engine::Instance {
    WYRD_OBJECT(battle_board, engine::Instance)
public:
    // Each side moves by itself, so (x, y) need not be the middle of the box. It remains the point
    // the box turns about.
    double up = BOARD_UP, down = BOARD_DOWN, left = BOARD_LEFT, right = BOARD_RIGHT;
    WYRD_FIELD(up);
    WYRD_FIELD(down);
    WYRD_FIELD(left);
    WYRD_FIELD(right);
    double angle = 0;
    WYRD_FIELD(angle);
    // `alpha` and `color` apply to the bullet surface; the background and frame have their own
    // pairs.
    double alpha = 1, alpha_bg = 1, alpha_frame = 1;
    WYRD_FIELD(alpha);
    WYRD_FIELD(alpha_bg);
    WYRD_FIELD(alpha_frame);
    double color = 16777215, color_bg = 0, color_frame = 16777215;
    WYRD_FIELD(color);
    WYRD_FIELD(color_bg);
    WYRD_FIELD(color_frame);
    // The frame lies outside the extents, so a thicker one takes no room from the inside.
    double thickness_frame = 5;
    WYRD_FIELD(thickness_frame);
    // Separate from the drawn thickness. At 1000 the upper wall of the default box reaches from y
    // -745 down to 255.
    double thickness_frame_collision = 1000;
    WYRD_FIELD(thickness_frame_collision);
    // `enable_frame` makes the walls solid, `enable_draw` shows the frame, and `byhand` at 1 stops
    // on_step from working out the drawn frame. Each is compared with exactly 1.
    double enable_frame = 1, enable_draw = 1, byhand = 0;
    WYRD_FIELD(enable_frame);
    WYRD_FIELD(enable_draw);
    WYRD_FIELD(byhand);
    double _surface = -1;
    WYRD_FIELD(_surface);
    // Wall ids, set in on_create. They are looked up afresh on each step, so no pointer to a wall
    // is kept.
    double _inst_frame_up = engine::kNoInstance, _inst_frame_left = engine::kNoInstance;
    double _inst_frame_down = engine::kNoInstance, _inst_frame_right = engine::kNoInstance;
    WYRD_FIELD(_inst_frame_up);
    WYRD_FIELD(_inst_frame_left);
    WYRD_FIELD(_inst_frame_down);
    WYRD_FIELD(_inst_frame_right);

    // Worked out every step.
    double _angle = 0;
    WYRD_FIELD(_angle);
    // Input and output of on_user(0). Read the result before the next call, which may overwrite
    // it.
    double _point_x = 0, _point_y = 0;
    WYRD_FIELD(_point_x);
    WYRD_FIELD(_point_y);
    double _bg_x = 0, _bg_y = 0, _bg_width = 0, _bg_height = 0;
    WYRD_FIELD(_bg_x);
    WYRD_FIELD(_bg_y);
    WYRD_FIELD(_bg_width);
    WYRD_FIELD(_bg_height);
    // Unturned even when the box is turned; draw_content uses it for the upright box only.
    double _surface_x = 0, _surface_y = 0, _surface_width = 0, _surface_height = 0;
    WYRD_FIELD(_surface_x);
    WYRD_FIELD(_surface_y);
    WYRD_FIELD(_surface_width);
    WYRD_FIELD(_surface_height);
    double _frame_up_x = 0, _frame_up_y = 0, _frame_up_width = 0, _frame_up_height = 0;
    WYRD_FIELD(_frame_up_x);
    WYRD_FIELD(_frame_up_y);
    WYRD_FIELD(_frame_up_width);
    WYRD_FIELD(_frame_up_height);
    double _frame_left_x = 0, _frame_left_y = 0, _frame_left_width = 0, _frame_left_height = 0;
    WYRD_FIELD(_frame_left_x);
    WYRD_FIELD(_frame_left_y);
    WYRD_FIELD(_frame_left_width);
    WYRD_FIELD(_frame_left_height);
    double _frame_down_x = 0, _frame_down_y = 0, _frame_down_width = 0, _frame_down_height = 0;
    WYRD_FIELD(_frame_down_x);
    WYRD_FIELD(_frame_down_y);
    WYRD_FIELD(_frame_down_width);
    WYRD_FIELD(_frame_down_height);
    double _frame_right_x = 0, _frame_right_y = 0, _frame_right_width = 0, _frame_right_height = 0;
    WYRD_FIELD(_frame_right_x);
    WYRD_FIELD(_frame_right_y);
    WYRD_FIELD(_frame_right_width);
    WYRD_FIELD(_frame_right_height);

    void on_create() override;
    void on_step() override;
    void on_user(int event) override;  // 0: turns (_point_x, _point_y) about the centre by _angle
    void on_pre_draw() override;
    void on_draw() override;
    void on_cleanup() override;

private:
    // After frame_rects, x and y are the turned corner while width and height are measured along
    // the turned sides, so a Rect means little without `_angle`.
    struct Rect {
        double x, y, width, height;
    };
    // The four sides of a frame T px thick outside the extents: up, left, down, right.
    std::array<Rect, 4> frame_rects(double thickness);
    void store_frame(const std::array<Rect, 4>& rects);
    void place_walls();
    void draw_content();
};

battle_board* Battle_GetBoard();
bool Battle_IsBoardTransforming();
double Battle_GetBoardSurface();
