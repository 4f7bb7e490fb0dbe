/*
 * Holds the one GPU device: opening closes whatever was open and publishes the new device only
 * once its default shader builds, and closing undoes those steps in reverse.
 */
#include "engine/gfx/device.h"

#include "engine/gfx/frame_state.h"
#include "engine/gfx/surfaces.h"
#include "engine/gfx/warm_up.h"

namespace engine::gfx {
namespace {
std::unique_ptr<Device> g_device;
}

Device* device() {
    return g_device.get();
}

bool open_device(const DeviceHost& host, std::string& error) {
    close_device();
    if (epoxy_gl_version() < 33) {
        error = "the GL context is older than 3.3";
        return false;
    }
    auto d = std::make_unique<Device>();
    if (!d->programs.ok()) {
        error = "the default shader does not build: " + d->programs.error();
        return false;
    }
    d->host = host;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &d->max_texture_size);
    g_device = std::move(d);
    surfaces().attach_gpu();
    frame_state().device_opened();
    return true;
}

void close_device() {
    if (!g_device) return;
    // These run before the reset because device() must still return the device while its users let
    // go of it.
    warm_up().stop();
    frame_state().device_closing();
    surfaces().detach_gpu();
    g_device.reset();
}

}  // namespace engine::gfx
