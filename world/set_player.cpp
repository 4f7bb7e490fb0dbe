/*
 * Creating the object adds one bilingual prompt with two answers to the queue.
 */
#include "world/set_player.h"

#include "engine/runtime/runtime.h"
#include "text/dialog.h"

WYRD_REGISTER_OBJECT(set_player, 1346);

void set_player::on_create() {
    Dialog_Add("choose your lauguage/选择你的语言&{choice 2}中文 English");
}
