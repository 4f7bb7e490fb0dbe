/*
 * Moves numeric fields and globals along easing curves, one step for each call of Anim_Step. The
 * create functions check their target and append records to one shared list, g_anim; Anim_Step
 * walks that list, counts down delays, writes start plus change times Anim_GetValue, and drops the
 * records that are done. Destroying and testing both go through for_matching, which accepts a
 * tween id, an instance id, an object index or the global target. A record holds its instance's id
 * and not a pointer, so the instance is looked up again at each use and a destroyed one simply
 * ends its tween.
 */
#include "core/anim.h"

#include <cmath>

#include "engine/runtime/globals.h"
#include "engine/runtime/runtime.h"
#include "engine/runtime/scripts.h"

namespace {

constexpr double kHalfPi = 1.5707963267948966;
constexpr double kTwoPi = 6.283185307179586;
constexpr double kPi = 3.141592653589793;

// A tween knows its field as the instance's class declares it, found once when the tween is made:
// the step then writes through it without looking the name up. A field the instance made for
// itself (an undeclared name) and a global are still written by name.
struct Record {
    long long id;
    double target;  // an instance id, or ANIM_TARGET_GLOBAL
    std::string variable;
    const engine::FieldAccessor* field;  // nullptr: by name
    int curve, ease;
    double start, change, duration, delay, extra0, extra1;
    double elapsed = 0;
    bool finished = false;  // written its end, or lost its instance: removed after the step
};

struct Registry {
    std::vector<Record> records;  // live tweens in creation order
    // Tween ids count down from here, below ANIM_TARGET_GLOBAL (-5) and the non-negative object
    // indices, so one target argument can carry any of them.
    long long next_id = -10;
};
Registry g_anim;

bool is_global(double target) {
    return target == ANIM_TARGET_GLOBAL;
}

engine::Instance* instance_of(double target) {
    return engine::has_runtime() ? engine::rt().find_id(target) : nullptr;
}

// The range test keeps instance ids out and comes before the casts; has_runtime() has to come
// before rt(). An object type with no instances is no target, so a tween is never set up for
// instances made later.
bool is_object_with_instances(double target) {
    return target >= 0 && target < engine::kFirstInstanceId && engine::has_runtime() &&
           engine::ObjectRegistry::get().exists(static_cast<int>(target)) &&
           engine::rt().count(static_cast<int>(target)) > 0;
}

// `inst` is the record's instance, already found (nullptr for a global).
bool write(const Record& r, engine::Instance* inst, double value) {
    if (is_global(r.target)) return engine::GlobalTable::get().set(r.variable, value);
    // Past the global case a null instance means it is gone, and nothing is written.
    if (!inst) return false;
    return r.field ? r.field->set(*inst, value) : inst->set_field(r.variable, value);
}

// The pointer leads into g_anim.records, so it holds only until a record is added or removed.
Record* record_by_id(long long id) {
    for (Record& r : g_anim.records)
        if (r.id == id) return &r;
    return nullptr;
}

// Which records a removal or an existence test by target and variable names, in list order.
template <class F>
bool for_matching(double target, const std::string& variable, F&& fn) {
    // An empty name stands for any variable of the target.
    auto name_ok = [&](const Record& r) { return variable.empty() || r.variable == variable; };
    // Ids are gathered before fn runs, because the callback of Anim_Destroy erases from the same
    // list and would upset a walk in progress.
    std::vector<long long> hits;
    if (target <= -10) {
        const Record* r = record_by_id(static_cast<long long>(target));
        if (r && name_ok(*r)) hits.push_back(r->id);
    } else if (instance_of(target) || is_object_with_instances(target)) {
        for (const Record& r : g_anim.records) {
            engine::Instance* inst = instance_of(r.target);
            if (!inst || !name_ok(r)) continue;
            // An instance id picks that instance's tweens; an object index picks those of the
            // instances that report exactly this index.
            bool same = static_cast<double>(inst->id()) == target || inst->object_index() == target;
            if (same) hits.push_back(r.id);
        }
    } else if (is_global(target)) {
        for (const Record& r : g_anim.records)
            if (is_global(r.target) && name_ok(r)) hits.push_back(r.id);
    }
    for (long long id : hits) fn(id);
    return !hits.empty();
}

void remove(long long id) {
    std::erase_if(g_anim.records, [id](const Record& r) { return r.id == id; });
}

// What a new record does, as its maker was given it.
struct Motion {
    double curve, ease, start, change, duration, delay, extra0 = 0, extra1 = 0;
};

double add(double target, std::string_view variable, const engine::FieldAccessor* field,
           const Motion& m) {
    const long long id = g_anim.next_id--;
    // An older tween on the same field is not looked for: both stay, and since steps run in list
    // order the newer one's write lands last. Curve and ease lose any fraction here, so 1.5 is
    // stored as 1.
    g_anim.records.push_back(Record{id, target, std::string(variable), field,
                                    static_cast<int>(m.curve), static_cast<int>(m.ease), m.start,
                                    m.change, m.duration, m.delay, m.extra0, m.extra1});
    return static_cast<double>(id);
}

// A record for one instance's field, or none (-1) when the instance has no such field.
double add_for(const engine::Instance& inst, std::string_view variable, const Motion& m) {
    if (!inst.has_field(variable)) return -1;
    return add(static_cast<double>(inst.id()), variable, inst.fields().find(variable), m);
}

// Four parabolas joined end to end, each later one shallower and with its low point nearer to 1.
// For x = 0.5 the second applies: 7.5625 * (0.5 - 0.5454...)² + 0.75 = 0.765625.
double bounce(double x) {
    if (x < 1 / 2.75) return 7.5625 * x * x;
    if (x < 2 / 2.75) return 7.5625 * (x - 1.5 / 2.75) * (x - 1.5 / 2.75) + 0.75;
    if (x < 2.5 / 2.75) return 7.5625 * (x - 2.25 / 2.75) * (x - 2.25 / 2.75) + 0.9375;
    return 7.5625 * (x - 2.625 / 2.75) * (x - 2.625 / 2.75) + 0.984375;
}

// A sine wave under an exponential envelope, with a as amplitude and p as period; a period of 0
// takes a default. An amplitude below 1 is raised to 1, because asin(1 / a) has no value there,
// and s = p / 4 is what that formula gives at a = 1. The ends are returned outright, since the
// envelope is still 2^-10 and not 0 at its far end.
double elastic(int ease, double t, double a, double p) {
    if (ease == ANIM_EASE_INOUT) {
        double u = 2 * t;
        if (t == 0) return 0;
        if (u == 2) return 1;
        if (p == 0) p = 0.3 * 1.5;
        double s = p / 4;
        if (a == 0 || a < 1)
            a = 1;
        else
            s = p / kTwoPi * std::asin(1 / a);
        double v = u - 1;
        if (u < 1) return -0.5 * a * std::pow(2, 10 * v) * std::sin((v - s) * kTwoPi / p);
        return 0.5 * a * std::pow(2, -10 * v) * std::sin((v - s) * kTwoPi / p) + 1;
    }
    if (t == 0) return 0;
    if (t == 1) return 1;
    if (p == 0) p = 0.3;
    double s = p / 4;
    if (a == 0 || a < 1)
        a = 1;
    else
        s = p / kTwoPi * std::asin(1 / a);
    if (ease == ANIM_EASE_IN) {
        double v = t - 1;
        return -a * std::pow(2, 10 * v) * std::sin((v - s) * kTwoPi / p);
    }
    return a * std::pow(2, -10 * t) * std::sin((t - s) * kTwoPi / p) + 1;
}

// In, out and in-out shapes of the cubic, quartic and quintic curves, from their power.
double power_curve(int n, int ease, double t) {
    double u = 2 * t;
    // An odd power keeps the sign of t - 1 and an even one loses it, so the two need opposite
    // forms to rise to 1. At t = 0.5 easing out, n = 3 gives -0.125 + 1 = 0.875 and n = 4 gives 1
    // - 0.0625 = 0.9375.
    bool odd = n % 2 == 1;
    switch (ease) {
        case ANIM_EASE_IN: return std::pow(t, n);
        case ANIM_EASE_OUT: return odd ? std::pow(t - 1, n) + 1 : 1 - std::pow(t - 1, n);
        default:
            if (u < 1) return std::pow(u, n) / 2;
            return odd ? (std::pow(u - 2, n) + 2) / 2 : -(std::pow(u - 2, n) - 2) / 2;
    }
}

}  // namespace

