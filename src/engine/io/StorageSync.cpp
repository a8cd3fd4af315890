// The current storage sync.
#include "io/StorageSync.hpp"

namespace combrite {

namespace {
StorageSync* g_current = nullptr;
}

StorageSync* StorageSync::current() { return g_current; }
void StorageSync::set_current(StorageSync* sync) { g_current = sync; }

}  // namespace combrite
