/*
 * Implements the packed lists on top of the static flags; a SlotList holds no entries itself, so
 * copies of it see the same data. Storing ends with a compaction, and adding relies on that order
 * to find its place.
 */
#include "core/slot_list.h"

#include "core/flag.h"
#include "engine/runtime/object_type.h"
#include "engine/runtime/runtime.h"

bool SlotList::slot_ok(double slot) const {
    return engine::whole_int(slot, 0, count - 1).has_value();
}

double SlotList::get(double slot) const {
    return slot_ok(slot)
               ? Flag_Get(FLAG_TYPE_STATIC, first_flag + static_cast<int>(slot), 0).number()
               : -1;
}

// The entry may not stay in the slot given: set into slot 5 of a list holding two entries, it
// lands in slot 2.
bool SlotList::set(double slot, double object) const {
    if (!slot_ok(slot) || !(valid(object) || object == -1)) return false;
    Flag_Set(FLAG_TYPE_STATIC, first_flag + static_cast<int>(slot), object);
    compact();
    return true;
}

// Anything that is no valid entry stays where it is unless a valid one moves over it.
void SlotList::compact() const {
    int write = 0;
    for (int slot = 0; slot < count; ++slot) {
        double held = get(slot);
        if (!valid(held)) continue;
        // Cleared before the write, because an entry already in place has write equal to slot and
        // would otherwise be erased.
        Flag_Set(FLAG_TYPE_STATIC, first_flag + slot, -1);
        Flag_Set(FLAG_TYPE_STATIC, first_flag + write++, held);
    }
}

int SlotList::number() const {
    int n = 0;
    for (int slot = 0; slot < count; ++slot) n += valid(get(slot));
    return n;
}

// The count of valid entries is also the first free index, but only while the list is compacted.
bool SlotList::add(double object) const {
    return valid(object) && number() < count && set(number(), object);
}

bool SlotList::remove(double slot) const {
    return slot_ok(slot) && valid(get(slot)) && set(slot, -1);
}

// A slot read from a save file may hold anything: NaN, an infinity, 1e300.
bool Object_IsInFamily(double object, int base) {
    auto type = engine::whole_int(object);
    const auto& registry = engine::ObjectRegistry::get();
    return type && registry.exists(*type) && (*type == base || registry.base_parent(*type) == base);
}

std::string Object_TemporaryName(double object) {
    engine::Instance* inst = engine::rt().create(static_cast<int>(object), 0, 0);
    // Copied out before the instance is destroyed.
    std::string name = inst->field("_name").to_text();
    engine::rt().destroy(inst);
    return name;
}

void Object_TemporaryEvent(double object, const char* slot_field, double slot, double event) {
    engine::Instance* inst = engine::rt().create(static_cast<int>(object), 0, 0);
    // Written before the event is raised, so the handler can read it.
    inst->set_field(slot_field, slot);
    engine::rt().user_event(*inst, static_cast<int>(event));
}
