#pragma once
// The dialog queue: callers append texts in the command language and start the
// dialog box; inside a battle the battle's dialog state shows the same queue.

#include <string>

bool Dialog_Init();
bool Dialog_Uninit();
bool Dialog_Add(const std::string& text);
std::string Dialog_Get();
bool Dialog_IsEmpty();
bool Dialog_Clear();
// Opens the dialog box, unless one is open or a battle runs.
bool Dialog_Start();
