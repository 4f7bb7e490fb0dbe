/*
 * Shows timed captions from a queue: CC_Add puts a text and a duration on two parallel deques, and
 * the next step turns each pair into a typer, held by id beside its remaining time. The step's
 * passes depend on their order, because expiry decides which captions count towards the height,
 * and that height sizes the box and places the text. An expired caption moves to a second pair of
 * lists, where it fades without taking up room. Tweens change the box and text values by field
 * name, and drawing just reads them.
 */
#include "text/closed_captions.h"

#include <algorithm>

#include "core/anim.h"
#include "core/world.h"
#include "engine/assets/assets.h"
#include "engine/gfx/draw.h"
#include "engine/runtime/runtime.h"
#include "engine/runtime/scripts.h"
#include "text/text_numbers.h"
#include "text/text_typer.h"
#include "text/ui_dialog.h"

WYRD_REGISTER_OBJECT(closed_captions, 1104);

// The captions stand beside the game's other services from the start.
WYRD_INSTALL(closed_captions) {
    World_CreateCaptions.install([] { engine::rt().create_at_depth<closed_captions>(0, 0, 0); });
}

namespace {

namespace gfx = engine::gfx;

// Serves both as the length of a tween and as the countdown of a leaving caption, so a typer is
// not destroyed before its fade is over.
constexpr double kFade = 10;
constexpr double kTextFadeDelay = 5;
constexpr double kBoxHideDelay = 5;
constexpr double kShrinkDelay = 10;

// Ids are kept instead of pointers because a typer can end on its own; a missing id, or one of
// another type, gives null.
text_typer* typer_of(double id) {
    return dynamic_cast<text_typer*>(Text_Find(id));
}

// A new tween of a field replaces whatever tween ran on it.
void tween(double target, const char* field, int curve, int ease, double start, double change,
           double delay = 0) {
    Anim_Destroy(target, field);
    Anim_Create(target, field, curve, ease, start, change, kFade, delay);
}

}  // namespace

void closed_captions::on_create() {
    persistent = true;
    depth = DEPTH_UI_DIALOG;
}

void closed_captions::on_game_end() {
    _queue_text.clear();
    _queue_duration.clear();
    _list_inst.clear();
    _list_time.clear();
    _list_destroy_inst.clear();
    _list_destroy_time.clear();
}

void closed_captions::on_step() {
    take_in();
    count_down();
    expire();
    double content = content_height();
    aim_height(content);
    lay_out(content);
    finish_fading();
    show_or_hide();
}

void closed_captions::take_in() {
    while (!_queue_text.empty()) {
        // The pair leaves the queue before the typer runs, so a caption added during that run
        // lands behind whole pairs and is taken by this same loop.
        std::string caption = std::move(_queue_text.front());
        double duration = _queue_duration.front();
        _queue_text.pop_front();
        _queue_duration.pop_front();
        auto* typer = engine::rt().create_at_depth<text_typer>(_x - _left, _y, DEPTH_UI_TEXT);
        typer->text = "{instant true}{alpha 1}{gui true}{scale 2}{depth " +
                      std::to_string(DEPTH_UI_TEXT) + "}" + caption + "&";
        // Runs the typer now, so that its height is known when content_height adds it up later in
        // this step.
        engine::rt().user_event(*typer, TYPER_EVENT_STEP_NOW);
        if (!typer->alive()) continue;  // the caption ended itself
        typer->override_alpha_enabled = true;
        typer->override_alpha = 0;
        auto id = static_cast<double>(typer->id());
        tween(id, "override_alpha", ANIM_TWEEN_LINEAR, ANIM_EASE_IN, 0, 1, kTextFadeDelay);
        _list_inst.push_back(id);
        _list_time.push_back(duration);
    }
}

// Counting starts in the step that takes the caption in: a duration of 60 becomes 59 there and
// reaches 0 in the 60th step. A vanished typer gets 0, so it cannot hold up the captions behind
// it.
void closed_captions::count_down() {
    for (size_t i = 0; i < _list_inst.size(); ++i) {
        if (!typer_of(_list_inst[i]))
            _list_time[i] = 0;
        else if (_list_time[i] > 0)
            _list_time[i] -= 1;
    }
}

// A caption never leaves before an older one.
void closed_captions::expire() {
    // Looks at the front alone: of two captions taken in together with times 60 and 20, the second
    // waits at 0 until the first expires, and then both leave in one step.
    while (!_list_inst.empty() && _list_time.front() <= 0) {
        double id = _list_inst.front();
        if (typer_of(id)) {
            tween(id, "override_alpha", ANIM_TWEEN_LINEAR, ANIM_EASE_IN, 1, -1);
            _list_destroy_inst.push_back(id);
            _list_destroy_time.push_back(kFade);
        }
        _list_inst.erase(_list_inst.begin());
        _list_time.erase(_list_time.begin());
    }
}

double closed_captions::content_height() const {
    double sum = 0;
    for (double id : _list_inst)
        if (text_typer* t = typer_of(id)) sum += t->height;
    return sum;
}

