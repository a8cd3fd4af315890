// The current font backend.
#include "draw/FontBackend.hpp"

namespace combrite {

namespace {
FontBackend* g_current = nullptr;
}  // namespace

FontBackend* FontBackend::current() { return g_current; }
void FontBackend::set_current(FontBackend* backend) { g_current = backend; }

}  // namespace combrite
