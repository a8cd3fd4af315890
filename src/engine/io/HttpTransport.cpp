// The current HTTP transport.
#include "HttpTransport.hpp"

namespace combrite {

namespace {
HttpTransport* g_current = nullptr;
}

HttpTransport* HttpTransport::current() { return g_current; }
void HttpTransport::set_current(HttpTransport* transport) { g_current = transport; }

}  // namespace combrite
