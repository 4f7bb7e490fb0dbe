/*
 * Keeps the waiting dialog texts in one first-in, first-out queue shared by all callers, and opens
 * the box that shows them. Dialog_Add builds a queue that is absent, while reading, testing and
 * clearing treat an absent one as empty, so no call depends on Dialog_Init having run.
 */
#include <deque>
#include <optional>

#include "core/player.h"
#include "core/world.h"
#include "engine/runtime/runtime.h"
#include "engine/runtime/scripts.h"
#include "text/dialog.h"
#include "text/ui_dialog.h"

namespace {
std::optional<std::deque<std::string>> g_queue;
}

bool Dialog_Init() {
    g_queue.emplace();
    return true;
}

bool Dialog_Uninit() {
    g_queue.reset();
    return true;
}

bool Dialog_Add(const std::string& text) {
    if (!g_queue) g_queue.emplace();
    g_queue->push_back(text);
    return true;
}

std::string Dialog_Get() {
    // A stored empty text gives the same result, so Dialog_IsEmpty is the way to tell the two
    // apart.
    if (!g_queue || g_queue->empty()) return "";
    std::string text = std::move(g_queue->front());
    g_queue->pop_front();
    return text;
}

bool Dialog_IsEmpty() {
    return !g_queue || g_queue->empty();
}

bool Dialog_Clear() {
    if (g_queue) g_queue->clear();
    return true;
}

// A refused start leaves the queue as it is, so texts added beforehand keep waiting.
bool Dialog_Start() {
    if (engine::rt().count(ui_dialog::type_number()) > 0 || Player_IsInBattle()) return false;
    engine::rt().create<ui_dialog>(0, 0);
    return true;
}

// The queue is built and freed with the game's other modules.
WYRD_INSTALL(dialog_queue) {
    World_DialogQueue.init.install(&Dialog_Init);
    World_DialogQueue.uninit.install(&Dialog_Uninit);
}

// ---- by name ----
WYRD_EXPORT(Dialog_Init);
WYRD_EXPORT(Dialog_Uninit);
WYRD_EXPORT(Dialog_Add);
WYRD_EXPORT(Dialog_Get);
WYRD_EXPORT(Dialog_IsEmpty);
WYRD_EXPORT(Dialog_Clear);
WYRD_EXPORT(Dialog_Start);
