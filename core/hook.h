#pragma once
// The layers of the game stand on each other in order: core, text, battle, attacks, encounters,
// world. A layer never names what lies above it; where it needs something from a higher layer,
// it declares a hook, and that layer installs its answer once at start-up, from its own file:
//
//     // core/player.h
//     inline constinit Hook<bool()> Player_BattleRunning;
//
//     // battle/battle.cpp
//     WYRD_INSTALL(battle_running) { Player_BattleRunning.install([] { return the_battle() !=
//     nullptr; }); }
//
// Until its layer installs it, a hook does nothing and answers the empty value of its type
// (false, 0, nothing) or the fallback it was made with. A hook is a plain function pointer,
// constant-initialised, so a layer may install it from start-up code in any order of the files.

#include <type_traits>

template <class Signature>
class Hook;

template <class R, class... Args>
class Hook<R(Args...)> {
    struct Nothing {};
    using Fallback = std::conditional_t<std::is_void_v<R>, Nothing, R>;

public:
    using Function = R (*)(Args...);

    constexpr Hook() = default;
    // What it answers until it is installed, where the empty value would mean something.
    constexpr explicit Hook(Fallback fallback) : fallback_(fallback) {}

    void install(Function fn) { fn_ = fn; }

    R operator()(Args... args) const {
        if (fn_) return fn_(args...);
        if constexpr (!std::is_void_v<R>) return fallback_;
    }

private:
    Function fn_ = nullptr;
    [[no_unique_address]] Fallback fallback_{};
};

// Runs its body once at start-up, before the first room; the body installs the layer's hooks.
#define WYRD_INSTALL(Name)                                                                    \
    static void wyrd_install_##Name();                                                        \
    [[maybe_unused]] static const bool wyrd_installed_##Name = (wyrd_install_##Name(), true); \
    static void wyrd_install_##Name()
