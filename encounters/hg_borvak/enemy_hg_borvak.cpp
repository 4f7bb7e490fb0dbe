#include "encounters/hg_borvak/enemy_hg_borvak.h"

#include <cmath>

#include "battle/battle.h"
#include "battle/battle_board.h"
#include "battle/battle_button.h"
#include "battle/battle_defs.h"
#include "battle/battle_menu.h"
#include "battle/battle_soul.h"
#include "battle/battle_turn.h"
#include "battle/battle_ui.h"
#include "battle/battle_util.h"
#include "core/camera.h"
#include "core/flag.h"
#include "core/globals.h"
#include "core/player.h"
#include "encounters/hg_borvak/effect_gborvak.h"
#include "engine/gfx/draw.h"
#include "engine/platform/window.h"
#include "engine/runtime/object_type.h"
#include "engine/runtime/random.h"
#include "engine/runtime/runtime.h"
#include "text/dialog.h"

WYRD_REGISTER_OBJECT(enemy_HG_Borvak, 2601);

namespace {

constexpr double kMenuFight = 190;
constexpr double kBoxX = 440, kBoxTurnY = 440, kBoxMenuY = 470;
constexpr double kUiHiddenY = 550, kButtonHiddenY = 580, kIntroShift = 120;
constexpr double kFightHp = 92, kFightLv = 19;
constexpr double kNarrationAt = 527, kButtonJitterEvery = 4;
constexpr const char* kCaption = "The Ancient Battle";

bool english() {
    return global().language == LANGUAGE_ENGLISH;
}

template <class T, class F>
void each(F&& fn) {
    engine::rt().with<T>(fn);
}

}  // namespace

void enemy_HG_Borvak::on_create() {
    battle_enemy::on_create();
    Flag_Set(FLAG_TYPE_STATIC, FLAG_STATIC_MENU_FIGHT, kMenuFight);
    Battle_SetTurnInfo(BATTLE_TURN_INFO_END_X, kBoxX);
    Battle_SetTurnInfo(BATTLE_TURN_INFO_END_Y, kBoxMenuY);
    Battle_SetTurnInfo(BATTLE_TURN_INFO_X, kBoxX);
    Battle_SetTurnInfo(BATTLE_TURN_INFO_Y, kBoxTurnY);
    if (battle_board* board = Battle_GetBoard()) {
        board->x = kBoxX;
        board->y = kBoxMenuY;
        board->alpha_bg = board->alpha_frame = 0;
    }
    each<battle_ui>([](battle_ui& ui) {
        ui.visible = false;
        ui.y = kUiHiddenY;
    });
    each<battle_button>([](battle_button& b) {
        b.visible = false;
        b.y = kButtonHiddenY;
    });
    each<battle_soul>([](battle_soul& s) { s.visible = false; });

    caption_before_ = engine::window::caption();
    window_w_before_ = engine::window::width();
    window_h_before_ = engine::window::height();
    if (camera* c = the_camera()) camera_w_before_ = c->width, camera_h_before_ = c->height;
    if (border* b = the_border()) border_w_before_ = b->window_x, border_h_before_ = b->window_y;
    surface_w_before_ = engine::gfx::surface_get_width(engine::gfx::application_surface());
    surface_h_before_ = engine::gfx::surface_get_height(engine::gfx::application_surface());
    engine::window::set_caption(kCaption);
}

void enemy_HG_Borvak::on_user(int event) {
    switch (event) {
    case BATTLE_ENEMY_EVENT_INIT: init_in_slot(); break;
    case BATTLE_ENEMY_EVENT_BATTLE_START: Battle_SetState(BATTLE_STATE_TURN_PREPARATION); break;
    case BATTLE_ENEMY_EVENT_MENU_END: answer_command(); break;
    case BATTLE_ENEMY_EVENT_TURN_PREPARATION_START: create_turn(); break;
    default: break;
    }
}

void enemy_HG_Borvak::init_in_slot() {
    Battle_SetEnemyName(_enemy_slot, english() ? "{font 0}Borvak Helvick" : "{font 4}柏瓦克·赫维");
    Battle_SetFleeable(false);
    Battle_SetEnemyActionNumber(_enemy_slot, 1);
    Battle_SetEnemyActionName(_enemy_slot, 0, english() ? "{font 0}Check" : "{font 4}检查");
    Player_SetHpMax(kFightHp);
    Player_SetHp(kFightHp);
    Player_SetLv(kFightLv);
}

