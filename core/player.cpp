/*
 * Reads and writes the player's numbers through two small helpers over the static flags, and
 * builds the battle and level rules on top of them. The steps are separate: Player_CalculateDamage
 * only works out a number and Player_Hurt applies it, and Player_SetExp raises no level until
 * Player_UpdateLv runs. Totals are added up anew on each call from base, equipment and battle
 * bonus. Saving copies a few static values into the info flags and writes all three groups
 * together.
 */
#include "core/player.h"

#include <algorithm>
#include <cmath>

#include "core/flag.h"
#include "core/globals.h"
#include "engine/runtime/runtime.h"
#include "engine/runtime/scripts.h"

namespace {

// The last argument is the value for a flag that is not set, so a missing stat counts as 0.
double stat(int slot) {
    return Flag_Get(FLAG_TYPE_STATIC, slot, 0).number();
}
bool set_stat(int slot, const Value& v) {
    return Flag_Set(FLAG_TYPE_STATIC, slot, v);
}

// Outside a battle the bonus is 0 and the battle is not asked for one.
double battle_bonus(PlayerBonus bonus) {
    return Player_IsInBattle() ? Player_BattleBonus(bonus) : 0;
}

// Total EXP needed for LV 2 up to LV 20, so the entry for a level sits at index LV - 2. The values
// must keep rising, since Player_UpdateLv stops at the first one not reached.
constexpr double kLvExp[] = {10,   40,    110,   230,   430,   530,   1030,  1830,   3030,  4730,
                             7230, 10730, 15730, 22730, 32730, 47730, 72730, 122730, 222729};

}  // namespace

std::string Player_GetName() {
    return Flag_Get(FLAG_TYPE_STATIC, FLAG_STATIC_NAME, 0).to_text();
}

// Looks the flag up in place instead of fetching a copy. A missing name gives the text of 0, just
// as Player_GetName does, and a name stored as a number is shown as its text without shortening.
std::string Player_GetShownName() {
    const Value* name = Flag_Find(FLAG_TYPE_STATIC, FLAG_STATIC_NAME);
    if (!name) return Value(0).to_text();
    return name->is_text() ? Player_ShortenName(name->text()) : name->to_text();
}

// Counts the bytes that start a character, so the cut never splits one.
std::string Player_ShortenName(std::string_view name) {
    std::size_t characters = 0;
    // In UTF-8 the bytes after a character's first have the form 10xxxxxx, which the mask turns
    // into 0x80. The count is compared before it goes up, so the cut falls on the first byte of
    // the 33rd character and a name of exactly 32 comes back whole.
    for (std::size_t i = 0; i < name.size(); ++i)
        if ((static_cast<unsigned char>(name[i]) & 0xC0) != 0x80 &&
            characters++ == PLAYER_NAME_SHOWN)
            return std::string(name.substr(0, i));
    return std::string(name);
}
bool Player_SetName(const Value& name) {
    return set_stat(FLAG_STATIC_NAME, name);
}
double Player_GetLv() {
    return stat(FLAG_STATIC_LV);
}
bool Player_SetLv(double v) {
    return set_stat(FLAG_STATIC_LV, v);
}
double Player_GetHpMax() {
    return stat(FLAG_STATIC_HP_MAX);
}
bool Player_SetHpMax(double v) {
    return set_stat(FLAG_STATIC_HP_MAX, v);
}
double Player_GetHp() {
    return stat(FLAG_STATIC_HP);
}
bool Player_SetHp(double v) {
    return set_stat(FLAG_STATIC_HP, v);
}
double Player_GetAtk() {
    return stat(FLAG_STATIC_ATK);
}
bool Player_SetAtk(double v) {
    return set_stat(FLAG_STATIC_ATK, v);
}
double Player_GetAtkItem() {
    return stat(FLAG_STATIC_ATK_ITEM);
}
bool Player_SetAtkItem(double v) {
    return set_stat(FLAG_STATIC_ATK_ITEM, v);
}
double Player_GetDef() {
    return stat(FLAG_STATIC_DEF);
}
bool Player_SetDef(double v) {
    return set_stat(FLAG_STATIC_DEF, v);
}
double Player_GetDefItem() {
    return stat(FLAG_STATIC_DEF_ITEM);
}
bool Player_SetDefItem(double v) {
    return set_stat(FLAG_STATIC_DEF_ITEM, v);
}
double Player_GetSpd() {
    return stat(FLAG_STATIC_SPD);
}
bool Player_SetSpd(double v) {
    return set_stat(FLAG_STATIC_SPD, v);
}
double Player_GetSpdItem() {
    return stat(FLAG_STATIC_SPD_ITEM);
}
bool Player_SetSpdItem(double v) {
    return set_stat(FLAG_STATIC_SPD_ITEM, v);
}
double Player_GetInv() {
    return stat(FLAG_STATIC_INV);
}
bool Player_SetInv(double v) {
    return set_stat(FLAG_STATIC_INV, v);
}
double Player_GetInvItem() {
    return stat(FLAG_STATIC_INV_ITEM);
}
bool Player_SetInvItem(double v) {
    return set_stat(FLAG_STATIC_INV_ITEM, v);
}
double Player_GetExp() {
    return stat(FLAG_STATIC_EXP);
}
bool Player_SetExp(double v) {
    return set_stat(FLAG_STATIC_EXP, v);
}
double Player_GetGold() {
    return stat(FLAG_STATIC_GOLD);
}
bool Player_SetGold(double v) {
    return set_stat(FLAG_STATIC_GOLD, v);
}
double Player_GetPlot() {
    return stat(FLAG_STATIC_PLOT);
}
bool Player_SetPlot(double v) {
    return set_stat(FLAG_STATIC_PLOT, v);
}
double Player_GetKills() {
    return stat(FLAG_STATIC_KILLS);
}
bool Player_SetKills(double v) {
    return set_stat(FLAG_STATIC_KILLS, v);
}