bool Anim_Init() {
    // Drops all the tweens without writing their end values and starts the ids at -10 again, so an
    // id kept from before this call can come to name a different tween.
    g_anim = Registry{};
    return true;
}

bool Anim_Uninit() {
    g_anim = Registry{};
    return true;
}

std::vector<double> Anim_Create(double target, const std::string& variable, double curve,
                                double ease, double start, double change, double duration,
                                double delay, double extra0, double extra1) {
    std::vector<double> ids;
    // A duration of 0 is accepted: the first step after the delay writes the end value, and no
    // division by the duration takes place.
    if (duration < 0) return ids;
    const Motion motion{curve, ease, start, change, duration, delay, extra0, extra1};
    if (instance_of(target) || is_object_with_instances(target)) {
        engine::rt().for_each(target, [&](engine::Instance& inst) {
            // Instances without the field are passed over. The -1 that marks them cannot be a real
            // id, as those start at -10.
            if (double id = add_for(inst, variable, motion); id != -1) ids.push_back(id);
        });
    } else if (is_global(target) && engine::GlobalTable::get().exists(variable)) {
        ids.push_back(add(ANIM_TARGET_GLOBAL, variable, nullptr, motion));
    }
    return ids;
}

double Anim_Create(const engine::Instance& target, std::string_view variable, double curve,
                   double ease, double start, double change, double duration, double delay) {
    // The runtime must hold this very object under its id; an instance that merely carries a
    // matching id gets no tween.
    const bool live = engine::has_runtime() && engine::rt().find(target.id()) == &target;
    if (duration < 0 || !live) return -1;
    return add_for(target, variable, {curve, ease, start, change, duration, delay});
}

