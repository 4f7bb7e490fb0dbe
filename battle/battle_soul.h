#pragma once
// The player's heart in the battle box: the base soul every mode builds on and
// the hit protocol between bullets and the soul. Each mode has its own file.

#include <vector>

#include "engine/runtime/instance.h"
#include "engine/runtime/object_type.h"

// The masks of one kind of obstacle as they stand now. A walk probes hundreds of points a frame
// while nothing but the heart moves, so the masks are looked up once and then only tested.
class SoulObstacles {
public:
    void gather(int type);
    bool contain(double px, double py) const;

private:
    std::vector<const engine::Shape*> shapes_;
};

class battle_soul : public engine::Instance {
    WYRD_OBJECT(battle_soul, engine::Instance)
public:
    double follow_board = 0;
    WYRD_FIELD(follow_board);
    double _inv = 0;  // protection left after a heavy hit
    WYRD_FIELD(_inv);
    double _invkr = 0;  // protection left after a karma hit
    WYRD_FIELD(_invkr);
    double moved = 0;
    WYRD_FIELD(moved);
    double stinv = 0;  // bullets pass through without a hit
    WYRD_FIELD(stinv);
    double krcount = 0;
    WYRD_FIELD(krcount);
    double moveable = 0;
    WYRD_FIELD(moveable);

    void on_create() override;
    void on_step() override;
    void on_end_step() override;
    void on_user(int event) override;
    void on_draw() override;

protected:
    // The red mode's walk, which most modes share: SPD × 10 sub-steps of 0.1 px, each way stopped
    // by walls and platforms unless `blocked` is false. Answers how many 0.1 px moves it made.
    int walk(bool blocked = true);
    // Starts afresh with the given heart; every mode can be steered unless a turn says otherwise.
    void become(const char* sprite);
    // The still/moving mark that every mode clears at the start of its step, after the base step.
    void step_and_clear_moved();
    bool drawn_now() const;
    // The heart as every mode shows it: its sprite ringed by a dark outline, so that it stands
    // out on any backdrop, red on the blood-red flood as well as on a white flash.
    void draw_heart() const;

    // Walls and platforms where they stand at the start of the step.
    void gather_obstacles();
    bool in_wall(double px, double py) const { return walls_.contain(px, py); }
    bool in_platform(double px, double py) const { return platforms_.contain(px, py); }

private:
    void karma_hit();
    void heavy_hit();

    SoulObstacles walls_, platforms_;
};

// A heart's sprite drawn as the soul draws itself: a one-pixel dark ring first, then the heart.
void Soul_DrawOutlined(int sprite, double frame, double x, double y, double xscale, double yscale,
                       double angle, int blend, double alpha);

// The alarm-0 event of the walking modes clears the mark; nothing arms it.
void battle_soul_clear_moved_alarm(battle_soul& soul, int alarm);

bool Battle_IsSoulValid(double value);
bool Battle_SetSoul(double soul);
bool Battle_CallSoulEventBulletCollision();
bool Battle_CallBulletEventSoulCollision();
bool Battle_CallSoulEventHurt();
// The first soul instance, or nullptr.
battle_soul* Battle_GetSoulInstance();
