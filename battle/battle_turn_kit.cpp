/*
 * Runs a turn from its set-up row, its timeline and its speech. The preparation event publishes
 * time and box through the turn-info map, the start event sets `start`, and from then on each step
 * hands the frame counter to the row runner. Speech advances separately in the begin step, so it
 * also runs before the start. The end event removes the helpers and then lets the base destroy the
 * turn.
 */
#include "battle/battle_turn_kit.h"

#include <string>

#include "battle/battle.h"
#include "battle/battle_dialog_enemy.h"
#include "battle/battle_menu.h"
#include "battle/battle_soul.h"
#include "core/globals.h"
#include "engine/runtime/runtime.h"
#include "engine/runtime/value.h"

namespace {

bool in_english() {
    return global().language == LANGUAGE_ENGLISH;
}

// Builds one typer command, so `voice` with 4 becomes {voice 4}.
std::string command(const char* name, double value) {
    return std::string("{") + name + " " + engine::format_number(value) + "}";
}

bool bubble_up(double bubble) {
    return bubble != engine::kNoInstance && engine::rt().exists(bubble);
}

// Keys x, y, up, down, left, right from `first_key` on; an unset centre is left alone.
void write_box(const TurnBox& box, int first_key) {
    // The key order is fixed by offset: centre at 0 and 1, extents at 2 to 5. The extents are
    // written each time, defaults included.
    if (box.x) Battle_SetTurnInfo(first_key, *box.x);
    if (box.y) Battle_SetTurnInfo(first_key + 1, *box.y);
    Battle_SetTurnInfo(first_key + 2, box.up);
    Battle_SetTurnInfo(first_key + 3, box.down);
    Battle_SetTurnInfo(first_key + 4, box.left);
    Battle_SetTurnInfo(first_key + 5, box.right);
}

}  // namespace

std::string_view TurnText::chosen() const {
    return in_english() ? english : chinese;
}

// The voice, font and speed commands come before the line, so a command inside the line can still
// override them.
double Turn_Say(const TurnLine& line) {
    const TurnSpeaker& who = line.speaker;
    auto* bubble = static_cast<battle_dialog_enemy*>(
        engine::rt().create_at_depth(battle_dialog_enemy::type_number(), who.x, who.y, 0));
    bubble->bubble_template = who.bubble_template;
    bubble->text = command("voice", who.voice) +
                   command("font", in_english() ? who.font_english : who.font_chinese) +
                   command("speed", in_english() ? who.speed_english : who.speed_chinese) +
                   std::string(line.text.chosen());
    return static_cast<double>(bubble->id());
}

// Only the span is kept, not the lines, so the array behind it must outlive the speech. A bubble
// already up is not destroyed, just no longer waited for.
void battle_turn_kit::speak(std::span<const TurnLine> lines) {
    speech_ = lines;
    speech_next_ = 0;
    speech_bubble_ = engine::kNoInstance;
    continue_speech();
}

bool battle_turn_kit::speaking() const {
    return speech_next_ < speech_.size() || bubble_up(speech_bubble_);
}

void battle_turn_kit::continue_speech() {
    // The index moves on as a line is said, so after the last line it equals the size and only the
    // bubble check keeps `speaking` true.
    if (speech_next_ >= speech_.size() || bubble_up(speech_bubble_)) return;
    speech_bubble_ = Turn_Say(speech_[speech_next_++]);
}

// A time of 600 gives 599 when counting from 0 and 600 when counting from 1. A negative time gives
// infinity, so rows without an end never run out.
double battle_turn_kit::last_frame() const {
    if (set_up_->time < 0) return kTurnEnd;
    return set_up_->time - (set_up_->counts_from_one ? 0 : 1);
}

void battle_turn_kit::on_user(int event) {
    if (event == BATTLE_TURN_EVENT_PREPARATION_START) {
        Battle_SetTurnInfo(BATTLE_TURN_INFO_TIME, set_up_->time);
        write_box(set_up_->box, BATTLE_TURN_INFO_X);
        if (set_up_->after) write_box(*set_up_->after, BATTLE_TURN_INFO_END_X);
        if (set_up_->soul) Battle_SetSoul(set_up_->soul());
    } else if (event == BATTLE_TURN_EVENT_TURN_START) {
        start = 1;
        if (set_up_->narration) Battle_SetMenuDialog(std::string(set_up_->narration->chosen()));
    } else if (event == BATTLE_TURN_EVENT_TURN_END) {
        remove_helpers();
    }
    // The base comes last because the end event destroys this turn there.
    battle_turn::on_user(event);
}

void battle_turn_kit::remove_helpers() {
    // Helpers are held by id and looked up again, since one may have gone on its own before the
    // turn ends.
    for (engine::InstanceId id : helpers_)
        if (engine::Instance* helper = engine::rt().find(id)) engine::rt().destroy(helper);
    helpers_.clear();
}

// A turn counted from 1 raises its counter before its rows, one counted from 0 after them, so
// `tl1` holds what its table says at every point of the step.
// Before the battle's step looks for bubbles, so the preparation waits for the whole speech.
void battle_turn_kit::on_begin_step() {
    continue_speech();
}

void battle_turn_kit::on_step() {
    if (start != 1) return;
    if (set_up_->counts_from_one) tl1 += 1;
    // The rows get a copy of the counter, so a row that changes `tl1` does not alter which later
    // rows run in this step.
    const double t = tl1;
    run_rows_(*this, rows_, row_count_, t);
    // A row may have ended the turn, and a dead turn's counter is left as it is.
    if (!set_up_->counts_from_one && alive()) tl1 += 1;
}
