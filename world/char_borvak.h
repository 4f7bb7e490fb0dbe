#pragma once
// The king in his hall. When the room starts the human is walked up to him, the camera stops
// following and pans up, and the king speaks; his speech ends by starting the king fight. The
// first meeting is slower and longer.

#include "world/char.h"

class char_borvak : public char_ {
    WYRD_OBJECT(char_borvak, char_)
public:
    double stat = 1;  // the meeting stage as the room began
    WYRD_FIELD(stat);

    void on_create() override;
    void on_alarm(int n) override;

private:
    bool first_meeting() const;
    void walk_player_up();
    void pan_camera_up();
    void speak();
};
