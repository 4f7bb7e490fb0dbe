/*
 * Keeps a flat list of past x, y pairs, refreshed by an alarm that rearms itself, and draws the
 * trail before the sprite so that the sprite lies on top.
 */
#include "encounters/king/zy_shadow.h"

#include <algorithm>

#include "attacks/after_images.h"

WYRD_REGISTER_OBJECT(zy_shadow, 2212);

void zy_shadow::on_create() {
    shadow_arr.clear();
    for (int i = 0; i < shadow_num; ++i) shadow_arr.insert(shadow_arr.end(), {x, y});
    alarm[0] = shadow_tim;
}

// The oldest place drops out and the present one comes in front.
void zy_shadow::on_alarm(int n) {
    if (n != 0) return;
    if (shadow_arr.size() >= 2) {
        // Through the reversed range the last pair moves to the front: {1,2,3,4,5,6} becomes
        // {5,6,1,2,3,4}.
        std::rotate(shadow_arr.rbegin(), shadow_arr.rbegin() + 2, shadow_arr.rend());
        shadow_arr[0] = x;
        shadow_arr[1] = y;
    }
    alarm[0] = std::max(1.0, shadow_tim);
}

void zy_shadow::on_draw() {
    scrDrawShadow(*this, static_cast<int>(shadow_num), shadow_arr);
    engine::Instance::on_draw();
}
