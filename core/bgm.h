#pragma once
// Six music slots, each remembering the voice it started, its music and its loop points.

constexpr int BGM_SLOT_ROOM = 0;
constexpr int BGM_SLOT_BATTLE = 5;
constexpr int BGM_SLOT_COUNT = 6;

bool BGM_Init();
bool BGM_IsSlotValid(double slot);
double BGM_GetID(double slot);
double BGM_GetAudio(double slot);
bool BGM_IsPlaying(double slot);
bool BGM_IsPaused(double slot);
bool BGM_Play(double slot, double audio, bool loop = true, double loop_start = -1,
              double loop_end = -1);
bool BGM_Pause(double slot);
bool BGM_Resume(double slot);
bool BGM_SetVolume(double slot, double volume, double time = 0);
bool BGM_SetPitch(double slot, double pitch);
bool BGM_Stop(double slot);
bool BGM_Step();
