#pragma once
// What the text language reaches in the layers above the text. Commands that belong there (the
// characters' turns and walks of the world, the fight cues of the encounters, the speech
// bubbles' shape of the battle) are added by that layer at start-up, and a text uses them as it
// uses the typer's own; and the world's characters talk while a text linked to them types.

#include <cstddef>
#include <span>
#include <string>

#include "core/hook.h"
#include "engine/runtime/runtime.h"
#include "engine/runtime/value.h"

class text_typer;

using TyperArgs = std::span<const engine::Value>;
// Gets the arguments after the name; false when a check fails, and then typing goes on.
using TyperCommand = bool (*)(text_typer&, TyperArgs);

// A name the text language has already keeps its command.
void Typer_AddCommand(std::string name, TyperCommand command);
// Whether argument i is there and is a number.
bool Typer_IsNumberAt(TyperArgs a, std::size_t i);

// A command that sets a number field of every T (a face, a body) to its one argument.
template <class T, double T::*Field>
bool Typer_SetOnEvery(text_typer&, TyperArgs a) {
    if (!Typer_IsNumberAt(a, 0)) return false;
    engine::rt().with<T>([&](T& each) { each.*Field = a[0].number(); });
    return true;
}

// Tells the characters with this char_id (`char_link`) whether the text that speaks for them is
// talking now.
inline constinit Hook<void(double char_id, bool talking)> Typer_CharTalking;
