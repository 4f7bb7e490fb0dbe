#pragma once
// The surface table: off-screen targets by number and their sizes; the backend keeps their
// pixels. Surface 0 is the application surface, which cannot be freed.

#include <unordered_map>

namespace engine::gfx {

struct Surface {
    int width = 0, height = 0;
};

class SurfaceTable {
public:
    static constexpr int kApplication = 0;
    SurfaceTable();

    int create(int width, int height);  // -1 when no surface of that size can be made
    Surface* find(int id);
    bool free(int id);
    bool resize(int id, int width, int height);

    // A new backend makes every surface's pixels, clear.
    void make_all_anew();
    void reset();  // back to the application surface alone, 640×480

private:
    bool size_ok(int width, int height) const;
    std::unordered_map<int, Surface> surfaces_;
    int next_id_ = 1;
    // The last surface found: a bullet draws into the board's and back thousands of times a frame.
    int found_id_ = -1;
    Surface* found_ = nullptr;
};

SurfaceTable& surfaces();

}  // namespace engine::gfx