double Anim_Tween(const engine::Instance& target, std::string_view variable, double curve,
                  double ease, double from, double to, double duration, double delay) {
    return Anim_Create(target, variable, curve, ease, from, to - from, duration, delay);
}

bool Anim_Destroy(double target, const std::string& variable, bool skip) {
    return for_matching(target, variable, [&](long long id) {
        const Record& r = *record_by_id(id);
        // With skip the field jumps to its end value first; without it the field stays where the
        // last step left it. The existence test keeps a field or global that has since gone from
        // being written.
        if (skip) {
            engine::Instance* inst = is_global(r.target) ? nullptr : instance_of(r.target);
            bool has = is_global(r.target) ? engine::GlobalTable::get().exists(r.variable)
                                           : inst && inst->has_field(r.variable);
            if (has) write(r, inst, r.start + r.change);
        }
        // This comes last because r refers into the list and is no longer valid after the erase.
        remove(id);
    });
}

bool Anim_IsExists(double target, const std::string& variable) {
    // The callback does nothing; only whether there were matches counts.
    return for_matching(target, variable, [](long long) {});
}

double Anim_GetValue(double curve, double ease, double t, double extra0, double extra1) {
    int c = static_cast<int>(curve), e = static_cast<int>(ease);
    // Linear ignores the ease, so it is answered before the ease is checked.
    if (c == ANIM_TWEEN_LINEAR) return t;
    // An unknown or fractional curve or ease yields 0. A tween with such a curve therefore holds
    // its start value until the closing write puts it at the end.
    if (c < 1 || c > 10 || e < 0 || e > 2 || curve != c || ease != e) return 0;
    double u = 2 * t;
    switch (c) {
        case ANIM_TWEEN_SINE:
            if (e == ANIM_EASE_IN) return 1 - std::cos(t * kHalfPi);
            if (e == ANIM_EASE_OUT) return std::sin(t * kHalfPi);
            return (1 - std::cos(kPi * t)) / 2;
        case ANIM_TWEEN_QUAD:
            if (e == ANIM_EASE_IN) return t * t;
            if (e == ANIM_EASE_OUT) return -t * (t - 2);
            return u < 1 ? u * u / 2 : -((u - 1) * (u - 3) - 1) / 2;
        case ANIM_TWEEN_CUBIC: return power_curve(3, e, t);
        case ANIM_TWEEN_QUART: return power_curve(4, e, t);
        case ANIM_TWEEN_QUINT: return power_curve(5, e, t);
        case ANIM_TWEEN_EXPO:
            // The exponential alone would give 2^-10 at t = 0, so the exact end is returned by
            // hand; the out and in-out forms do the same at their ends.
            if (e == ANIM_EASE_IN) return t == 0 ? 0 : std::pow(2, 10 * (t - 1));
            if (e == ANIM_EASE_OUT) return t == 1 ? 1 : 1 - std::pow(2, -10 * t);
            if (t == 0) return 0;
            if (t == 1) return 1;
            return u < 1 ? std::pow(2, 10 * (u - 1)) / 2 : (2 - std::pow(2, -10 * (u - 1))) / 2;
        case ANIM_TWEEN_CIRC:
            if (e == ANIM_EASE_IN) return 1 - std::sqrt(1 - t * t);
            if (e == ANIM_EASE_OUT) return std::sqrt(1 - (t - 1) * (t - 1));
            return u < 1 ? (1 - std::sqrt(1 - u * u)) / 2
                         : (std::sqrt(1 - (u - 2) * (u - 2)) + 1) / 2;
        case ANIM_TWEEN_BACK: {
            // extra0 sets how far the curve overshoots, and 0 or less selects the default. Easing
            // in at t = 0.5 with the default gives 0.25 * (2.70158 * 0.5 - 1.70158), about -0.088:
            // the field first moves backwards.
            double s = extra0 > 0 ? extra0 : 1.70158;
            if (e == ANIM_EASE_IN) return t * t * ((s + 1) * t - s);
            if (e == ANIM_EASE_OUT) {
                double v = t - 1;
                return v * v * ((s + 1) * v + s) + 1;
            }
            double s2 = 1.525 * s;
            if (u < 1) return u * u * ((s2 + 1) * u - s2) / 2;
            double w = u - 2;
            return (w * w * ((s2 + 1) * w + s2) + 2) / 2;
        }
        case ANIM_TWEEN_ELASTIC: return elastic(e, t, extra0, extra1);
        case ANIM_TWEEN_BOUNCE:
            if (e == ANIM_EASE_IN) return 1 - bounce(1 - t);
            if (e == ANIM_EASE_OUT) return bounce(t);
            return t < 0.5 ? bounce(2 * t) / 2 : bounce(2 * t - 1) / 2 + 0.5;
    }
    return 0;
}

