/*
 * Checks the order, timing and reach of the runtime's events, along with instance look-up, fields,
 * motion and room changes. Small test objects write the events they get into one shared log; a
 * typical test creates some, clears the log, steps the runtime and compares what was written. The
 * fixture gives each test a new runtime, already in room 9100, and an empty log. The instances
 * belong to the runtime, so the pointers a test holds are good only until the instance is
 * destroyed or its room is left.
 */
#include "engine/runtime/runtime.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/runtime/globals.h"

namespace {

// One log for all the recording objects, so entries from different instances stand in the true
// order of their events.
std::vector<std::string> g_log;

// Records every event it receives, tagged with its name.
class Recorder : public engine::Instance {
    WYRD_OBJECT(Recorder, engine::Instance)
public:
    // A caller can change this only once create has returned, so the create event is logged under
    // "r" whatever the tag becomes.
    std::string tag = "r";
    void note(const std::string& e) { g_log.push_back(tag + ":" + e); }
    void on_create() override { note("create"); }
    void on_destroy() override { note("destroy"); }
    void on_cleanup() override { note("cleanup"); }
    void on_begin_step() override { note("begin"); }
    void on_alarm(int n) override { note("alarm" + std::to_string(n)); }
    void on_step() override { note("step"); }
    void on_end_step() override { note("end"); }
    void on_pre_draw() override { note("predraw"); }
    void on_draw() override { note("draw"); }
    void on_post_draw() override { note("postdraw"); }
    void on_draw_gui() override { note("gui"); }
    void on_room_start() override { note("roomstart"); }
    void on_room_end() override { note("roomend"); }
    void on_game_start() override { note("gamestart"); }
    void on_game_end() override { note("gameend"); }
    void on_user(int n) override { note("user" + std::to_string(n)); }
};
WYRD_REGISTER_OBJECT(Recorder, 9001);

class ChildRecorder : public Recorder {
    WYRD_OBJECT(ChildRecorder, Recorder)
public:
    double up = 65;
    // Makes the member reachable by name through get_field and set_field.
    WYRD_FIELD(up);
    std::vector<double> list{-10, -11};
    WYRD_FIELD(list);
    std::string label = "a";
    WYRD_FIELD(label);
};
WYRD_REGISTER_OBJECT(ChildRecorder, 9002);

class GrandChild : public ChildRecorder {
    // A third level, so that queries by type have to look past the direct parent.
    WYRD_OBJECT(GrandChild, ChildRecorder)
};
WYRD_REGISTER_OBJECT(GrandChild, 9003);

// Spawns a Recorder during its step, destroys itself during its end step.
class Spawner : public Recorder {
    WYRD_OBJECT(Spawner, Recorder)
public:
    void on_step() override {
        Recorder::on_step();
        if (!spawned) {
            // Created in the middle of the step pass, so the new instance must not get a step of
            // its own in this frame.
            auto* r = engine::rt().create<Recorder>(0, 0);
            r->tag = "child";
            spawned = true;
        }
    }
    void on_end_step() override {
        Recorder::on_end_step();
        // on_destroy and on_cleanup run inside this call, but the object has to stay in memory
        // until the event returns, as the note that follows still reads its tag.
        engine::rt().destroy(this);
        note("after-destroy");  // the caller's code runs on
    }
    bool spawned = false;
};
WYRD_REGISTER_OBJECT(Spawner, 9004);

class Listener : public engine::Instance {
    WYRD_OBJECT(Listener, engine::Instance)
public:
    engine::Instance* seen_other = nullptr;
    engine::Instance* seen_self = nullptr;
    void on_user(int n) override {
        // self and other belong to the event being run, so they are kept here for the test to
        // compare afterwards.
        seen_other = engine::rt().other();
        seen_self = engine::rt().self();
        g_log.push_back("listener:user" + std::to_string(n));
    }
};
WYRD_REGISTER_OBJECT(Listener, 9005);

class Raiser : public engine::Instance {
    WYRD_OBJECT(Raiser, engine::Instance)
public:
    // Must be set before the first step, which dereferences it.
    engine::Instance* target = nullptr;
    void on_step() override {
        g_log.push_back("raiser:before");
        engine::rt().user_event(*target, 4);
        g_log.push_back("raiser:after");
    }
};
WYRD_REGISTER_OBJECT(Raiser, 9006);

// Answers only events that are not per-frame passes, and alarms that chain.
class Quiet : public engine::Instance {
    WYRD_OBJECT(Quiet, engine::Instance)
public:
    void on_room_start() override { g_log.push_back("quiet:roomstart"); }
    void on_draw() override { g_log.push_back("quiet:draw"); }
    void on_alarm(int n) override {
        g_log.push_back("quiet:alarm" + std::to_string(n) + "@" +
                        std::to_string(engine::rt().frame()));
        // The two alarms arm each other, which makes a cycle of 3 + 2 = 5 frames.
        if (n == 0) alarm[1] = 3;
        if (n == 1) alarm[0] = 2;
    }
};
WYRD_REGISTER_OBJECT(Quiet, 9007);

// Not set back between tests, so only its growth within one test means anything.
int g_room_a_starts = 0;
WYRD_ROOM(test_room_a, 9100, 1000) {
    r.creation_code = [] { ++g_room_a_starts; };
}
WYRD_ROOM(test_room_b, 9101, 1001) {
    // A width of its own lets a test see that this room's settings have taken effect.
    r.width = 100;
}

class RuntimeTest : public ::testing::Test {
protected:
    void SetUp() override {
        g_log.clear();
        engine::Runtime::Options o;
        o.first_room = 9100;
        rt = std::make_unique<engine::Runtime>(o);
        rt->start();
        // Drops whatever starting the runtime has logged, so a test sees only what it causes
        // itself.
        g_log.clear();
    }
    std::unique_ptr<engine::Runtime> rt;
};

// Picks one instance's entries, in log order, and cuts off the tag: for "s", the entry "s:begin"
// becomes "begin". The colon is part of the match, so a longer tag that begins the same way is not
// mixed in.
std::vector<std::string> with_tag(const std::string& tag) {
    std::vector<std::string> out;
    for (const auto& e : g_log)
        if (e.rfind(tag + ":", 0) == 0) out.push_back(e.substr(tag.size() + 1));
    return out;
}

}  // namespace

