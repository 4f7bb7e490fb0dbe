#include "tests/text/stand_ins.h"

#include <map>
#include <memory>
#include <vector>

#include "engine/runtime/object_type.h"
#include "engine/runtime/runtime.h"

namespace {

class stand_in_char : public engine::Instance {
    WYRD_OBJECT(stand_in_char, engine::Instance)
public:
    double char_id = -1;
    WYRD_FIELD(char_id);
    double dir = 270;
    WYRD_FIELD(dir);
    double talking = 0;
    WYRD_FIELD(talking);
    // Frames asked for, keyed by direction; a second order in the same direction replaces the
    // first. It has no WYRD_FIELD, so TextStandIns_Move reaches it through a cast.
    std::map<double, double> move;
    void typer_move(double d, double frames) { move[d] = frames; }
};

class stand_in_player : public engine::Instance {
    WYRD_OBJECT(stand_in_player, engine::Instance)
public:
    double moveable = 1;
    WYRD_FIELD(moveable);
    // Starts at 1, meaning free to move; the dialog tests expect 0 while a box is open and 1 once
    // it has gone.
    double _moveable_dialog = 1;
    WYRD_FIELD(_moveable_dialog);
};

class stand_in_bubble : public engine::Instance {
    WYRD_OBJECT(stand_in_bubble, engine::Instance)
public:
    double up = 0, down = 0, left = 0, right = 0, dir = 180;
    WYRD_FIELD(up);
    WYRD_FIELD(down);
    WYRD_FIELD(left);
    WYRD_FIELD(right);
    WYRD_FIELD(dir);
};

class stand_in_king : public engine::Instance {
    WYRD_OBJECT(stand_in_king, engine::Instance)
public:
    double head = 1, state = 0, alpha1 = 1, xs = 0;
    WYRD_FIELD(head);
    WYRD_FIELD(state);
    WYRD_FIELD(alpha1);
    WYRD_FIELD(xs);
};

class stand_in_skeleton : public engine::Instance {
    WYRD_OBJECT(stand_in_skeleton, engine::Instance)
public:
    double heads = 8, body = 0, xss = 0;
    WYRD_FIELD(heads);
    WYRD_FIELD(body);
    WYRD_FIELD(xss);
};

class stand_in_wendrake : public engine::Instance {
    WYRD_OBJECT(stand_in_wendrake, engine::Instance)
public:
    double head = 0;
    WYRD_FIELD(head);
};

template <class T>
void stand_in(int number, const char* name) {
    if (engine::ObjectRegistry::get().find(name)) return;
    // Each T gets its own static list, which keeps the registration object alive until the program
    // ends instead of destroying it on return.
    static std::vector<std::unique_ptr<engine::ObjectRegistration<T>>> kept;
    kept.push_back(std::make_unique<engine::ObjectRegistration<T>>(number, name));
}

}  // namespace

void TextStandIns_Register() {
    static bool done = false;
    if (done) return;
    done = true;
    stand_in<stand_in_char>(1190, "char");
    stand_in<stand_in_player>(1191, "char_player");
    stand_in<stand_in_bubble>(1192, "battle_dialog_enemy");
    stand_in<stand_in_king>(1193, "enemy_Borvak");
    stand_in<stand_in_skeleton>(1194, "enemy_Rell");
    stand_in<stand_in_wendrake>(1195, "enemy_wendrake");
}

engine::Instance* TextStandIns_Create(std::string_view object, double x, double y) {
    const engine::ObjectType* t = engine::ObjectRegistry::get().find(object);
    // An unregistered name gives null, so callers must check before using the result.
    return t ? engine::rt().create(t->number, x, y) : nullptr;
}

double TextStandIns_Move(const engine::Instance& character, double dir) {
    // The game's own characters keep their walk in the `move` table, right, up, left, down.
    std::vector<engine::Value> table;
    if (character.get_field_array("move", table) && table.size() == 4) {
        // Only the four exact angles match: 180 gives index 2, while 45 gives -1 and is answered
        // below with 0 frames.
        int i = dir == 0 ? 0 : dir == 90 ? 1 : dir == 180 ? 2 : dir == 270 ? 3 : -1;
        return i < 0 ? 0 : table[static_cast<size_t>(i)].number();
    }
    auto* c = dynamic_cast<const stand_in_char*>(&character);
    // -1 marks an instance with neither kind of walk record, distinct from 0, a character not told
    // to walk that way.
    if (!c) return -1;
    auto it = c->move.find(dir);
    return it == c->move.end() ? 0 : it->second;
}
