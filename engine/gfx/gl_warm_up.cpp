#include "engine/gfx/gl_warm_up.h"

#include <malloc.h>

#include <algorithm>
#include <chrono>

#include "engine/assets/assets.h"
#include "engine/gfx/draw_state.h"
#include "engine/gfx/gl_backend.h"
#include "engine/gfx/gl_programs.h"
#include "engine/gfx/gl_textures.h"
#include "engine/gfx/glyph_atlas.h"
#include "engine/gfx/painter.h"

namespace engine::gfx {
namespace {

// The kinds of texture a draw samples: the renderer's white pixel (shapes), an RGBA page or
// surface (nearest), a smooth page and a glyph page (coverage). A surface is an RGBA one that
// holds premultiplied colour.
enum Kind { kFlat, kRgba, kSmooth, kCoverage };

bool power_of_two(int side) {
    return side > 0 && (side & (side - 1)) == 0;
}

void note_shape(std::vector<GlWarmUp::Size>& shapes, GlWarmUp::Size texture) {
    const GlWarmUp::Size s = GlWarmUp::stand_in_for(texture);
    for (const GlWarmUp::Size& seen : shapes)
        if (seen == s) return;
    shapes.push_back(s);
}

std::vector<GlWarmUp::Size> shapes_of(
    std::initializer_list<const std::vector<GlWarmUp::Size>*> all) {
    std::vector<GlWarmUp::Size> shapes;
    for (const std::vector<GlWarmUp::Size>* sizes : all)
        for (const GlWarmUp::Size& size : *sizes) note_shape(shapes, size);
    return shapes;
}

// The driver locks the textures of every context in the share group while it copies pixels into
// one, and the backend's context takes that lock for each draw: a whole page at once would hold
// up the frame drawn meanwhile for as long as the copy. A band of rows at a time, with a pause
// after each for the backend to take the lock, keeps that wait to one band.
constexpr int kBandRows = 64;
constexpr auto kPauseAfterBand = std::chrono::microseconds(200);

// The driver keeps some of what it compiles for a state in the context that built it, about a
// third of a megabyte each, until that context goes: a helper takes a new context after this
// many states, and holds no more than theirs at a time (some 65 MiB by the end in one context).
constexpr size_t kStatesPerContext = 8;

GLuint upload_in_bands(const GlWarmUp::Page& p, const std::atomic<bool>& cancel) {
    GLuint id = make_page_texture(p.width, p.height, nullptr, p.smooth, false);
    for (int y = 0; y < p.height && !cancel; y += kBandRows) {
        const std::uint8_t* rows = p.rgba + static_cast<size_t>(y) * p.width * 4;
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, y, p.width, std::min(kBandRows, p.height - y), GL_RGBA,
                        GL_UNSIGNED_BYTE, rows);
        std::this_thread::sleep_for(kPauseAfterBand);
    }
    return id;
}

// One pixel's target and the stand-in textures, made as the draws first ask for them, in one
// context.
class Stage {
public:
    Stage() = default;
    ~Stage() {
        release_gl_target(target_);
        for (const StandIn& s : stand_ins_) glDeleteTextures(1, &s.texture);
    }
    Stage(const Stage&) = delete;
    Stage& operator=(const Stage&) = delete;

    void draw(GlRenderer& r, GLuint program, const GlWarmUp::Draw& d) {
        const float corner[4][2] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
        GpuVertex v[4];
        for (int i = 0; i < 4; ++i)
            v[i] = {corner[i][0], corner[i][1], corner[i][0], corner[i][1], 0xFFFFFFFFu};
        const std::uint32_t indices[6] = {0, 1, 2, 0, 2, 3};
        r.draw({target_, {}, texture(d), d.blend, program, v, indices});
    }

private:
    struct StandIn {
        int kind;
        GlWarmUp::Size size;
        GLuint texture;
    };

    GLuint texture(const GlWarmUp::Draw& d) {
        if (d.source == kFlat) return 0;  // the renderer's own white pixel
        for (const StandIn& s : stand_ins_)
            if (s.kind == d.source && s.size == d.stand_in) return s.texture;
        const std::vector<std::uint8_t> white(
            static_cast<size_t>(d.stand_in.width) * d.stand_in.height * 4, 255);
        const GLuint t = make_page_texture(d.stand_in.width, d.stand_in.height, white.data(),
                                           d.source == kSmooth, d.source == kCoverage);
        stand_ins_.push_back({d.source, d.stand_in, t});
        return t;
    }