TEST_F(RuntimeTest, OneFrameRunsThePassesInOrder) {
    auto* r = rt->create<Recorder>(0, 0);
    // An alarm of 1 runs out in the very next frame, so the alarm pass shows up in the list too,
    // between begin and step.
    r->alarm[2] = 1;
    g_log.clear();
    rt->step();
    EXPECT_EQ(with_tag("r"), (std::vector<std::string>{"begin", "alarm2", "step", "end", "predraw",
                                                       "draw", "postdraw", "gui"}));
}

TEST_F(RuntimeTest, EventsOutsideThePassesReachEveryoneAndChainedAlarmsKeepTime) {
    auto* q = rt->create<Quiet>(0, 0);
    q->persistent = true;  // it lives on into the restarted room and hears it start
    q->alarm[0] = 1;
    rt->restart_room();
    rt->step();  // frame 1: alarm 0, then the room starts again
    EXPECT_NE(std::find(g_log.begin(), g_log.end(), "quiet:roomstart"), g_log.end());
    EXPECT_NE(std::find(g_log.begin(), g_log.end(), "quiet:draw"), g_log.end());
    rt->destroy(q);
    g_log.clear();
    auto* chain = rt->create<Quiet>(0, 0);
    chain->alarm[0] = 1;
    // Firing times are counted from here, and the first step below is frame start + 1.
    std::uint64_t start = rt->frame();
    for (int i = 0; i < 8; ++i) rt->step();
    auto at = [&](int n, std::uint64_t f) {
        return "quiet:alarm" + std::to_string(n) + "@" + std::to_string(start + f);
    };
    // Alarm 1 armed for 3 frames by alarm 0 fires 3 frames later, not 2; likewise alarm 0 again.
    std::vector<std::string> alarms;
    for (const auto& e : g_log)
        if (e.rfind("quiet:alarm", 0) == 0) alarms.push_back(e);
    // Alarm 0 fires at 1 and sets 3, alarm 1 fires at 4 and sets 2, alarm 0 fires at 6. The next
    // would come at 9, after the eight frames have run.
    EXPECT_EQ(alarms, (std::vector<std::string>{at(0, 1), at(1, 4), at(0, 6)}));
}

TEST_F(RuntimeTest, InstancesMadeInAPassJoinOnlyTheLaterPasses) {
    auto* s = rt->create<Spawner>(0, 0);
    s->tag = "s";
    // Taken now, because s must not be used once the step has destroyed it.
    auto spawner_id = s->id();
    g_log.clear();
    rt->step();
    // Made during the step pass, the child has missed begin and step for this frame and joins at
    // end.
    EXPECT_EQ(with_tag("child"),
              (std::vector<std::string>{"end", "predraw", "draw", "postdraw", "gui"}));
    // Destroyed in its end step, the spawner gets none of the four drawing events.
    EXPECT_EQ(with_tag("s"), (std::vector<std::string>{"begin", "step", "end", "destroy", "cleanup",
                                                       "after-destroy"}));
    EXPECT_FALSE(rt->exists(static_cast<double>(spawner_id)));
    EXPECT_EQ(rt->count(Recorder::type_number()), 1);  // only the child is left
}

