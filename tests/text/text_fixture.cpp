/*
 * Brings the game into an empty test room and drives typers there through the engine's own calls
 * and frames. One frame runs after goto_room so that the change has taken effect when the ASSERT
 * compares rooms. A typer is created first and given its text afterwards, and its output is read
 * back through the ids in _list_inst.
 */
#include "tests/text/text_fixture.h"

#include "engine/runtime/room.h"

WYRD_ROOM(room_text_test, kTextTestRoom, kTextTestRoom) {}

void TextTest::SetUp() {
    game.frames(2);
    engine::rt().goto_room(kTextTestRoom);
    game.frames(1);
    ASSERT_EQ(engine::rt().room(), kTextTestRoom);
}

text_typer* TextTest::make(const std::string& text, double x, double y) {
    auto* t = engine::rt().create<text_typer>(x, y);
    t->text = text;
    return t;
}

text_typer* TextTest::lay_out(const std::string& text, double x, double y) {
    text_typer* t = make("{instant true}" + text, x, y);
    engine::rt().user_event(*t, TYPER_EVENT_STEP_NOW);
    return t;
}

std::vector<text_single*> TextTest::glyphs(const text_typer& t) {
    std::vector<text_single*> out;
    for (double id : t._list_inst)
        out.push_back(
            dynamic_cast<text_single*>(engine::rt().find(static_cast<engine::InstanceId>(id))));
    return out;
}

std::string TextTest::typed(const text_typer& t) {
    std::string out;
    // A glyph that no longer exists reads as "?", so the later characters keep their places.
    for (text_single* g : glyphs(t)) out += g ? g->text : "?";
    return out;
}

text_typer* TextTest::typer(engine::InstanceId id) {
    return dynamic_cast<text_typer*>(engine::rt().find(id));
}

std::vector<int> TextTest::glyph_frames(const text_typer& t, int frames) {
    std::vector<int> out;
    engine::InstanceId id = t.id();
    // Glyphs typed before the call are not reported. Two new glyphs in frame 3 give 3, 3.
    size_t seen = t._list_inst.size();
    for (int f = 1; f <= frames; ++f) {
        game.frames(1);
        const text_typer* now = typer(id);
        if (!now) break;
        for (; seen < now->_list_inst.size(); ++seen) out.push_back(f);
    }
    return out;
}

void TextTest::press(std::initializer_list<int> keys) {
    for (int k : keys) game.key(k, true);
    game.frames(1);
    for (int k : keys) game.key(k, false);
}
