#pragma once
// Readies the GPU for the first use of every kind of draw, so that no frame waits long for it:
// on helper threads, each in a second context that shares the backend's objects, every asset page
// is uploaded (the texture cache takes the textures over) and one pixel is drawn off screen with
// every program × texture kind × blend a draw can come with. Compiling the software renderer's
// code for one such state takes longer than a frame; done there, each is left in the driver's
// shader cache, from which the backend's own context reads it in a fraction of a millisecond
// when a frame first meets that state. The renderer's code for a state also depends on whether
// each side of the sampled texture is a power of two, so every stand-in texture takes the shape
// of the real ones it stands for. And the renderer keys a state's code in its cache on the
// program's code as it holds it, which building a state rewrites in place for some programs (the
// default one, the blur): a state met before any was built and one met after are keyed apart.

#include <epoxy/gl.h>

#include <atomic>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <unordered_map>
#include <vector>

#include "engine/gfx/gl_renderer.h"

namespace engine::gfx {

class SharedContext;

class GlWarmUp {
public:
    ~GlWarmUp();
    // The sides of a texture, or of the stand-in drawn from in its place.
    struct Size {
        int width, height;
        bool operator==(const Size&) const = default;
    };
    // Starts over with the assets as they are now and the surfaces of these sizes, in the second
    // contexts that make_context gives, one for each helper; nothing when it gives none.
    void start(const std::function<std::unique_ptr<SharedContext>()>& make_context,
               const std::vector<Size>& surfaces);
    void stop();
    // True once the helpers have done all they were given (asked after each presented frame);
    // stop() then lets what is left of their contexts go.
    bool done();
    // Waits until the helpers have done all they were given.
    void wait();
    // True once the first helper has sent every page it was given (asked after each presented
    // frame): the frames take them over then, and the pages let their pixels go, while the draws
    // go on.
    bool pages_sent();
    // The asset pages it uploads, by index.
    std::vector<int> planned_pages() const;
    // The texture the first helper made for an asset page at this revision, waiting for it when
    // it is still on its way; 0 when there is none. The caller owns it from then on.
    GLuint take_page(int index, unsigned revision);

    // What is drawn: a program (-1 the default), a kind of texture in the shape of a stand-in,
    // and a blend; as the first state of a program just linked, or after others.
    struct Draw {
        int shader;
        int source;
        Size stand_in;
        GlBlend blend;
        bool first_state = false;
        bool operator==(const Draw&) const = default;
    };
    // Every draw start() plans, for these programs, asset pages and surfaces.
    static std::vector<Draw> plan_draws(const std::vector<int>& shaders,
                                        const std::vector<Size>& pages,
                                        const std::vector<Size>& smooth_pages,
                                        const std::vector<Size>& surfaces);
    // The stand-in for a texture of this size: each side a power of two where the texture's is,
    // the one thing about its size the renderer tells apart, in the fewest pixels.
    static Size stand_in_for(Size texture);
    // The state a game's first frames meet first with the default program, a sprite from a page
    // (its sides not powers of two, as the packer makes them). Built in the backend's own context
    // before its first frame, it is the program's first there, and the states after it are keyed
    // on the program's code as building it leaves it.
    static Draw launch_first_draw();
    // The states the next frames meet after that first, an opaque shape and text, each after
    // that first with one program on a helper of its own: keyed as the frames meet them, and
    // both built by the time the logo's third frame draws (one after the other on one helper,
    // the second would be built about as it does).
    static std::vector<std::vector<Draw>> launch_draws();
    // Starts on these lists of draws alone, each drawn in order with the default program linked
    // once on a helper of its own, and no pages: the states a launch's first frames meet, drawn
    // beside them.
    void start_draws(const std::function<std::unique_ptr<SharedContext>()>& make_context,
                     std::vector<std::vector<Draw>> lists);
    // Draws these with this program in the current context, off screen.
    static void draw_here(GLuint program, const std::vector<Draw>& draws);
    struct Page {
        int index;
        unsigned revision;
        int width, height;
        const std::uint8_t* rgba;
        bool smooth;
    };
    struct ShaderSource {
        int shader;
        std::string vertex, fragment;
    };

private:
    // A helper for each list in in_order_, as many as make_context gives contexts for.
    void launch(const std::function<std::unique_ptr<SharedContext>()>& make_context);
    // On a helper's thread: the first uploads the pages; each builds its list in order on one
    // program, then first states until none is left, in a new context every few states.
    void help(std::unique_ptr<SharedContext> context, size_t helper);
    void upload_pages();
    class LinkedOnce;
    void build(SharedContext& context, size_t helper);
    // Builds a context's share of the helper's list, in order, then of the first states; true
    // while some are left.
    bool build_in_one_context(size_t helper, LinkedOnce& programs, size_t& next_in_order);
    void join();
    void release_pages();

    std::vector<std::vector<Draw>> in_order_;  // for each helper, after the first on one program
    std::vector<Draw> any_order_;              // first states, for any helper
    std::atomic<size_t> next_any_ = 0;
    std::vector<Page> pages_;
    std::vector<ShaderSource> shaders_;
    std::vector<std::thread> helpers_;
    std::mutex mutex_;
    std::condition_variable page_done_;
    std::unordered_map<int, GLuint> uploaded_;  // by page index, until taken
    size_t pages_left_ = 0;                     // not yet uploaded by the first helper
    std::atomic<bool> cancel_ = false;
    unsigned helpers_left_ = 0;                                      // not yet done
    std::atomic<unsigned> building_ = 0;                             // not yet through their builds
    std::vector<std::unique_ptr<SharedContext>> contexts_to_close_;  // handed back, each closed
    bool running_ = false;
};

}  // namespace engine::gfx
