#pragma once
// A speaking portrait: per emotion an idle and a talking animation, switched
// when `talking` or `emotion` changes. A typer drives its own face and the
// faces linked to it; a face type fills the six tables in its creation.

#include <vector>

#include "engine/runtime/instance.h"
#include "engine/runtime/object_type.h"

constexpr int FACE_EVENT_DRAW = 0;

class face : public engine::Instance {
    WYRD_OBJECT(face, engine::Instance)
public:
    double face_id = -1;
    WYRD_FIELD(face_id);
    double emotion = 0;
    WYRD_FIELD(emotion);
    bool talking = false;
    WYRD_FIELD(talking);
    bool gui = false;
    WYRD_FIELD(gui);
    std::vector<double> idle_sprite{-1}, idle_image{0}, idle_speed{0};
    WYRD_FIELD(idle_sprite);
    WYRD_FIELD(idle_image);
    WYRD_FIELD(idle_speed);
    std::vector<double> talk_sprite{-1}, talk_image{1}, talk_speed{0.5};
    WYRD_FIELD(talk_sprite);
    WYRD_FIELD(talk_image);
    WYRD_FIELD(talk_speed);
    double _emotion_previous = -1;
    WYRD_FIELD(_emotion_previous);
    bool _talking_previous = false;
    WYRD_FIELD(_talking_previous);

    void on_create() override;
    void on_end_step() override;  // picks the animation
    void on_draw() override;
    void on_draw_gui() override;
    void on_user(int event) override;  // FACE_EVENT_DRAW
};

// The face of the typer's face table: one emotion without a sprite, so it only indents the text.
class face_blank : public face {
    WYRD_OBJECT(face_blank, face)
};
