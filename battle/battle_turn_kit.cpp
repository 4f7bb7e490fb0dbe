#include "battle/battle_turn_kit.h"

#include <string>

#include "battle/battle.h"
#include "battle/battle_menu.h"
#include "battle/battle_soul.h"
#include "core/globals.h"

std::string_view TurnText::chosen() const {
    return global().language == LANGUAGE_ENGLISH ? english : chinese;
}

namespace {

// Keys x, y, up, down, left, right from `first_key` on; an unset centre is left alone.
void write_box(const TurnBox& box, int first_key) {
    if (box.x) Battle_SetTurnInfo(first_key, *box.x);
    if (box.y) Battle_SetTurnInfo(first_key + 1, *box.y);
    Battle_SetTurnInfo(first_key + 2, box.up);
    Battle_SetTurnInfo(first_key + 3, box.down);
    Battle_SetTurnInfo(first_key + 4, box.left);
    Battle_SetTurnInfo(first_key + 5, box.right);
}

}  // namespace

double battle_turn_kit::last_frame() const {
    if (set_up_->time < 0) return kTurnEnd;
    return set_up_->time - (set_up_->counts_from_one ? 0 : 1);
}

void battle_turn_kit::on_user(int event) {
    if (event == BATTLE_TURN_EVENT_PREPARATION_START) {
        Battle_SetTurnInfo(BATTLE_TURN_INFO_TIME, set_up_->time);
        write_box(set_up_->box, BATTLE_TURN_INFO_X);
        if (set_up_->after) write_box(*set_up_->after, BATTLE_TURN_INFO_END_X);
        if (set_up_->soul >= 0) Battle_SetSoul(set_up_->soul);
    } else if (event == BATTLE_TURN_EVENT_TURN_START) {
        start = 1;
        if (set_up_->narration) Battle_SetMenuDialog(std::string(set_up_->narration->chosen()));
    }
    battle_turn::on_user(event);
}

// A turn counted from 1 raises its counter before its rows, one counted from 0 after them, so
// `tl1` holds what its table says at every point of the step.
void battle_turn_kit::on_step() {
    if (start != 1) return;
    if (set_up_->counts_from_one) tl1 += 1;
    const double t = tl1;
    run_rows_(*this, rows_, row_count_, t);
    if (!set_up_->counts_from_one && alive()) tl1 += 1;
}
