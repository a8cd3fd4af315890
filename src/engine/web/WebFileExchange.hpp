// Files between the page and the device: a download made from a text, and the page's file chooser
// (an <input type=file> opened at the tap that asked for it). The chosen file is read by the
// page and handed to the game at the next frame.
#pragma once

#include "io/FileExchange.hpp"
#include "jobs/CompletedIoSource.hpp"

namespace combrite {

class WebFileExchange : public FileExchange, public CompletedIoSource {
public:
    WebFileExchange();
    ~WebFileExchange() override;

    void offer_download(const std::string& file_name, const std::string& text) override;
    void choose_text_file(const std::string& suffix, Chosen chosen) override;
    void deliver_completed() override;

private:
    Chosen chosen_;
};

}  // namespace combrite
