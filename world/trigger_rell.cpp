/*
 * Queues one fixed speech and starts the dialog when the base trigger passes on an enter event; a
 * leave event gets no more than the base's handling.
 */
#include "world/trigger_rell.h"

#include "text/dialog.h"

WYRD_REGISTER_OBJECT(trigger_rell, 1351);

namespace {

// He speaks only Chinese, whatever the player's language.
constexpr const char* kTease =
    "{font 3}{speed 4}{voice 4}{face 0}* 嘿，{sleep 10}小子。{pause}{clear}* 走得这么急，{sleep 10}"
    "是赶着去送死吗？{pause}{clear}* 开个玩笑。{pause}{clear}* 国王在前面等你呢。{pause}{end}";

}  // namespace

void trigger_rell::on_user(int event) {
    trigger::on_user(event);
    if (event != TRIGGER_EVENT_ENTER) return;
    Dialog_Add(kTease);
    Dialog_Start();
}