// A shrinking box waits, so a leaving caption fades before the box closes over it. A hidden,
// empty box takes its size at once: there is nothing to animate, and an idle overlay keeps
// the tween list empty.
void closed_captions::aim_height(double content) {
    // _up_previous is the last target, not the current size, so a running tween is left alone
    // until the content changes. A new tween starts from the current _up: at 20 with content 50
    // the change is 30.
    if (content == _up_previous) return;
    bool shrink = content < _up_previous;
    _up_previous = content;
    // When the last caption expires, _showed is still true here, as show_or_hide runs later, so
    // that shrink is tweened.
    if (!_showed && _list_inst.empty()) {
        Anim_Destroy(static_cast<double>(id()), "_up");
        _up = content;
        return;
    }
    tween(static_cast<double>(id()), "_up", ANIM_TWEEN_CUBIC, ANIM_EASE_OUT, _up, content - _up,
          shrink ? kShrinkDelay : 0);
}

// The newest caption sits on the bottom edge at once; the older ones slide up with the box.
void closed_captions::lay_out(double content) {
    // With _y 400, heights 30 and 20 and _up still 20, both captions start at 380; once _up
    // reaches 50 the older one stands at 350. The minimum keeps the stack on the bottom edge while
    // the box is taller than its content.
    double running = _y - std::min(content, _up);
    for (size_t i = 0; i < _list_inst.size(); ++i) {
        text_typer* t = typer_of(_list_inst[i]);
        if (!t) continue;
        t->x = _x - _left;
        t->y = i + 1 == _list_inst.size() ? _y - t->height : running;
        running += t->height;
    }
}

void closed_captions::finish_fading() {
    for (size_t i = 0; i < _list_destroy_inst.size();) {
        text_typer* t = typer_of(_list_destroy_inst[i]);
        if (t && _list_destroy_time[i] <= 0)
            engine::rt().destroy(t);
        else if (t)
            _list_destroy_time[i] -= 1;
        // Looked up again because the destroy above may have removed it. After an erase the next
        // entry slides into place i, so i must not advance.
        if (typer_of(_list_destroy_inst[i])) {
            ++i;
            continue;
        }
        _list_destroy_inst.erase(_list_destroy_inst.begin() + static_cast<std::ptrdiff_t>(i));
        _list_destroy_time.erase(_list_destroy_time.begin() + static_cast<std::ptrdiff_t>(i));
    }
}

// Acts just on a change of _showed, or the fade would restart at each step. Hiding ends after 5 +
// 10 frames and the shrink after 10 + 10, so the box is invisible before it has closed.
void closed_captions::show_or_hide() {
    auto self = static_cast<double>(id());
    if (!_showed && !_list_inst.empty()) {
        _showed = true;
        tween(self, "_alpha", ANIM_TWEEN_LINEAR, ANIM_EASE_IN, 0, 1);
    } else if (_showed && _list_inst.empty()) {
        _showed = false;
        tween(self, "_alpha", ANIM_TWEEN_LINEAR, ANIM_EASE_IN, 1, -1, kBoxHideDelay);
    }
}

void closed_captions::on_draw_gui() {
    double alpha = _alpha_base * _alpha;
    if (alpha <= 0) return;
    int color = Text_Int(_color);
    int corner = engine::sprite_number("spr_closed_captions_corner");
    const engine::Sprite* s = engine::Assets::get().sprite(corner);
    // Without the sprite both sizes are 0, the four strips have no area and fill skips them, which
    // leaves a plain rectangle.
    double w = s ? s->width : 0, h = s ? s->height : 0;
    draw_corners(corner, w, h, color, alpha);
    gfx::set_color(color);
    gfx::set_alpha(alpha);
    double left = _x - _left, right = _x + _right, top = _y - _up, bottom = _y + _down;
    auto fill = [](double x1, double y1, double x2, double y2) {
        if (x2 > x1 && y2 > y1) gfx::draw_rectangle(x1, y1, x2, y2, false);
    };
    fill(left - w, top, left, bottom);      // left strip
    fill(right, top, right + w, bottom);    // right strip
    fill(left, top - h, right, top);        // top strip
    fill(left, bottom, right, bottom + h);  // bottom strip
    fill(left, top, right, bottom);         // the area
    gfx::set_alpha(1);
}

// One quarter of a rounded box, mirrored into the four corners outside the area.
void closed_captions::draw_corners(int corner, double w, double h, int color, double alpha) const {
    // A mirrored corner is placed at its outer edge and extends back inwards: with _x 320, _right
    // 250 and w 10 it starts at 580 and ends at 570, where the area ends.
    if (corner < 0) return;
    const struct {
        double x, y, xscale, yscale;
    } corners[] = {
        {_x - _left - w, _y - _up - h, 1, 1},
        {_x - _left - w, _y + _down + h, 1, -1},
        {_x + _right + w, _y - _up - h, -1, 1},
        {_x + _right + w, _y + _down + h, -1, -1},
    };
    for (const auto& c : corners)
        gfx::draw_sprite_ext(corner, 0, c.x, c.y, c.xscale, c.yscale, 0, color, alpha);
}

bool CC_Add(const std::string& text, double time) {
    auto* overlay =
        static_cast<closed_captions*>(engine::rt().nth(closed_captions::type_number(), 0));
    if (!overlay) return false;
    overlay->_queue_text.push_back(text);
    overlay->_queue_duration.push_back(time);
    return true;
}

// ---- by name ----
WYRD_EXPORT(CC_Add, "", 60);
