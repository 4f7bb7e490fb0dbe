#pragma once
// What the overworld screens (in-game menu, save screen) share: their framed
// panels, the soul cursor, the typers they lay their texts out with, and the
// save summary's lines.

#include <string>

#include "engine/runtime/value.h"

constexpr int DEPTH_UI_SCREEN = -100;

// A white panel with a black inside 6 px in.
void UI_DrawPanel(double x, double y, double w, double h);
// The red soul, as every screen's cursor.
void UI_DrawCursor(double x, double y);
// The commands in front of every screen text: laid out at once, on the GUI layer.
std::string UI_ScreenPrefix();
// A typer laid out at once at a GUI position; returns its id.
double UI_Text(double x, double y, const std::string& text);
// Destroys the typer, if it still exists, and forgets it.
void UI_DestroyText(double& id);
// Play time in frames of the clock (seconds) as m:ss.
std::string UI_FormatTime(double seconds);
// A name from the save summary or the flags, typed exactly as it stands (a name longer than
// the game makes shows its first letters only).
std::string UI_NameText(const engine::Value& name);
