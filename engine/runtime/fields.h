#pragma once
// Fields reached by their text name. Every object class keeps a table of its
// own named members; lookups fall through to the parent class's table and end
// at the built-in fields of Instance. Declaring a field is one line beside it:
//
//     double up = 65;  WYRD_FIELD(up);

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "engine/runtime/value.h"

namespace engine {

class Instance;

class FieldAccessor {
public:
    virtual ~FieldAccessor() = default;
    virtual Value get(const Instance& self) const = 0;
    // False when the field cannot take this value (read-only, or a text for a number).
    virtual bool set(Instance& self, const Value& v) const = 0;
    virtual bool is_array() const { return false; }
    virtual std::vector<Value> get_array(const Instance& self) const { return {get(self)}; }
};

class FieldTable {
public:
    explicit FieldTable(const FieldTable* parent) : parent_(parent) {}
    void add(std::string name, std::unique_ptr<FieldAccessor> accessor);
    const FieldAccessor* find(std::string_view name) const;
    // Every name this table and its ancestors know, own names first.
    std::vector<std::string> names() const;

private:
    struct Hash {
        using is_transparent = void;
        size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    const FieldTable* parent_;
    std::unordered_map<std::string, std::unique_ptr<FieldAccessor>, Hash, std::equal_to<>> own_;
};

namespace field_convert {

template <class M>
Value to_value(const M& m) {
    if constexpr (std::is_same_v<M, Value>)
        return m;
    else if constexpr (std::is_same_v<M, std::string>)
        return Value(m);
    else if constexpr (std::is_same_v<M, bool>)
        return Value(m ? 1.0 : 0.0);
    else
        return Value(static_cast<double>(m));
}

template <class M>
bool from_value(M& m, const Value& v) {
    if constexpr (std::is_same_v<M, Value>) {
        m = v;
        return true;
    } else if constexpr (std::is_same_v<M, std::string>) {
        if (!v.is_text()) return false;
        m = v.text();
        return true;
    } else {
        if (!v.is_number()) return false;
        if constexpr (std::is_same_v<M, bool>)
            m = v.number() > 0.5;
        else
            m = static_cast<M>(v.number());
        return true;
    }
}

template <class T>
struct is_sequence : std::false_type {};
template <class T, size_t N>
struct is_sequence<std::array<T, N>> : std::true_type {};
template <class T>
struct is_sequence<std::vector<T>> : std::true_type {};

}  // namespace field_convert

template <class C, class M>
class MemberField final : public FieldAccessor {
public:
    explicit MemberField(M C::*member) : member_(member) {}
    Value get(const Instance& self) const override {
        const M& m = static_cast<const C&>(self).*member_;
        if constexpr (field_convert::is_sequence<M>::value) {
            return m.empty() ? Value() : field_convert::to_value(m[0]);
        } else {
            return field_convert::to_value(m);
        }
    }
    bool set(Instance& self, const Value& v) const override {
        M& m = static_cast<C&>(self).*member_;
        if constexpr (field_convert::is_sequence<M>::value) {
            return false;  // arrays are read by name, written by their owners
        } else {
            return field_convert::from_value(m, v);
        }
    }
    bool is_array() const override { return field_convert::is_sequence<M>::value; }
    std::vector<Value> get_array(const Instance& self) const override {
        const M& m = static_cast<const C&>(self).*member_;
        if constexpr (field_convert::is_sequence<M>::value) {
            std::vector<Value> out;
            out.reserve(m.size());
            for (const auto& e : m) out.push_back(field_convert::to_value(e));
            return out;
        } else {
            return {field_convert::to_value(m)};
        }
    }

private:
    M C::*member_;
};

template <class C>
struct FieldRegistration {
    template <class M>
    FieldRegistration(const char* name, M C::*member) {
        C::class_fields().add(name, std::make_unique<MemberField<C, M>>(member));
    }
};

}  // namespace engine

#define WYRD_FIELD(member)                                                         \
    static inline const ::engine::FieldRegistration<Self> wyrd_field_##member##_ { \
#member, &Self::member                                                     \
    }
