#pragma once
// A list of object numbers kept in consecutive static flags, its valid entries
// always compacted to the front in their order: the inventory, the phone book
// and each storage box are one.

#include <string>

struct SlotList {
    int first_flag;
    int count;
    bool (*valid)(double object);

    bool slot_ok(double slot) const;
    double get(double slot) const;               // -1 for a bad slot
    bool set(double slot, double object) const;  // a valid object or -1, then compacts
    void compact() const;
    int number() const;              // valid entries held
    bool add(double object) const;   // into the first free slot; refused when full or invalid
    bool remove(double slot) const;  // empties a slot that holds a valid entry
};

// True when object is the family's base itself or its topmost ancestor is the base.
bool Object_IsInFamily(double object, int base);

// Items and phones do their work in a temporary instance: its `_name`, read and gone…
std::string Object_TemporaryName(double object);
// …or one of its user events, raised with the slot it acts on written into slot_field.
void Object_TemporaryEvent(double object, const char* slot_field, double slot, double event);