    GlTarget target_ = make_gl_target(1, 1);
    std::vector<StandIn> stand_ins_;
};

// An opaque untextured rectangle, drawn with blending off: the dialog box's, among others.
GlWarmUp::Draw opaque_box_draw() {
    return {-1, kFlat, {1, 1}, gl_blend(gpu_blend(Blend{}, false, true))};
}

// Text drawn with blending off, a state no frame meets: drawn first with the default program, it
// is the state that rewrites the program's code, so that every state planned after it is built
// on the code as the frames' program holds it after their launch's first state.
GlWarmUp::Draw code_rewriting_draw() {
    return {-1, kCoverage, GlWarmUp::stand_in_for({AtlasPage::kSize, AtlasPage::kSize}),
            gl_blend(gpu_blend(Blend{}, false, true))};
}

GLuint link_anew(int shader, const std::vector<GlWarmUp::ShaderSource>& shaders) {
    std::string error;
    if (shader < 0) return link_default_program(error);
    for (const GlWarmUp::ShaderSource& s : shaders)
        if (s.shader == shader) return link_program(s.vertex, s.fragment, error);
    return 0;
}

// With a program just linked, so that the renderer builds the state as that program's first.
void draw_as_first_state(GlRenderer& renderer, Stage& stage, const GlWarmUp::Draw& d,
                         const std::vector<GlWarmUp::ShaderSource>& shaders) {
    const GLuint program = link_anew(d.shader, shaders);
    if (!program) return;
    stage.draw(renderer, program, d);
    renderer.forget_program(program);  // its name may come again for another
    glDeleteProgram(program);
}

}  // namespace

// The programs a helper builds its states after the first on, each linked once: a program is
// shared by every context, and so is its code as building a state rewrites it, while what the
// driver builds for a state stays with the context that built it.
class GlWarmUp::LinkedOnce {
public:
    explicit LinkedOnce(const std::vector<ShaderSource>& shaders) : shaders_(shaders) {}
    ~LinkedOnce() {
        for (const auto& [shader, program] : programs_)
            if (program) glDeleteProgram(program);
    }
    LinkedOnce(const LinkedOnce&) = delete;
    LinkedOnce& operator=(const LinkedOnce&) = delete;

    GLuint linked(int shader) {
        auto it = programs_.find(shader);
        if (it == programs_.end())
            it = programs_.emplace(shader, link_anew(shader, shaders_)).first;
        return it->second;
    }

private:
    const std::vector<ShaderSource>& shaders_;
    std::unordered_map<int, GLuint> programs_;
};

GlWarmUp::Size GlWarmUp::stand_in_for(Size texture) {
    return {power_of_two(texture.width) ? 1 : 3, power_of_two(texture.height) ? 1 : 3};
}

std::vector<GlWarmUp::Draw> GlWarmUp::plan_draws(const std::vector<int>& shaders,
                                                 const std::vector<Size>& pages,
                                                 const std::vector<Size>& smooth_pages,
                                                 const std::vector<Size>& surfaces) {
    struct Source {
        Kind kind;
        bool premultiplied;
        Size stand_in;
    };
    std::vector<Source> sources{{kFlat, false, {1, 1}}};  // the renderer's white pixel
    for (const Size& s : shapes_of({&pages, &surfaces})) {
        sources.push_back({kRgba, false, s});
        sources.push_back({kRgba, true, s});
    }
    // A smooth sprite added while the game runs gets a page packed as the asset pages are.
    for (const Size& s : shapes_of({smooth_pages.empty() ? &pages : &smooth_pages}))
        sources.push_back({kSmooth, false, s});
    sources.push_back({kCoverage, false, stand_in_for({AtlasPage::kSize, AtlasPage::kSize})});

    std::vector<Draw> draws;
    auto note = [&](const Draw& d) {
        if (std::find(draws.begin(), draws.end(), d) == draws.end()) draws.push_back(d);
    };
    std::vector<int> programs{-1};
    programs.insert(programs.end(), shaders.begin(), shaders.end());
    // A shader is linked when a scene first draws with it, and a state whose code is found in
    // the cache leaves the program's code as it was: each of its states is met as a first state.
    for (int program : programs)
        for (const Blend& b : blends_in_use())
            for (const Source& s : sources)
                note({program, s.kind, s.stand_in, gl_blend(gpu_blend(b, s.premultiplied, false)),
                      program >= 0});
    note(opaque_box_draw());
    // The default program's first states are the launch's, built before the warm-up begins when
    // the cache is empty, so that its states after them are keyed on its rewritten code; when
    // the cache had them, they are keyed as first states. Its states are drawn both ways, these
    // last, so that where its code is not rewritten they find their code already built.
    const size_t planned = draws.size();
    for (size_t i = 0; i < planned; ++i)
        if (draws[i].shader < 0) {
            Draw first = draws[i];
            first.first_state = true;
            draws.push_back(first);
        }
    draws.insert(draws.begin(), code_rewriting_draw());
    return draws;
}

