// The vault's arrival, as the page reports it.
#include "services/VaultDownload.hpp"

namespace combrite {

namespace {
VaultDownload::State g_state = VaultDownload::State::HERE;
}  // namespace

VaultDownload::State VaultDownload::state() { return g_state; }

void VaultDownload::set_state(State state) { g_state = state; }

}  // namespace combrite
