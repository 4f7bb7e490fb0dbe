/*
 * Names the plain numbers that battle objects store, compare and send to each other. Many of the
 * lists start again at 0, so a number means something only together with its own list. Some values
 * also serve as array indexes or offsets, or are written out again inside a text command, so
 * renumbering one can reach well beyond this header.
 */
#pragma once
// The numbers every part of the battle shares: states, menus, commands, the
// event protocols of enemies, turns, souls and bullets, the turn-info keys,
// the depth layers and the speech-bubble templates.

constexpr int BATTLE_STATE_NONE = -1;
constexpr int BATTLE_STATE_MENU = 0;
constexpr int BATTLE_STATE_DIALOG = 1;
constexpr int BATTLE_STATE_TURN_PREPARATION = 2;
constexpr int BATTLE_STATE_TURN = 3;
constexpr int BATTLE_STATE_POST_TURN = 4;
constexpr int BATTLE_STATE_RESULT = 5;

constexpr int BATTLE_MENU_NONE = -1;
constexpr int BATTLE_MENU_BUTTON = 0;
constexpr int BATTLE_MENU_FIGHT_ENEMY = 1;
constexpr int BATTLE_MENU_FIGHT_AIM = 2;
constexpr int BATTLE_MENU_FIGHT_ANIM = 3;
constexpr int BATTLE_MENU_FIGHT_DAMAGE = 4;
constexpr int BATTLE_MENU_ACT_ENEMY = 5;
constexpr int BATTLE_MENU_ACT_ACTION = 6;
constexpr int BATTLE_MENU_ITEM = 7;
constexpr int BATTLE_MENU_MERCY = 8;

// battle_button keeps one of these in _button_slot, where -1 stands for no command yet.
constexpr int BATTLE_COMMAND_FIGHT = 0;
constexpr int BATTLE_COMMAND_ACT = 1;
constexpr int BATTLE_COMMAND_ITEM = 2;
constexpr int BATTLE_COMMAND_MERCY = 3;

// Negative, so they can share the damage field with real amounts: above 0 battle_damage draws
// digits, for these two a word, and for 0 nothing.
constexpr int BATTLE_DAMAGE_MISS = -1;
constexpr int BATTLE_DAMAGE_DEFLECT = -2;

// Battle_CallEnemyEvent passes these straight on as user event numbers, so a changed value reaches
// a different handler. Battle_SetEnemy sends INIT itself, once the enemy has its slot.
constexpr int BATTLE_ENEMY_EVENT_INIT = 0;
constexpr int BATTLE_ENEMY_EVENT_BATTLE_START = 1;
constexpr int BATTLE_ENEMY_EVENT_MENU_START = 2;
constexpr int BATTLE_ENEMY_EVENT_MENU_CHANGE = 3;
constexpr int BATTLE_ENEMY_EVENT_MENU_CHOICE_CHANGE = 4;
constexpr int BATTLE_ENEMY_EVENT_MENU_END = 5;
constexpr int BATTLE_ENEMY_EVENT_DIALOG_START = 6;
constexpr int BATTLE_ENEMY_EVENT_DIALOG_END = 7;
constexpr int BATTLE_ENEMY_EVENT_TURN_PREPARATION_START = 8;
constexpr int BATTLE_ENEMY_EVENT_TURN_PREPARATION_END = 9;
constexpr int BATTLE_ENEMY_EVENT_TURN_START = 10;
constexpr int BATTLE_ENEMY_EVENT_TURN_END = 11;
constexpr int BATTLE_ENEMY_EVENT_POST_TURN_START = 12;
constexpr int BATTLE_ENEMY_EVENT_POST_TURN_END = 13;

// These overlap the enemy events: 0 is INIT to an enemy but PREPARATION_START to a turn.
constexpr int BATTLE_TURN_EVENT_PREPARATION_START = 0;
constexpr int BATTLE_TURN_EVENT_PREPARATION_END = 1;
constexpr int BATTLE_TURN_EVENT_TURN_START = 2;
constexpr int BATTLE_TURN_EVENT_TURN_END = 3;

constexpr int BATTLE_SOUL_EVENT_BULLET_COLLISION = 0;
constexpr int BATTLE_SOUL_EVENT_HURT = 1;
constexpr int BATTLE_SOUL_EVENT_HEAVY_HIT = 2;

constexpr int BATTLE_BULLET_EVENT_SOUL_COLLISION = 0;
constexpr int BATTLE_BULLET_EVENT_TURN_END = 1;
// The bullet events go from 1 to 3; no name here has the number 2.
constexpr int BATTLE_BULLET_EVENT_TIMESTOP_FREEZE = 3;
constexpr int BATTLE_BULLET_EVENT_TIMESTOP_RESUME = 4;