GlWarmUp::~GlWarmUp() {
    cancel_ = true;
    join();
}

void GlWarmUp::start(const std::function<std::unique_ptr<SharedContext>()>& make_context,
                     const std::vector<Size>& surfaces) {
    stop();
    // Only the asset folder's pages: the game's own may go while a helper reads them.
    const Assets& assets = Assets::get();
    std::vector<Size> page_sizes, smooth_page_sizes;
    for (int i = 0; i < static_cast<int>(assets.file_page_count()); ++i) {
        const TexturePage* p = assets.page(i);
        if (p->width <= 0 || p->height <= 0) continue;
        (p->smooth ? smooth_page_sizes : page_sizes).push_back({p->width, p->height});
        if (p->rgba.size() >= static_cast<size_t>(p->width) * p->height * 4)
            pages_.push_back({i, p->revision, p->width, p->height, p->rgba.data(), p->smooth});
    }
    std::vector<int> numbers = assets.shader_numbers();
    for (int n : numbers) {
        ShaderSource s{n, {}, {}};
        std::string error;
        if (shader_sources(n, s.vertex, s.fragment, error)) shaders_.push_back(std::move(s));
    }
    // States after the first of one program are built one after another on one program; a first
    // state links a program of its own. One helper builds both: a second ends the warm-up sooner
    // but the battle holds no less for it, and in play the states it builds last, the shaders',
    // are met in the battle, long after it is done.
    in_order_.assign(1, {});
    for (const Draw& d : plan_draws(numbers, page_sizes, smooth_page_sizes, surfaces))
        (d.first_state ? any_order_ : in_order_[0]).push_back(d);
    launch(make_context);
}

GlWarmUp::Draw GlWarmUp::launch_first_draw() {
    return {-1, kRgba, {3, 3}, gl_blend(gpu_blend(Blend{}, false, false))};
}

std::vector<std::vector<GlWarmUp::Draw>> GlWarmUp::launch_draws() {
    const Draw text{-1, kCoverage, stand_in_for({AtlasPage::kSize, AtlasPage::kSize}),
                    gl_blend(gpu_blend(Blend{}, false, false))};
    return {{launch_first_draw(), opaque_box_draw()}, {launch_first_draw(), text}};
}

void GlWarmUp::draw_here(GLuint program, const std::vector<Draw>& draws) {
    GlRenderer renderer;
    Stage stage;
    for (const Draw& d : draws) stage.draw(renderer, program, d);
}

void GlWarmUp::start_draws(const std::function<std::unique_ptr<SharedContext>()>& make_context,
                           std::vector<std::vector<Draw>> lists) {
    stop();
    in_order_ = std::move(lists);
    launch(make_context);
}

void GlWarmUp::launch(const std::function<std::unique_ptr<SharedContext>()>& make_context) {
    std::vector<std::unique_ptr<SharedContext>> contexts;
    while (make_context && contexts.size() < in_order_.size())
        if (std::unique_ptr<SharedContext> c = make_context())
            contexts.push_back(std::move(c));
        else
            break;
    if (contexts.empty()) return;  // every state is compiled when it is first met, as without one
    // A list with no helper of its own follows another's: its first state is found built there.
    while (in_order_.size() > contexts.size()) {
        std::vector<Draw> spare = std::move(in_order_.back());
        in_order_.pop_back();
        in_order_.back().insert(in_order_.back().end(), spare.begin(), spare.end());
    }
    running_ = true;
    cancel_ = false;
    next_any_ = 0;
    helpers_left_ = building_ = static_cast<unsigned>(contexts.size());
    pages_left_ = pages_.size();
    for (size_t i = 0; i < contexts.size(); ++i)
        helpers_.emplace_back(
            [this, i, c = std::move(contexts[i])]() mutable { help(std::move(c), i); });
}