double Player_GetAtkTotal() {
    return Player_GetAtk() + Player_GetAtkItem() + battle_bonus(PlayerBonus::Atk);
}
double Player_GetDefTotal() {
    return Player_GetDef() + Player_GetDefItem() + battle_bonus(PlayerBonus::Def);
}
double Player_GetSpdTotal() {
    return Player_GetSpd() + Player_GetSpdItem() + battle_bonus(PlayerBonus::Spd);
}
double Player_GetInvTotal() {
    return Player_GetInv() + Player_GetInvItem() + battle_bonus(PlayerBonus::Inv);
}

// Rounds to the nearest tenth: 2.5 px gives 25 steps and 0.04 px gives none. The cap is applied
// before lround, so an infinite speed gives 6400 steps instead of a number that long cannot hold.
long Player_GetSpeedSubSteps(double speed) {
    constexpr double kFastest = 640;  // px a frame: the whole screen
    return speed > 0 ? std::lround(std::min(speed, kFastest) * 10) : 0;
}

// The runtime is tested first, so the battle is asked only when there is one to run in.
bool Player_IsInBattle() {
    return engine::has_runtime() && Player_BattleRunning();
}

// Negative damage is a heal and a negative heal is damage. Both tests are strict, so the value
// handed over is positive and the two cannot call each other in a loop. HP stops at 0.
bool Player_Hurt(double damage) {
    if (damage < 0) return Player_Heal(-damage);
    return Player_SetHp(std::max(Player_GetHp() - damage, 0.0));
}

// A heal stops at HP max minus karma, so the readout HP + karma never passes HP max.
bool Player_Heal(double heal) {
    // With HP 15, HP max 20 and a karma of 3, a heal of 10 ends at 17.
    if (heal < 0) return Player_Hurt(-heal);
    return Player_SetHp(std::min(Player_GetHp() + heal, Player_GetHpMax() - global().kr));
}

// Adds one point for each started ten HP above 20 and takes off a fifth of the total defence; the
// result is never below 1. With damage 5, HP 35 and defence 10, the extra is ceil(1.5) = 2 and the
// result is 5 + 2 - 2 = 5. HP itself is not changed.
double Player_CalculateDamage(double damage) {
    double hp = Player_GetHp();
    double extra = hp >= 20 ? std::ceil((hp - 20) / 10) : 0;
    return std::max(1.0, std::round(damage + extra - Player_GetDefTotal() / 5));
}

// Four HP a level from 20 at LV 1 up to 92 at LV 19; LV 20 breaks the line with 99.
double Player_GetLvHpMax(double lv) {
    return lv >= 20 ? 99 : 20 + 4 * (lv - 1);
}
double Player_GetLvAtk(double lv) {
    return 10 + 2 * (lv - 1);
}
// One point for every four levels, starting after LV 4: LV 1 to 4 give 10, LV 5 to 8 give 11, and
// LV 20 gives 14.
double Player_GetLvDef(double lv) {
    return 10 + std::ceil((lv - 4) / 4);
}
// Answers -1 where no threshold exists: LV 1 and below, above 20, a fraction or NaN. This check
// also keeps the table index within 0 to 18.
double Player_GetLvExp(double lv) {
    if (lv != std::floor(lv) || lv < 2 || lv > 20) return -1;
    return kLvExp[static_cast<int>(lv) - 2];
}

// Overwrites the base stats with those of the given level, whatever the level was before. Current
// HP, EXP and the equipment stats stay as they are.
bool Player_LvUp(double lv) {
    Player_SetLv(lv);
    Player_SetHpMax(Player_GetLvHpMax(lv));
    Player_SetAtk(Player_GetLvAtk(lv));
    Player_SetDef(Player_GetLvDef(lv));
    return true;
}