void enemy_HG_Borvak::answer_command() {
    const double command = Battle_GetMenuChoiceButton();
    fight = command == BATTLE_COMMAND_FIGHT ? 1 : 0;
    if (command != BATTLE_COMMAND_ACT || Battle_GetMenuChoiceEnemy() != 0 || Battle_GetMenuChoiceAction() != 0)
        return;
    Dialog_Add(english() ? "{font 0}* Borvak Helvick - &  ATK INF DEF INF.{pause}{clear}* {effect 0}The True "
                           "Monster&  with no weakness."
                         : "{font 4}* 柏瓦克·赫维 - &  攻击力 无限大 防御力 无限大&{sleep 60}{effect 0}  "
                           "没有弱点的真正怪物。");
}

// Whatever the command, the next turn: the intro's holding turn first, then the demo turn.
void enemy_HG_Borvak::create_turn() {
    const double n = Battle_GetTurnNumber();
    const int turn = battle_util::object_named("turn_HGB_" + std::to_string(static_cast<int>(n)));
    if (turn >= 0) engine::rt().create(turn, 0, 0);
    Battle_SetTurnNumber(n + 1);
}

void enemy_HG_Borvak::on_step() {
    tl1 += 1;
    if (tl1 < HGB_GROWTH_FRAMES) grow_window(tl1);
    if (tl1 == HGB_GROWTH_FRAMES) finish_growth();
    if (tl1 == kNarrationAt) Battle_SetMenuDialog("{font 0}* Back goes time.");
    if (tl1 == HGB_INTRO_END) end_intro();
    if (tl1 > HGB_INTRO_END && std::fmod(tl1, kButtonJitterEvery) == 0) jitter_buttons();
}

// 2.4 × 1.8 pixels a frame from 640×480; the last frame of the growth lands on the full size
// itself, which the steps alone would miss by a little over two pixels.
void enemy_HG_Borvak::grow_window(double f) {
    if (f == HGB_GROWTH_FRAMES - 1) {
        engine::window::set_size(HGB_WINDOW_W, HGB_WINDOW_H);
        return;
    }
    engine::window::set_size(HGB_WINDOW_W - (HGB_GROWTH_FRAMES - f) * 2.4,
                             HGB_WINDOW_H - (HGB_GROWTH_FRAMES - f) * 1.8);
}

void enemy_HG_Borvak::finish_growth() {
    if (border* b = the_border()) b->window_x = HGB_WINDOW_W, b->window_y = HGB_WINDOW_H;
    if (camera* c = the_camera()) c->width = HGB_WINDOW_W, c->height = HGB_WINDOW_H;
    engine::gfx::surface_resize(engine::gfx::application_surface(), HGB_WINDOW_W, HGB_WINDOW_H);
}

void enemy_HG_Borvak::end_intro() {
    state = 0;
    engine::rt().create_at_depth<effect_Gborvak>(0, 0, -100);
    each<battle_ui>([](battle_ui& ui) {
        ui.visible = true;
        ui.x += kIntroShift;
    });
    Battle_EndTurn();
    if (battle_board* board = Battle_GetBoard()) board->alpha = board->alpha_bg = board->alpha_frame = 1;
    std::size_t i = 0;
    each<battle_button>([&](battle_button& b) {
        b.x += kIntroShift;
        b.visible = true;
        if (i < button_x.size()) button_x[i] = b.x, button_y[i] = b.y, ++i;
    });
}

void enemy_HG_Borvak::jitter_buttons() {
    std::size_t i = 0;
    each<battle_button>([&](battle_button& b) {
        if (i >= button_x.size()) return;
        b.x = button_x[i] + engine::rng().irandom_range(-2, 2);
        b.y = button_y[i] + engine::rng().irandom_range(-2, 2);
        ++i;
    });
}

// The fight leaves the screen as it found it, for the rooms that follow.
void enemy_HG_Borvak::on_cleanup() {
    restore_screen();
}

void enemy_HG_Borvak::restore_screen() {
    engine::window::set_caption(caption_before_);
    engine::window::set_size(window_w_before_, window_h_before_);
    if (camera* c = the_camera()) c->width = camera_w_before_, c->height = camera_h_before_;
    if (border* b = the_border()) b->window_x = border_w_before_, b->window_y = border_h_before_;
    engine::gfx::surface_resize(engine::gfx::application_surface(), surface_w_before_, surface_h_before_);
}