void GlWarmUp::upload_pages() {
    for (const Page& p : pages_) {
        if (cancel_) break;
        GLuint id = upload_in_bands(p, cancel_);
        glFinish();  // all there before the backend's context samples it
        std::lock_guard<std::mutex> lock(mutex_);
        uploaded_[p.index] = id;
        --pages_left_;
        page_done_.notify_all();
    }
}

bool GlWarmUp::build_in_one_context(size_t helper, LinkedOnce& programs, size_t& next_in_order) {
    GlRenderer renderer;  // its buffers and the stage's target are this context's own
    Stage stage;
    const std::vector<Draw>& list = in_order_[helper];
    for (size_t built = 0; built < kStatesPerContext; ++built) {
        if (cancel_) return false;
        if (next_in_order < list.size()) {
            const Draw& d = list[next_in_order++];
            if (GLuint program = programs.linked(d.shader)) stage.draw(renderer, program, d);
            continue;
        }
        const size_t i = next_any_++;
        if (i >= any_order_.size()) return false;
        draw_as_first_state(renderer, stage, any_order_[i], shaders_);
    }
    return !cancel_ && (next_in_order < list.size() || next_any_ < any_order_.size());
}

void GlWarmUp::build(SharedContext& context, size_t helper) {
    LinkedOnce programs(shaders_);
    size_t next_in_order = 0;
    // When no new context can be had, the rest is built in the old one.
    while (build_in_one_context(helper, programs, next_in_order)) context.renew();
    glFinish();
}

void GlWarmUp::help(std::unique_ptr<SharedContext> context, size_t helper) {
    const bool first = helper == 0;
    if (context->make_current()) {
        if (first) upload_pages();
        build(*context, helper);
        context->close();
    }
    if (--building_ == 0) malloc_trim(0);  // what the compiler held goes back, not kept for them
    std::lock_guard<std::mutex> lock(mutex_);
    if (first) {
        pages_left_ = 0;  // those not sent are not coming
        page_done_.notify_all();
    }
    --helpers_left_;
    contexts_to_close_.push_back(std::move(context));
}

void GlWarmUp::join() {
    for (std::thread& t : helpers_) t.join();
    contexts_to_close_.clear();  // their windows go on the thread that made them
    helpers_.clear();
}

GLuint GlWarmUp::take_page(int index, unsigned revision) {
    const Page* planned = nullptr;
    for (const Page& p : pages_)
        if (p.index == index) planned = &p;
    if (!planned) return 0;
    std::unique_lock<std::mutex> lock(mutex_);
    page_done_.wait(lock, [&] { return uploaded_.count(index) || pages_left_ == 0; });
    auto it = uploaded_.find(index);
    if (it == uploaded_.end()) return 0;
    GLuint id = it->second;
    uploaded_.erase(it);
    if (planned->revision == revision) return id;
    glDeleteTextures(1, &id);  // pixels that have changed since
    return 0;
}

void GlWarmUp::release_pages() {
    std::lock_guard<std::mutex> lock(mutex_);
    for (auto& [index, id] : uploaded_) glDeleteTextures(1, &id);
    uploaded_.clear();
}

void GlWarmUp::stop() {
    cancel_ = true;
    join();
    release_pages();
    running_ = false;
    in_order_.clear();
    any_order_.clear();
    pages_.clear();
    shaders_.clear();
}

void GlWarmUp::wait() {
    join();
}

bool GlWarmUp::pages_sent() {
    if (!running_) return false;
    std::lock_guard<std::mutex> lock(mutex_);
    return pages_left_ == 0;
}

bool GlWarmUp::done() {
    if (!running_) return false;
    std::lock_guard<std::mutex> lock(mutex_);
    return helpers_left_ == 0;
}

std::vector<int> GlWarmUp::planned_pages() const {
    std::vector<int> out;
    for (const Page& p : pages_) out.push_back(p.index);
    return out;
}

}  // namespace engine::gfx
