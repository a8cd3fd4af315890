// Browser-side check of the fetch transport: a small program, built for the browser only, that
// runs transfers against the test's own server and hands what came back to the page as JSON
// (window.transportResults), for the browser test to judge.
//   arguments: BASE_URL CLOSED_URL   (the test server, and an address where nothing listens)
#include <emscripten.h>

#include <map>
#include <string>

#include <nlohmann/json.hpp>

#include "web/FetchHttpTransport.hpp"

using namespace combrite;

namespace {

const char* result_name(HttpReply::Result result) {
    switch (result) {
        case HttpReply::Result::SUCCESS: return "SUCCESS";
        case HttpReply::Result::CANT_CONNECT: return "CANT_CONNECT";
        case HttpReply::Result::TLS_HANDSHAKE_ERROR: return "TLS_HANDSHAKE_ERROR";
        case HttpReply::Result::TIMEOUT: return "TIMEOUT";
        case HttpReply::Result::BODY_SIZE_LIMIT_EXCEEDED: return "BODY_SIZE_LIMIT_EXCEEDED";
        case HttpReply::Result::REDIRECT_LIMIT_REACHED: return "REDIRECT_LIMIT_REACHED";
        case HttpReply::Result::REQUEST_FAILED: return "REQUEST_FAILED";
    }
    return "?";
}

struct Check {
    FetchHttpTransport transport{FetchHttpTransport::Limits{1000, 1024 * 1024}};
    nlohmann::json results = nlohmann::json::object();
    int waiting = 0;
    bool delivering = false;
    int frames_after = 0;

    void get(const std::string& name, const std::string& url) {
        const bool started = transport.start(next_id++, url, [this, name](HttpReply reply) {
            nlohmann::json& entry = results[name];
            entry["result"] = result_name(reply.result);
            entry["status"] = reply.status_code;
            entry["body"] = reply.body.size() <= 64 ? reply.body : std::to_string(reply.body.size()) + " bytes";
            entry["headers"] = reply.headers;
            entry["on_main_loop"] = delivering;
            --waiting;
        });
        if (started) ++waiting;
        else results[name]["started"] = false;
    }

    std::uint64_t next_id = 1;
};

Check* g_check = nullptr;

EM_JS(void, hand_results, (const char* json), { window.transportResults = JSON.parse(UTF8ToString(json)); });
EM_JS(void, note_cancelled_reply, (), { window.cancelledReplyRan = true; });

void frame() {
    g_check->delivering = true;
    g_check->transport.deliver_completed();
    g_check->delivering = false;
    // A few frames more after the last reply, so a cancelled transfer had its chance to answer.
    if (g_check->waiting == 0 && ++g_check->frames_after == 10) {
        const std::string json = g_check->results.dump();
        hand_results(json.c_str());
        emscripten_cancel_main_loop();
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) return 2;
    const std::string base = argv[1], closed = argv[2];
    g_check = new Check;
    g_check->get("not_http", "ftp://127.0.0.1/file");
    g_check->get("no_host", "http:///path");
    g_check->get("hello", base + "hello");
    g_check->get("missing", base + "missing");
    g_check->get("too_big", base + "big");
    g_check->get("hang", base + "hang");
    g_check->get("closed", closed);
    // Started and abandoned at once: its handler must never run.
    const bool started = g_check->transport.start(1000, base + "hello?cancelled", [](HttpReply) {
        note_cancelled_reply();
    });
    g_check->transport.cancel(1000);
    g_check->results["cancelled_started"] = started;
    emscripten_set_main_loop(frame, 0, false);
    return 0;
}