TEST_F(RuntimeTest, DestroyedInstancesGetNoLaterEventsAndStaleIdsAreGone) {
    auto* a = rt->create<Recorder>(0, 0);
    auto id = a->id();
    rt->destroy(a);
    rt->destroy(a);  // twice is harmless
    // The look-up fails at once, before any frame has run.
    EXPECT_EQ(rt->find(id), nullptr);
    g_log.clear();
    rt->step();
    EXPECT_TRUE(g_log.empty());
    auto* b = rt->create<Recorder>(0, 0);
    EXPECT_GT(b->id(), id);  // ids are never reused
    EXPECT_GE(id, engine::kFirstInstanceId);
}

TEST_F(RuntimeTest, AlarmsCountDownAndFireOnceUnlessRearmed) {
    struct Case {
        double set;
        // The frames, counted from 1, in which alarm 0 fires. A setting of 0.5 runs out in frame 1
        // just as 1 does, while 0 and -1 stand for an alarm that is not running.
        std::vector<int> fires_on;
    } cases[] = {{1, {1}}, {3, {3}}, {0, {}}, {-1, {}}, {0.5, {1}}};
    for (const Case& c : cases) {
        auto* r = rt->create<Recorder>(0, 0);
        r->tag = "alarm";
        r->alarm[0] = c.set;
        std::vector<int> fired;
        // Five frames reach past the longest setting of 3, so a second firing would be noticed.
        for (int f = 1; f <= 5; ++f) {
            g_log.clear();
            rt->step();
            for (auto& e : with_tag("alarm"))
                if (e == "alarm0") fired.push_back(f);
        }
        EXPECT_EQ(fired, c.fires_on) << "alarm set to " << c.set;
        rt->destroy(r);
    }
}

TEST_F(RuntimeTest, UserEventsNestInTheCallerWithTheCallerAsOther) {
    auto* caller = rt->create<Raiser>(0, 0);
    auto* target = rt->create<Listener>(0, 0);
    caller->target = target;
    g_log.clear();
    rt->step();
    EXPECT_EQ(target->seen_other, caller);
    EXPECT_EQ(target->seen_self, target);
    // Nested: the target's event ran inside the caller's step, between its two notes.
    EXPECT_EQ(g_log, (std::vector<std::string>{"raiser:before", "listener:user4", "raiser:after"}));
}

TEST_F(RuntimeTest, TypeQueriesIncludeDescendantsInCreationOrder) {
    auto* c = rt->create<ChildRecorder>(1, 0);
    auto* r = rt->create<Recorder>(2, 0);
    auto* g = rt->create<GrandChild>(3, 0);
    // The order is by age, not by type: c comes before r although its class is derived from that
    // of r.
    std::vector<engine::Instance*> all = rt->list(Recorder::type_number());
    EXPECT_EQ(all, (std::vector<engine::Instance*>{c, r, g}));
    EXPECT_EQ(rt->count(ChildRecorder::type_number()), 2);
    // Positions count from 0, and a GrandChild is a ChildRecorder too, so g follows c.
    EXPECT_EQ(rt->nth(ChildRecorder::type_number(), 1), g);
    auto& reg = engine::ObjectRegistry::get();
    // base_parent climbs to the topmost registered ancestor, here past ChildRecorder. Above
    // Recorder there is only engine::Instance, which does not count, so the answer is -1, the same
    // as for an unknown number.
    EXPECT_EQ(reg.base_parent(GrandChild::type_number()), Recorder::type_number());
    EXPECT_EQ(reg.base_parent(Recorder::type_number()), -1);
    EXPECT_EQ(reg.base_parent(123456), -1);
    EXPECT_EQ(reg.find("GrandChild")->number, 9003);
}

