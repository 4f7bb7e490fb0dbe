#pragma once
// The locale files: the language list, and the texts, sprites and fonts of the
// first listed language, looked up by key.

#include <string>

#include "engine/runtime/value.h"

constexpr const char* LANG_FOLDER = "./locale/";

bool Lang_Init();
bool Lang_Custom();
bool Lang_Uninit();
std::string Lang_LoadFileToString(const std::string& path);
bool Lang_LoadList();
// A language is a list index or a listed name.
bool Lang_LoadString(const engine::Value& language);
bool Lang_LoadSprite(const engine::Value& language);
bool Lang_LoadFont(const engine::Value& language);
std::string Lang_GetString(const std::string& key, const std::string& fallback = "");
double Lang_GetSprite(const std::string& key, double fallback = -1);
double Lang_GetFont(const std::string& key, double fallback = -1);
bool Lang_IsStringExists(const std::string& key);
bool Lang_IsSpriteExists(const std::string& key);
bool Lang_IsFontExists(const std::string& key);
bool Lang_IsExists(const engine::Value& language);
std::string Lang_GetName(double index, const std::string& fallback = "");
double Lang_GetID(const std::string& name);
double Lang_GetNumber();
std::string Lang_GetInfo(const engine::Value& language, const std::string& key,
                         const std::string& fallback = "");
bool Lang_ClearList();
bool Lang_ClearString();
bool Lang_ClearSprite();
bool Lang_ClearFont();
