// Fake-clock frames, injected input and offscreen rendering.
#include "sdl/HeadlessRunner.hpp"

#include <cmath>

#include "base/Log.hpp"

namespace combrite {

// Runs an engine scene without a window, on time that moves only when step() advances the fake
// clock. Input helpers build engine events, queue them on the loop with inject() and, except for
// move_pointer(), run a frame to deliver them. render() turns the loop's current drawing list into
// pixels through an SDL software renderer, which it builds on first use and again after a size
// change. The constructor swaps this object's fonts in as the current backend and the destructor
// puts the earlier one back, so nested runners must end in reverse order.
HeadlessRunner::HeadlessRunner(Vec2i size) : size_(size) {
    tree().provide<Clock>(clock_);
    previous_fonts_ = FontBackend::current();
    FontBackend::set_current(&fonts_);
    screen().set_size({static_cast<double>(size.x), static_cast<double>(size.y)});
}

HeadlessRunner::~HeadlessRunner() {
    // Teardown goes from user to used: the SdlRenderer draws through renderer_, which in turn
    // draws into surface_.
    sdl_renderer_.reset();
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (surface_) SDL_FreeSurface(surface_);
    FontBackend::set_current(previous_fonts_);
}

bool HeadlessRunner::step(int frames) {
    bool changed = false;
    for (int i = 0; i < frames; ++i) {
        clock_.advance(FRAME_TIME);
        // Overwritten on each turn, so a change drawn in an earlier frame of the batch is not
        // reported; step(0) gives false.
        changed = loop_.step(FRAME_TIME);
    }
    return changed;
}

void HeadlessRunner::run_for(double seconds) {
    // A part frame counts as a whole one: 0.11 s is 6.6 frames and runs 7. The small subtraction
    // keeps a quotient that rounding left a hair above 6 from becoming 7.
    step(std::max(1, static_cast<int>(std::ceil(seconds / FRAME_TIME - 1e-9))));
}

void HeadlessRunner::press(Vec2 position, MouseButton button) {
    move_pointer(position);
    send_button(position, button, true);
}

void HeadlessRunner::release(Vec2 position, MouseButton button) { send_button(position, button, false); }

void HeadlessRunner::send_button(Vec2 position, MouseButton button, bool pressed) {
    MouseButtonEvent e;
    e.button = button;
    e.pressed = pressed;
    e.position = position;
    inject(e);
    step();
}

void HeadlessRunner::click(Vec2 position, MouseButton button) {
    press(position, button);
    // Wheel buttons get a press with no release after it.
    if (button != MouseButton::WHEEL_UP && button != MouseButton::WHEEL_DOWN) release(position, button);
}

void HeadlessRunner::move_pointer(Vec2 position) {
    // No event for a pointer that has not moved. Otherwise the motion is only queued, so press()
    // delivers it in the same frame as the button, ahead of it.
    if (position == pointer_) return;
    MouseMotionEvent e;
    e.position = position;
    e.relative = position - pointer_;
    pointer_ = position;
    inject(e);
}

void HeadlessRunner::key(Key k, KeyModifiers modifiers) {
    KeyEvent e;
    e.key = k;
    e.modifiers = modifiers;
    inject(e);
    // The same event goes in again as the release, so both halves of the key stroke reach the loop
    // in one frame.
    e.pressed = false;
    inject(e);
    step();
}

void HeadlessRunner::resize(Vec2i size) {
    size_ = size;
    screen().set_size({static_cast<double>(size.x), static_cast<double>(size.y)});
    loop_.invalidate_drawing();
}

FrameImage HeadlessRunner::render() {
    // resize() only records the new size; the surface is replaced here, at the next render.
    if (!surface_ || surface_->w != size_.x || surface_->h != size_.y) {
        sdl_renderer_.reset();
        if (renderer_) SDL_DestroyRenderer(renderer_);
        if (surface_) SDL_FreeSurface(surface_);
        renderer_ = nullptr;
        surface_ = SDL_CreateRGBSurfaceWithFormat(0, size_.x, size_.y, 32, SDL_PIXELFORMAT_RGBA32);
        if (surface_) renderer_ = SDL_CreateSoftwareRenderer(surface_);
        if (!renderer_) {
            Log::error(std::string("ERROR: cannot make an offscreen renderer: ") + SDL_GetError());
            return {};
        }
        sdl_renderer_ = std::make_unique<SdlRenderer>(renderer_, &fonts_);
    }
    sdl_renderer_->render(loop_.draw_list(), viewport().clear_color);
    SDL_RenderPresent(renderer_);
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(size_.x) * size_.y * 4);
    for (int y = 0; y < size_.y; ++y) {
        // SDL may pad its rows, so the source advances by pitch while the result is packed at
        // width * 4 bytes a row.
        const auto* row = static_cast<const std::uint8_t*>(surface_->pixels) + y * surface_->pitch;
        std::copy(row, row + size_.x * 4, pixels.begin() + static_cast<std::ptrdiff_t>(y) * size_.x * 4);
    }
    return {size_.x, size_.y, std::move(pixels)};
}

}  // namespace combrite