// Ids and object numbers held as doubles may be anything a text or a file gave: those that
// name nothing find nothing, where a plain cast would be undefined.
TEST_F(RuntimeTest, NumbersThatAreNoIdOrObjectFindNothing) {
    auto* r = rt->create<Recorder>(0, 0);
    EXPECT_EQ(rt->find_id(static_cast<double>(r->id())), r);
    // 9001.5 is cut to 9001, the number of Recorder, which has a live instance.
    EXPECT_TRUE(rt->exists(Recorder::type_number() + 0.5));  // a fraction is cut, as before
    for (double no : {double(NAN), double(INFINITY), -double(INFINITY), 1e300, -1e300}) {
        EXPECT_EQ(rt->find_id(no), nullptr) << no;
        EXPECT_FALSE(rt->exists(no)) << no;
        int visited = 0;
        // A number that names nothing means no visits, not an error.
        rt->for_each(no, [&](engine::Instance&) { ++visited; });
        EXPECT_EQ(visited, 0) << no;
    }
}

// The oldest live instance is remembered between look-ups; every creation and removal
// must make it look again, or a destroyed soul would still be found.
TEST_F(RuntimeTest, FirstInstanceFollowsCreationAndRemoval) {
    int family = Recorder::type_number(), child = ChildRecorder::type_number();
    EXPECT_EQ(rt->first(family), nullptr);
    auto* r = rt->create<Recorder>(0, 0);
    auto* c = rt->create<ChildRecorder>(0, 0);
    EXPECT_EQ(rt->first(family), r);
    EXPECT_EQ(rt->nth(family, 0), r);
    EXPECT_EQ(rt->first(child), c);
    rt->destroy(r);
    EXPECT_EQ(rt->first(family), c);
    // A newer instance must not displace an older one: g is a ChildRecorder as well, but c stays
    // first.
    auto* g = rt->create<GrandChild>(0, 0);
    EXPECT_EQ(rt->first(child), c);
    rt->destroy(c);
    EXPECT_EQ(rt->first(child), g);
    // first also takes an instance id in place of an object number.
    EXPECT_EQ(rt->first(static_cast<int>(g->id())), g);
    // The sweep changes the lists too, and the answer must be the same after it.
    rt->step();  // the dead are swept from the lists at the end of the frame
    EXPECT_EQ(rt->first(family), g);
    rt->destroy(g);
    EXPECT_EQ(rt->first(family), nullptr);
}

TEST_F(RuntimeTest, FieldsByName) {
    auto* c = rt->create<ChildRecorder>(5, 6);
    engine::Value v;
    ASSERT_TRUE(c->get_field("up", v));
    EXPECT_EQ(v, engine::Value(65));
    EXPECT_TRUE(c->set_field("up", 80));
    EXPECT_EQ(c->up, 80);
    // A refused value must be reported as false, so the caller can tell it from a change that took
    // place.
    EXPECT_FALSE(c->set_field("up", "text"));  // a number field takes numbers
    EXPECT_TRUE(c->set_field("label", "b"));
    EXPECT_EQ(c->label, "b");
    EXPECT_TRUE(c->set_field("x", 12));
    EXPECT_EQ(c->x, 12);
    EXPECT_FALSE(c->set_field("id", 3));  // read-only
    EXPECT_FALSE(c->has_field("made_up"));
    EXPECT_TRUE(c->set_field("made_up", 2));  // becomes this instance's own
    EXPECT_TRUE(c->has_field("made_up"));
    // up is declared by ChildRecorder, so an instance of its parent class must not have it.
    EXPECT_FALSE(rt->create<Recorder>(0, 0)->has_field("up"));
    std::vector<engine::Value> arr;
    // Array fields are read through a getter of their own, which gives the doubles as Values.
    ASSERT_TRUE(c->get_field_array("list", arr));
    EXPECT_EQ(arr, (std::vector<engine::Value>{-10, -11}));
}

TEST_F(RuntimeTest, SpeedAndDirectionStayInStepWithComponents) {
    auto* r = rt->create<Recorder>(0, 0);
    r->set_speed(2);
    // Direction 90 is straight up, so a speed of 2 splits into 0 across and -2 down. The tolerance
    // is needed because the cosine of 90° does not come out as exactly 0 in floating point.
    r->set_direction(90);
    EXPECT_NEAR(r->hspeed(), 0, 1e-12);
    EXPECT_NEAR(r->vspeed(), -2, 1e-12);  // up is negative y
    // Now the other way round: components of -2 and 0 must give back a speed of 2 and a direction
    // of 180.
    r->set_hspeed(-2);
    r->set_vspeed(0);
    EXPECT_NEAR(r->direction(), 180, 1e-9);
    EXPECT_NEAR(r->speed(), 2, 1e-12);
    // A negative direction is brought into the range of a full turn: -90 + 360 = 270.
    r->set_direction(-90);
    EXPECT_NEAR(r->direction(), 270, 1e-12);
}

