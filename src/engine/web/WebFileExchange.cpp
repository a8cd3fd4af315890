// The page's side of downloads and the file chooser; chosen files wait on the Module object.
#include "web/WebFileExchange.hpp"

#include <emscripten.h>

#include <cstdlib>
#include <utility>

// Offers texts as downloads and brings chosen files back to the game. The file chooser answers
// long after choose_text_file() has returned, so each result is put in a list on the Module object
// and the main loop is woken. deliver_completed() then empties the list and passes each file to
// the stored handler. The constructor creates the list, so it comes before any other call.
extern "C" EMSCRIPTEN_KEEPALIVE void combrite_file_chosen() { combrite::CompletedIoSource::wake_loop(); }

namespace {

EM_JS(void, exchange_install, (), { Module.combriteChosenFiles = []; });

// The text becomes an in-memory blob behind a temporary link. The link's address is kept for ten
// seconds so the browser has time to start the download, then released.
EM_JS(void, exchange_download, (const char* name, const char* text), {
    var link = document.createElement("a");
    link.href = URL.createObjectURL(new Blob([UTF8ToString(text)], { type: "text/plain" }));
    link.download = UTF8ToString(name);
    link.style.display = "none";
    document.body.appendChild(link);
    link.click();
    setTimeout(function() { URL.revokeObjectURL(link.href); link.remove(); }, 10000);
});

EM_JS(void, exchange_choose, (const char* suffix, double max_bytes), {
    var input = document.createElement("input");
    input.type = "file";
    input.accept = UTF8ToString(suffix);
    input.style.display = "none";
    var done = function(file) {
        // The file is in the list before the loop is woken, so a delivery finds it.
        Module.combriteChosenFiles.push(file);
        _combrite_file_chosen();
    };
    input.addEventListener("change", function() {
        var file = input.files && input.files[0];
        input.remove();
        // With no file picked nothing is queued, so the handler is not called.
        if (!file) return;
        // Checked before reading, so an oversized file is never loaded; one of exactly max_bytes
        // passes. A limit of 2048 bytes would be reported as 2 KB.
        if (file.size > max_bytes) {
            done({ name: file.name, text: "", error: "the file is larger than " + Math.round(max_bytes / 1024) + " KB" });
            return;
        }
        file.text().then(function(text) { done({ name: file.name, text: text, error: "" }); },
                         function(error) { done({ name: file.name, text: "", error: String(error) }); });
    });
    document.body.appendChild(input);
    input.click();
});

EM_JS(int, exchange_waiting, (), { return Module.combriteChosenFiles.length; });

// One part (0 name, 1 text, 2 error) of the first waiting file; the last part takes the file away.
EM_JS(char*, exchange_part, (int part), {
    var file = Module.combriteChosenFiles[0];
    var value = part == 0 ? file.name : part == 1 ? file.text : file.error;
    if (part == 2) Module.combriteChosenFiles.shift();
    var size = lengthBytesUTF8(value) + 1;
    var out = _malloc(size);
    stringToUTF8(value, out, size);
    return out;
});

// Copies the page's allocated text into a string and frees it.
std::string take_part(int part) {
    char* text = exchange_part(part);
    std::string result = text;
    std::free(text);
    return result;
}

}  // namespace

namespace combrite {

WebFileExchange::WebFileExchange() {
    exchange_install();
    FileExchange::set_current(this);
}

WebFileExchange::~WebFileExchange() { FileExchange::set_current(nullptr); }

void WebFileExchange::offer_download(const std::string& file_name, const std::string& text) {
    exchange_download(file_name.c_str(), text.c_str());
}

void WebFileExchange::choose_text_file(const std::string& suffix, Chosen chosen) {
    // There is one handler at a time: a new call replaces the earlier one, also for files still
    // being read.
    chosen_ = std::move(chosen);
    exchange_choose(suffix.c_str(), static_cast<double>(MAX_CHOSEN_BYTES));
}

void WebFileExchange::deliver_completed() {
    while (exchange_waiting() > 0) {
        ChosenFile file;
        // The order matters: taking part 2 removes the file from the list, so name and text must
        // be fetched before it.
        file.name = take_part(0);
        file.text = take_part(1);
        file.error = take_part(2);
        // Without a handler the file is still taken off the list, so the loop ends.
        if (chosen_) chosen_(file);
    }
}

}  // namespace combrite
