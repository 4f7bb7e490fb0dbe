#pragma once
// Demo recording and playback: the abstract input states of a list of inputs,
// one sample a frame, with the random seed, stored as base64 in the demo flag.

bool Demo_Init();
bool Demo_Uninit();
bool Demo_AddInput(double input);
bool Demo_RemoveInput(double input);
bool Demo_ClearInput();
double Demo_GetInputNumber();
double Demo_GetInput(double position);
bool Demo_StartRecording();
bool Demo_StartPlaying();
bool Demo_PauseRecording();
bool Demo_ResumeRecording();
bool Demo_PausePlaying();
bool Demo_ResumePlaying();
bool Demo_StopRecording();
bool Demo_StopPlaying();
bool Demo_IsRecording();
bool Demo_IsPlaying();
bool Demo_IsRecordingPaused();
bool Demo_IsPlayingPaused();