TEST_F(RuntimeTest, NegativeFrictionSpeedsUpAndGravityTurnsTheDirection) {
    auto* r = rt->create<Recorder>(0, 0);
    r->set_direction(0);
    // Friction is taken off the speed before the move, so a negative value adds to it: the speed
    // is 0.08 in the first frame and 0.16 in the second, and x ends at their sum, 0.24.
    r->friction = -0.08;
    rt->step();
    rt->step();
    EXPECT_NEAR(r->speed(), 0.16, 1e-12);
    EXPECT_NEAR(r->x, 0.08 + 0.16, 1e-12);

    auto* g = rt->create<Recorder>(0, 0);
    g->set_speed(1);
    g->set_direction(0);
    // A speed of 1 to the right and 1 downward makes (1, 1), which points to 315°. The new speed
    // already counts for this frame's move, so y grows by the full 1.
    g->gravity = 1;  // down by default
    rt->step();
    EXPECT_NEAR(g->direction(), 315, 1e-9);
    EXPECT_NEAR(g->y, 1, 1e-12);

    auto* f = rt->create<Recorder>(0, 0);
    f->set_speed(0.05);
    // 0.05 - 0.1 would be -0.05 and turn the motion round, so the speed is cut to 0 instead.
    f->friction = 0.1;  // never below rest
    rt->step();
    EXPECT_EQ(f->speed(), 0);
}

TEST_F(RuntimeTest, RoomChangesWaitForTheFrameEndAndKeepPersistentInstances) {
    auto* keep = rt->create<Recorder>(0, 0);
    keep->tag = "keep";
    keep->persistent = true;
    auto* gone = rt->create<Recorder>(0, 0);
    gone->tag = "gone";
    auto gone_id = gone->id();
    ASSERT_TRUE(rt->goto_room(9101));
    // The request was accepted, but until the step the old room is still the current one.
    EXPECT_EQ(rt->room(), 9100);
    g_log.clear();
    rt->step();
    EXPECT_EQ(rt->room(), 9101);
    EXPECT_EQ(rt->room_width(), 100);
    EXPECT_EQ(rt->find(gone_id), nullptr);
    auto k = with_tag("keep");
    // The end of the old room and the start of the new one come last and next to each other, so no
    // cleanup stands between or after them.
    EXPECT_EQ(std::vector<std::string>(k.end() - 2, k.end()),
              (std::vector<std::string>{"roomend", "roomstart"}));
    auto g = with_tag("gone");
    EXPECT_EQ(g.back(), "cleanup");  // leaving a room cleans up, it does not destroy
    EXPECT_FALSE(rt->goto_room(424242));
}

TEST_F(RuntimeTest, PersistentRoomsComeBackAsTheyWereLeft) {
    rt->set_room_persistent(9100, true);
    // Read after SetUp has started room 9100, so a rise from here on would mean that the creation
    // code ran again.
    int starts = g_room_a_starts;
    // This instance is not persistent itself; it is the room that keeps it.
    auto* left = rt->create<Recorder>(7, 8);
    auto id = left->id();
    rt->goto_room(9101);
    rt->step();
    // While its room is away the instance cannot be found, although it is kept for the return.
    EXPECT_EQ(rt->find(id), nullptr);
    rt->goto_room(9100);
    rt->step();
    ASSERT_NE(rt->find(id), nullptr);
    EXPECT_EQ(rt->find(id)->x, 7);
    EXPECT_EQ(g_room_a_starts, starts);  // its creation code ran only the first time
}

TEST_F(RuntimeTest, RestartBeginsTheRunAgain) {
    double marker = 1;
    engine::GlobalTable::get().declare("test_marker", &marker);
    // The restart has to run the reset functions, since that is how marker gets its starting value
    // back. Without this one it would still be 5 at the end.
    engine::GlobalTable::get().on_reset([&] { marker = 1; });
    marker = 5;
    auto* p = rt->create<Recorder>(0, 0);
    // Persistence carries an instance from room to room but not across a restart: p hears the game
    // end and is then cleaned up like the rest.
    p->persistent = true;
    p->tag = "p";
    g_log.clear();
    rt->restart_game();
    // Like a change of room, the restart is carried out by the step and not by the request.
    rt->step();
    EXPECT_EQ(with_tag("p").back(), "cleanup");
    EXPECT_NE(std::find(g_log.begin(), g_log.end(), "p:gameend"), g_log.end());
    EXPECT_EQ(rt->count(engine::kAll), 0);
    EXPECT_EQ(marker, 1);
    EXPECT_EQ(rt->room(), 9100);
}