// Loops because one gain of EXP can be worth several levels: at LV 1 with 120 EXP it passes 10, 40
// and 110 and stops at LV 4, short of 230. EXP is a running total and is not spent. At LV 20 the
// next threshold is -1, which ends the loop. The answer tells whether any level was gained.
bool Player_UpdateLv() {
    bool gained = false;
    for (;;) {
        double need = Player_GetLvExp(Player_GetLv() + 1);
        if (need == -1 || Player_GetExp() < need) return gained;
        Player_LvUp(Player_GetLv() + 1);
        gained = true;
    }
}

double Player_GetTextTyperChoice() {
    return Flag_Get(FLAG_TYPE_TEMP, FLAG_TEMP_TYPER_CHOICE, 0).number();
}

std::string Player_GetRoomName(double room) {
    return room == -1 ? "--" : "";
}

// Writes static, dynamic, then the summary; a write that fails makes the save fail, so the
// save screen never reports a save that did not happen.
bool Player_Save(double slot) {
    // The slot is chosen before anything is written, since the flag calls below are not given it.
    Flag_SetSaveSlot(slot);
    // The summary is taken from the static flags as they stand now, so level, time, room and name
    // must be up to date before saving.
    Flag_Set(FLAG_TYPE_INFO, FLAG_INFO_LV, Flag_Get(FLAG_TYPE_STATIC, FLAG_STATIC_LV, 0));
    Flag_Set(FLAG_TYPE_INFO, FLAG_INFO_TIME, Flag_Get(FLAG_TYPE_STATIC, FLAG_STATIC_TIME, 0));
    Flag_Set(FLAG_TYPE_INFO, FLAG_INFO_ROOM, Flag_Get(FLAG_TYPE_STATIC, FLAG_STATIC_ROOM, 0));
    Flag_Set(FLAG_TYPE_INFO, FLAG_INFO_NAME, Flag_Get(FLAG_TYPE_STATIC, FLAG_STATIC_NAME, 0));
    // The summary the title shows and the save Continue loads never disagree.
    return Flag_SaveTogether({FLAG_TYPE_STATIC, FLAG_TYPE_DYNAMIC, FLAG_TYPE_INFO});
}

// The answer is that of the static flags alone; the dynamic and info flags are loaded whether or
// not that succeeded.
bool Player_Load(double slot) {
    Flag_SetSaveSlot(slot);
    bool loaded = Flag_Load(FLAG_TYPE_STATIC);
    Flag_Load(FLAG_TYPE_DYNAMIC);
    Flag_Load(FLAG_TYPE_INFO);
    return loaded;
}

// ---- by name ----
WYRD_EXPORT(Player_GetName);
WYRD_EXPORT(Player_GetShownName);
WYRD_EXPORT(Player_SetName);
// One use defines both scripts of a stat, so a getter and a setter with that name must exist. The
// setter reads its argument as a number, which is why the name, which can be text, is exported
// separately above.
#define WYRD_PLAYER_STAT(Name)                \
    WYRD_SCRIPT(Player_Get##Name) {           \
        return Player_Get##Name();            \
    }                                         \
    WYRD_SCRIPT(Player_Set##Name) {           \
        return Player_Set##Name(a.number(0)); \
    }
WYRD_PLAYER_STAT(Lv)
WYRD_PLAYER_STAT(HpMax)
WYRD_PLAYER_STAT(Hp)
WYRD_PLAYER_STAT(Atk)
WYRD_PLAYER_STAT(AtkItem)
WYRD_PLAYER_STAT(Def)
WYRD_PLAYER_STAT(DefItem)
WYRD_PLAYER_STAT(Spd)
WYRD_PLAYER_STAT(SpdItem)
WYRD_PLAYER_STAT(Inv)
WYRD_PLAYER_STAT(InvItem)
WYRD_PLAYER_STAT(Exp)
WYRD_PLAYER_STAT(Gold)
WYRD_PLAYER_STAT(Plot)
WYRD_PLAYER_STAT(Kills)
WYRD_EXPORT(Player_GetAtkTotal);
WYRD_EXPORT(Player_GetDefTotal);
WYRD_EXPORT(Player_GetSpdTotal);
WYRD_EXPORT(Player_GetInvTotal);
WYRD_EXPORT(Player_IsInBattle);
WYRD_EXPORT(Player_Hurt);
WYRD_EXPORT(Player_Heal);
WYRD_EXPORT(Player_CalculateDamage);
WYRD_EXPORT(Player_GetLvHpMax);
WYRD_EXPORT(Player_GetLvAtk);
WYRD_EXPORT(Player_GetLvDef);
WYRD_EXPORT(Player_GetLvExp);
WYRD_EXPORT(Player_LvUp);
WYRD_EXPORT(Player_UpdateLv);
WYRD_EXPORT(Player_GetTextTyperChoice);
WYRD_EXPORT(Player_GetRoomName);
WYRD_EXPORT(Player_Save);
WYRD_EXPORT(Player_Load);