constexpr int BATTLE_TURN_INFO_TIME = 0;
constexpr int BATTLE_TURN_INFO_X = 1;
constexpr int BATTLE_TURN_INFO_Y = 2;
constexpr int BATTLE_TURN_INFO_UP = 3;
constexpr int BATTLE_TURN_INFO_DOWN = 4;
constexpr int BATTLE_TURN_INFO_LEFT = 5;
constexpr int BATTLE_TURN_INFO_RIGHT = 6;
constexpr int BATTLE_TURN_INFO_MOVE_TWEEN = 7;
constexpr int BATTLE_TURN_INFO_MOVE_EASE = 8;
constexpr int BATTLE_TURN_INFO_MOVE_MODE = 9;
constexpr int BATTLE_TURN_INFO_MOVE_SPEED = 10;
constexpr int BATTLE_TURN_INFO_MOVE_DURATION = 11;
constexpr int BATTLE_TURN_INFO_SIZE_TWEEN = 12;
constexpr int BATTLE_TURN_INFO_SIZE_EASE = 13;
constexpr int BATTLE_TURN_INFO_SIZE_MODE = 14;
constexpr int BATTLE_TURN_INFO_SIZE_SPEED = 15;
constexpr int BATTLE_TURN_INFO_SIZE_DURATION = 16;
// Keys 17 to 32 repeat keys 1 to 16 for the box after the turn.
constexpr int BATTLE_TURN_INFO_END = 16;
// Each key here is its twin plus BATTLE_TURN_INFO_END: X is 1 + 16 = 17 and MOVE_DURATION is 11 +
// 16 = 27. TIME has no twin, as 0 + 16 is already SIZE_DURATION. A key added to the first half
// must keep this distance for all the others.
constexpr int BATTLE_TURN_INFO_END_X = 17;
constexpr int BATTLE_TURN_INFO_END_Y = 18;
constexpr int BATTLE_TURN_INFO_END_UP = 19;
constexpr int BATTLE_TURN_INFO_END_DOWN = 20;
constexpr int BATTLE_TURN_INFO_END_LEFT = 21;
constexpr int BATTLE_TURN_INFO_END_RIGHT = 22;
constexpr int BATTLE_TURN_INFO_END_MOVE_TWEEN = 23;
constexpr int BATTLE_TURN_INFO_END_MOVE_EASE = 24;
constexpr int BATTLE_TURN_INFO_END_MOVE_MODE = 25;
constexpr int BATTLE_TURN_INFO_END_MOVE_SPEED = 26;
constexpr int BATTLE_TURN_INFO_END_MOVE_DURATION = 27;
constexpr int BATTLE_TURN_INFO_END_SIZE_TWEEN = 28;
constexpr int BATTLE_TURN_INFO_END_SIZE_EASE = 29;
constexpr int BATTLE_TURN_INFO_END_SIZE_MODE = 30;
constexpr int BATTLE_TURN_INFO_END_SIZE_SPEED = 31;
constexpr int BATTLE_TURN_INFO_END_SIZE_DURATION = 32;
// The soul keys come after both halves and stand outside the rule of adding 16.
constexpr int BATTLE_TURN_INFO_SOUL_X = 33;
constexpr int BATTLE_TURN_INFO_SOUL_Y = 34;

// A greater depth is drawn further back.
constexpr int DEPTH_ENEMY = -200;
constexpr int DEPTH_BATTLE_UI = -300;
constexpr int DEPTH_BULLET = -500;
constexpr int DEPTH_BOARD = -600;
constexpr int DEPTH_BATTLE_TEXT = -700;
// In front of the bubble, which sits at DEPTH_BATTLE_TEXT. battle_dialog_enemy.cpp writes this
// number out in its typer commands, so both must change together.
constexpr int DEPTH_BATTLE_BUBBLE_TEXT = -710;
constexpr int DEPTH_SOUL = -900;
constexpr int DEPTH_TOP = -1000;
// One step in front of DEPTH_TOP, where the death specks are drawn, so a damage number stays
// readable over them.
constexpr int DEPTH_DAMAGE = -1001;
constexpr int DEPTH_EXCLAMATION = -1600;

// These index the rows of kTemplates, so the order must match. A new template needs a row there
// and a higher limit in apply_template.
constexpr int BUBBLE_TEMPLATE_RIGHT = 0;
constexpr int BUBBLE_TEMPLATE_LEFT = 1;
constexpr int BUBBLE_TEMPLATE_RIGHT_SMALL = 2;
constexpr int BUBBLE_TEMPLATE_LEFT_SMALL = 3;
constexpr int BUBBLE_TEMPLATE_PLAIN = 4;
constexpr int BUBBLE_TEMPLATE_RIGHT_SHORT = 5;

constexpr int ENCOUNTER_NOTHING = 0;
constexpr int ENCOUNTER_CORE = 1;
constexpr int ENCOUNTER_KING_AND_SKELETON = 2;
constexpr int ENCOUNTER_CREATOR = 3;
constexpr int ENCOUNTER_KING_HARD = 4;

// The slots stand 160 px apart, at x 160, 320 and 480; a fourth would land at 640, the full room
// width used by the death particles.
constexpr int BATTLE_ENEMY_SLOT_COUNT = 3;
constexpr int BATTLE_ENEMY_ACTION_COUNT = 7;  // names 0 to 6 are kept; the menu shows 0 to 5
constexpr int BATTLE_TEXT_SLOT_COUNT = 2;
