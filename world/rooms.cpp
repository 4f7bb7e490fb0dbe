// The rooms of the game: their stable numbers (warps and save files store them)
// and their place in the room order, with what stands in each. The overworld
// rooms are drawn in world/maps; each marker letter of a map is where its
// object stands.
#include "assets/asset_ids.h"
#include "battle/battle.h"
#include "battle/battle_defs.h"
#include "battle/encounter.h"
#include "battle/gameover.h"
#include "core/bgm.h"
#include "core/globals.h"
#include "core/world.h"
#include "encounters/king/king_fight.h"
#include "engine/audio/audio.h"
#include "engine/runtime/room.h"
#include "world/char.h"
#include "world/char_borvak.h"
#include "world/char_vixtoron.h"
#include "world/hint.h"
#include "world/logo.h"
#include "world/menu.h"
#include "world/room_map.h"
#include "world/settings_room.h"
#include "world/shop.h"
#include "world/theend.h"
#include "world/trigger.h"
#include "world/trigger_rell.h"

namespace {

constexpr int kBorderLogo = 74;
// The rooms that battles and the finale go on into.
constexpr int kRoomFinal = 0, kRoomBattle = 9, kRoomGameOver = 10, kRoomTheEnd = 11;
constexpr double kFeetAboveCellBottom = 3;  // characters stand a little inside their cell

const RoomMap& area_0_map() {
    static const RoomMap map(
#include "world/maps/room_area_0.map"
    );
    return map;
}
const RoomMap& final_map() {
    static const RoomMap map(
#include "world/maps/Room_Final.map"
    );
    return map;
}
const RoomMap& beforeking_map() {
    static const RoomMap map(
#include "world/maps/room_beforeking.map"
    );
    return map;
}
const RoomMap& king_map() {
    static const RoomMap map(
#include "world/maps/room_king.map"
    );
    return map;
}

double feet_y(const RoomMap& map, char c) {
    return map.area(c).bottom - kFeetAboveCellBottom;
}

template <class T>
void stand(engine::RoomDef& r, const RoomMap& map, char c, std::function<void(T&)> code = {}) {
    r.place<T>(map.centre_x(c), feet_y(map, c), code);
}

void landmark(engine::RoomDef& r, const RoomMap& map, char c, double id) {
    stand<hint_landmark>(r, map, c, [id](hint_landmark& m) { m.landmark_id = id; });
}

void sign(engine::RoomDef& r, const RoomMap& map, char c, const char* text) {
    stand<char_sign>(r, map, c, [text](char_sign& s) { s.text = text; });
}

void warp(engine::RoomDef& r, const RoomMap& map, char c, int room, int target_landmark,
          int facing) {
    RoomMap_PlaceZone<trigger_warp>(r, map, c, [=](trigger_warp& w) {
        w.target_room = room;
        w.target_landmark = target_landmark;
        w.player_dir = facing;
    });
}

void logo_border(engine::RoomDef& r) {
    r.place<hint_border>(0, 0, [](hint_border& b) { b.sprite = kBorderLogo; });
}

}  // namespace

WYRD_ROOM(room_boot, 4, 0) {
    r.place<world>(0, 0);
}
WYRD_ROOM(room_logo, 5, 1) {
    logo_border(r);
    r.place<logo>(0, 0);
}
WYRD_ROOM(room_title, 6, 2) {
    r.place<menu>(0, 0);
}

// A new game begins here.
WYRD_ROOM(room_area_0, 7, 3) {
    const RoomMap& m = area_0_map();
    m.furnish(r, spr_room_area_0);
    landmark(r, m, 'A', 0);
    logo_border(r);
    warp(r, m, 'O', 7, 0, -1);
    stand<char_save>(r, m, 'S', [](char_save& s) { s.text = "* DETERMINATION."; });
    sign(r, m, 'N',
         "* (North, through the arch: the long hall.)&* (The king waits at its far end.)");
    warp(r, m, 'E', 0, 0, DIR::RIGHT);
    stand<char_player>(r, m, 'A');
}

// The long hall; also where a game over with no save begins again. The CORE's robot star
// waits at V down the warm passage off the hall; whoever walks down the passage (C) after it
// is spoken to, and the way along the hall stays free.
WYRD_ROOM(Room_Final, kRoomFinal, 10) {
    const RoomMap& m = final_map();
    m.furnish(r, spr_room_final);
    landmark(r, m, 'A', 0);
    landmark(r, m, 'B', 1);
    RoomMap_PlaceZone<trigger_dialog>(r, m, 'T', [](trigger_dialog& t) {
        t.dialog = global().language == LANGUAGE_ENGLISH
                       ? "{font 0}{color `red`}{speed 6}* Escaped?"
                       : "{font 4}{color `red`}{speed 6}* 逃走了吗。";
    });
    warp(r, m, 'E', 3, 0, DIR::UP);
    RoomMap_PlaceZone<trigger_battlec>(r, m, 'H');
    sign(r, m, 'N', "* SHOP - coins welcome.");
    RoomMap_PlaceZone<trigger_get>(r, m, 'X');
    stand<char_vixtoron>(r, m, 'V');
    RoomMap_PlaceZone<trigger_vxtneo>(r, m, 'C');
    sign(r, m, 'M', "* (The path south leads out of the ruin.)&* (There is no coming back.)");
    stand<char_player>(r, m, 'A');
}

WYRD_ROOM(room_beforeking, 3, 11) {
    const RoomMap& m = beforeking_map();
    m.furnish(r, spr_room_beforeking);
    landmark(r, m, 'A', 0);
    warp(r, m, 'E', 1, 0, DIR::UP);
    warp(r, m, 'R', 0, 1, DIR::DOWN);
    RoomMap_PlaceZone<trigger_battle>(r, m, 'Z');  // the hard variant of the king
    RoomMap_PlaceZone<trigger_rell>(r, m, 'S');
    sign(r, m, 'N',
         "* (A cold draught blows from the corner.)&* (Something waits there. It is not kind.)");
    stand<char_player>(r, m, 'A');
}

// The king waits at K; his figure walks the human up and starts the fight.
WYRD_ROOM(room_king, 1, 12) {
    const RoomMap& m = king_map();
    m.furnish(r, spr_room_king);
    landmark(r, m, 'A', 0);
    stand<char_borvak>(r, m, 'K');
    stand<char_player>(r, m, 'A');
}

// Mouse-driven: the shopkeeper and his rows; the tail swings in the room's physics world.
WYRD_ROOM(room_shop, 2, 13) {
    r.place<hint_bgm>(0, 0, [](hint_bgm& m) {
        engine::audio::stop_all();  // the practice fight's music too, when it ends here
        m.bgm = mus_shop;
        m.bgm_slot = BGM_SLOT_ROOM;
        m.pitch = 1;
    });
    r.place<shop>(0, 0);
}

WYRD_ROOM(room_theend, kRoomTheEnd, 80) {
    r.place<theend>(0, 0);
}
WYRD_ROOM(room_settings, 8, 85) {
    r.place<settings_back>(0, 0);
}
WYRD_ROOM(room_battle, kRoomBattle, 90) {
    r.place<battle>(0, 0);
}
WYRD_ROOM(room_gameover, kRoomGameOver, 91) {
    r.place<gameover>(0, 0);
}

WYRD_INSTALL(rooms_for_the_layers_below) {
    Battle_Rooms.install([] {
        return BattleRooms{
            .battle = kRoomBattle, .gameover = kRoomGameOver, .overworld = kRoomFinal};
    });
    KingFight_EndingRoom.install([] { return kRoomTheEnd; });
}
