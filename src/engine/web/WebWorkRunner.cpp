// Work queued behind the current frame with emscripten_async_call.
#include "web/WebWorkRunner.hpp"

#include <emscripten.h>

#include <memory>

namespace combrite {

namespace {
void run_work(void* work) {
    std::unique_ptr<std::function<void()>> owned(static_cast<std::function<void()>*>(work));
    (*owned)();
}
}  // namespace

void WebWorkRunner::start(std::function<void()> work) {
    emscripten_async_call(run_work, new std::function<void()>(std::move(work)), 0);
}

}  // namespace combrite
