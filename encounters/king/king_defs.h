#pragma once
// The numbers the king fight's objects share with the turns, bullets and text
// commands that drive them from outside: the king's poses, the skeleton's
// poses, the backdrop's modes and the meeting stages saved between fights.

// The king's `state`.
constexpr int KING_POSE_RETURN = -4;  // the next Draw starts the MERCY-break scene
constexpr int KING_POSE_READY = -3;
constexpr int KING_POSE_NORMAL = -2;
constexpr int KING_POSE_BRANDISH_START = -1;
constexpr int KING_POSE_BRANDISH = 0;  // frames 0 to KING_POSE_BRANDISH_LAST
constexpr int KING_POSE_BRANDISH_LAST = 12;
constexpr int KING_POSE_FLASH = 13;
constexpr int KING_POSE_SWIPE = 14;
constexpr int KING_POSE_SWIPE_MIRRORED = 15;
constexpr int KING_POSE_THROW = 16;

// The skeleton's `states`; other values draw nothing.
constexpr int SKELETON_POSE_NORMAL = -2;
constexpr int SKELETON_POSE_STRIKE = -1;

// The backdrop's `rtx`; -1 and 5 draw nothing, like NONE.
constexpr int BACKDROP_MODE_NONE = 0;
constexpr int BACKDROP_MODE_EMBERS = 1;
constexpr int BACKDROP_MODE_BONES = 2;
constexpr int BACKDROP_MODE_UPPER = 3;
constexpr int BACKDROP_MODE_INVERT = 4;
constexpr int BACKDROP_MODE_RAINBOW = 6;

// Dynamic flag FLAG_DYNAMIC_MEET_STAGE.
constexpr int MEET_STAGE_NONE = 0;
constexpr int MEET_STAGE_FIRST = 1;
constexpr int MEET_STAGE_SECOND = 2;  // the full speech has been heard
constexpr int MEET_STAGE_LATER = 3;
