#pragma once
// The shop room's keeper: it lays out the pointer, the floor, the quit button, the six upgrades,
// the four talk topics and the tail; scrolls the upgrade and topic rows while the pointer rests
// at a side; and draws the shopkeeper with the coins the player holds.

#include <string>

#include "engine/runtime/instance.h"
#include "engine/runtime/object_type.h"

inline constexpr double SHOP_SCROLL_STEP = 6;
inline constexpr double SHOP_ITEM_ROW_Y = 100, SHOP_TOPIC_ROW_Y = 250;

class shop : public engine::Instance {
    WYRD_OBJECT(shop, engine::Instance)
public:
    double coin = 0;
    WYRD_FIELD(coin);
    double favor = 0;
    WYRD_FIELD(favor);
    double xss = 100, ys = 90;  // the keeper's place and base line
    WYRD_FIELD(xss);
    WYRD_FIELD(ys);
    double legs = 0, body = 0, head = 0;  // the frames of his parts
    WYRD_FIELD(legs);
    WYRD_FIELD(body);
    WYRD_FIELD(head);
    double moving = 0, siner = 0;  // he would bob while moving is 1
    WYRD_FIELD(moving);
    WYRD_FIELD(siner);
    double offset1 = 0, offsetmax1 = 800;  // the upgrade row's scroll counter and limit
    WYRD_FIELD(offset1);
    WYRD_FIELD(offsetmax1);
    double offset2 = 0, offsetmax2 = 400;  // the topic row's
    WYRD_FIELD(offset2);
    WYRD_FIELD(offsetmax2);
    std::string dialog;
    WYRD_FIELD(dialog);
    double run = 0, sped = 2;
    WYRD_FIELD(run);
    WYRD_FIELD(sped);

    void on_create() override;
    void on_step() override;
    void on_draw() override;

private:
    void lay_out_upgrades();
    void lay_out_topics();
    void scroll_rows(double px, double py);
};
