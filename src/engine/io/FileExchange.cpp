// The current file exchange.
#include "io/FileExchange.hpp"

namespace combrite {

namespace {
FileExchange* g_current = nullptr;
}  // namespace

FileExchange* FileExchange::current() { return g_current; }
void FileExchange::set_current(FileExchange* exchange) { g_current = exchange; }

}  // namespace combrite