// Nothing a step writes runs game code, so no tween is made or removed while the walk is under way
// but those it finishes, which go once it is done.
bool Anim_Step() {
    bool any_finished = false;
    for (Record& r : g_anim.records) {
        engine::Instance* inst = is_global(r.target) ? nullptr : instance_of(r.target);
        if (!inst && !is_global(r.target)) {
            r.finished = any_finished = true;  // its instance is gone
        } else if (r.delay > 0) {
            // Nothing is written while waiting, so the field keeps its present value and not the
            // tween's start. A fractional delay uses up a whole step.
            r.delay -= 1;
        } else if (r.elapsed < r.duration) {
            // Counting before writing means the bare start value is skipped. With start 0, change
            // 10, duration 2 and a linear curve the steps write 5, then 10; a third step writes 10
            // again below and ends the tween.
            r.elapsed += 1;
            write(r, inst,
                  r.start + r.change * Anim_GetValue(r.curve, r.ease, r.elapsed / r.duration,
                                                     r.extra0, r.extra1));
        } else {
            // The end is written from start and change alone, so the field lands on it whatever
            // the curve returned last.
            write(r, inst, r.start + r.change);
            r.finished = any_finished = true;
        }
    }
    if (any_finished) std::erase_if(g_anim.records, [](const Record& r) { return r.finished; });
    return true;
}

// ---- by name ----
// By name the new tweens answer with the first new id (the rest follow it downward), or -1.
WYRD_SCRIPT(Anim_Create) {
    auto ids = Anim_Create(a.number(0), a.text(1), a.number(2), a.number(3), a.number(4),
                           a.number(5), a.number(6), a.number(7), a.number(8), a.number(9));
    return ids.empty() ? -1.0 : ids.front();
}
WYRD_EXPORT(Anim_Init);
WYRD_EXPORT(Anim_Uninit);
WYRD_EXPORT(Anim_Destroy);
WYRD_EXPORT(Anim_IsExists);
WYRD_EXPORT(Anim_GetValue);
WYRD_EXPORT(Anim_Step);
