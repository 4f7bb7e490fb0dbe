#include "engine/gfx/warm_up.h"

#include <malloc.h>

#include <chrono>

#include "engine/assets/assets.h"
#include "engine/gfx/device.h"
#include "engine/gfx/draw_state.h"
#include "engine/gfx/painter.h"
#include "engine/gfx/shader_programs.h"

namespace engine::gfx {
namespace {

std::vector<Blend>& extra_blends() {
    static std::vector<Blend> blends;
    return blends;
}

// Every blend a draw can come with: the named modes and the factors the game has asked for.
std::vector<Blend> blends_to_warm() {
    std::vector<Blend> out;
    for (BlendMode m : {BlendMode::Normal, BlendMode::Add, BlendMode::Subtract, BlendMode::Max})
        out.push_back(blend_for(m));
    for (const Blend& b : extra_blends()) out.push_back(b);
    return out;
}

// The kinds of texture a draw samples: the renderer's white pixel (shapes), an RGBA page or
// surface (nearest), a smooth page and a glyph page (coverage). A surface is an RGBA one that
// holds premultiplied colour.
enum Kind { kFlat, kRgba, kSmooth, kCoverage, kKinds };
struct SourceKind {
    Kind kind;
    bool premultiplied;
};
constexpr SourceKind kSources[] = {
    {kFlat, false}, {kRgba, false}, {kRgba, true}, {kSmooth, false}, {kCoverage, false}};

std::vector<WarmUp::Draw> plan_draws(const std::vector<int>& shaders) {
    std::vector<WarmUp::Draw> draws;
    auto note = [&](const WarmUp::Draw& d) {
        for (const WarmUp::Draw& seen : draws)
            if (seen.shader == d.shader && seen.source == d.source && seen.blend == d.blend) return;
        draws.push_back(d);
    };
    std::vector<int> programs{-1};
    programs.insert(programs.end(), shaders.begin(), shaders.end());
    for (int program : programs)
        for (const Blend& b : blends_to_warm())
            for (const SourceKind& s : kSources) note({program, s.kind, gl_blend(b, s.premultiplied, false)});
    note({-1, kFlat, gl_blend(Blend{}, false, true)});  // opaque shapes, blending off
    return draws;
}

// One pixel's target and a stand-in texture of each kind, in one context.
struct Stage {
    GLuint textures[kKinds] = {};
    GLuint framebuffer = 0, target = 0;

    Stage() {
        const std::uint8_t pixel[4] = {255, 255, 255, 255};
        textures[kRgba] = make_page_texture(1, 1, pixel, false, false);
        textures[kSmooth] = make_page_texture(1, 1, pixel, true, false);
        textures[kCoverage] = make_page_texture(1, 1, pixel, false, true);
        glGenTextures(1, &target);
        glBindTexture(GL_TEXTURE_2D, target);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
        glGenFramebuffers(1, &framebuffer);
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, target, 0);
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
    }
    ~Stage() {
        glDeleteFramebuffers(1, &framebuffer);
        glDeleteTextures(1, &target);
        for (GLuint t : textures)
            if (t) glDeleteTextures(1, &t);
    }
    Stage(const Stage&) = delete;
    Stage& operator=(const Stage&) = delete;

    void draw(Renderer& r, GLuint program, const WarmUp::Draw& d) {
        r.set_target({framebuffer, target, 1, 1}, {});
        GpuVertex* v = r.quads({textures[d.source], d.blend, program}, 1);
        const float corner[4][2] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
        for (int i = 0; i < 4; ++i) v[i] = {corner[i][0], corner[i][1], corner[i][0], corner[i][1], 0xFFFFFFFFu};
        r.flush();
    }
};

}  // namespace

WarmUp& warm_up() {
    static WarmUp w;
    return w;
}

void warm_up_blend(BlendFactor src, BlendFactor dst) {
    extra_blends().push_back(blend_for(src, dst));
}

WarmUp::~WarmUp() {
    cancel_ = true;
    join();
}

void WarmUp::start() {
    stop();
    Device* d = device();
    if (!d) return;
    // Only the asset folder's pages: the game's own may go while the other thread reads them.
    const Assets& assets = Assets::get();
    for (int i = 0; i < static_cast<int>(assets.file_page_count()); ++i) {
        const TexturePage* p = assets.page(i);
        if (p->width > 0 && p->height > 0 && p->rgba.size() >= static_cast<size_t>(p->width) * p->height * 4)
            pages_.push_back({i, p->revision, p->width, p->height, p->rgba.data(), p->smooth});
    }
    std::vector<int> numbers = assets.shader_numbers();
    for (int n : numbers) {
        ShaderSource s{n, {}, {}};
        std::string error;
        if (shader_sources(n, s.vertex, s.fragment, error)) shaders_.push_back(std::move(s));
    }
    draws_ = plan_draws(numbers);
    std::unique_ptr<SharedContext> context = d->host.shared_context ? d->host.shared_context() : nullptr;
    if (!context) return;  // every state is compiled when it is first met, as without a warm-up
    running_ = true;
    cancel_ = false;
    worker_done_ = false;
    pages_left_ = pages_.size();
    worker_ = std::thread([this, c = std::move(context)]() mutable { work_elsewhere(std::move(c)); });
}

void WarmUp::work_elsewhere(std::unique_ptr<SharedContext> context) {
    if (context->make_current()) {
        for (const Page& p : pages_) {
            if (cancel_) break;
            GLuint id = make_page_texture(p.width, p.height, p.rgba, p.smooth, false);
            glFinish();  // all there before the device's context samples it
            std::lock_guard<std::mutex> lock(mutex_);
            uploaded_[p.index] = id;
            --pages_left_;
            page_done_.notify_all();
        }
        {
            Renderer renderer;
            ShaderPrograms defaults;
            std::unordered_map<int, GLuint> programs{{-1, defaults.default_program()}};
            for (const ShaderSource& s : shaders_) {
                std::string error;
                programs[s.shader] = cancel_ ? 0 : link_program(s.vertex, s.fragment, error);
            }
            Stage stage;
            for (const Draw& d : draws_) {
                if (cancel_) break;
                if (GLuint program = programs[d.shader]) stage.draw(renderer, program, d);
            }
            glFinish();
            for (auto& [shader, program] : programs)
                if (shader >= 0 && program) glDeleteProgram(program);
        }
        context->release();
    }
    std::lock_guard<std::mutex> lock(mutex_);
    worker_done_ = true;
    pages_left_ = 0;
    page_done_.notify_all();
    context_to_close_ = std::move(context);
}

void WarmUp::join() {
    if (!worker_.joinable()) return;
    worker_.join();
    context_to_close_.reset();  // its window goes on the thread that made it
    malloc_trim(0);  // what the compiler held on that thread goes back, not kept for it
}

GLuint WarmUp::take_page(int index, unsigned revision) {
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

void WarmUp::release_pages() {
    std::lock_guard<std::mutex> lock(mutex_);
    for (auto& [index, id] : uploaded_) glDeleteTextures(1, &id);
    uploaded_.clear();
}

void WarmUp::stop() {
    cancel_ = true;
    join();
    if (device()) release_pages();
    running_ = false;
    draws_.clear();
    pages_.clear();
    shaders_.clear();
}

void WarmUp::finish_when_done() {
    if (!running_) return;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        if (!worker_done_) return;
    }
    stop();
}

}  // namespace engine::gfx
