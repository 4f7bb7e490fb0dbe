#pragma once
// The console: it has no window, no input and no storage. Its lines go to the
// log (standard error) so a refused save file or a missing room leaves a trace.

#include <string>

#include "engine/runtime/value.h"

double Console_Init();
double Console_Uninit();
double Console_Step();
double Console_SetVisible(double visible);
double Console_IsVisible();
double Console_SetStatusNumber(double n);
double Console_SetStatusRatio(double field, double ratio);
double Console_SetStatusText(double field, const std::string& text);
double Console_OutputLine(const std::string& line);
double Console_DefineMacro(const std::string& name, const engine::Value& value);
bool Console_IsRealString(const std::string& text);
double Console_Custom();
