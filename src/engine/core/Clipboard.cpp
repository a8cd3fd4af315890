// The current clipboard.
#include "core/Clipboard.hpp"

#include "core/MemoryClipboard.hpp"

namespace combrite {

namespace {
// Keeps a pointer to the clipboard in use; passing null selects the in-memory default, so
// current() has an object to return.
MemoryClipboard g_default;
Clipboard* g_current = &g_default;
}  // namespace

Clipboard& Clipboard::current() { return *g_current; }
void Clipboard::set_current(Clipboard* clipboard) { g_current = clipboard ? clipboard : &g_default; }

}  // namespace combrite
