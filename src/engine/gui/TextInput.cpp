// Forwarding text-entry requests to the current backend.
#include "gui/TextInput.hpp"

namespace combrite {

namespace {
TextInput* g_current = nullptr;
bool g_active = false;
}  // namespace

void TextInput::request_start(const Rect2& area) {
    g_active = true;
    if (g_current) g_current->start(area);
}

void TextInput::request_stop() {
    g_active = false;
    if (g_current) g_current->stop();
}

bool TextInput::active() { return g_active; }

void TextInput::set_current(TextInput* backend) { g_current = backend; }

}  // namespace combrite
