// A file exchange that keeps what it was given: the downloads offered, and the chooser's last
// request, which pick() answers as a user choosing a file would.
#pragma once

#include <utility>
#include <vector>

#include "io/FileExchange.hpp"

namespace combrite {

class MemoryFileExchange : public FileExchange {
public:
    struct Download {
        std::string file_name;
        std::string text;
    };

    void offer_download(const std::string& file_name, const std::string& text) override {
        downloads.push_back({file_name, text});
    }
    void choose_text_file(const std::string& suffix, Chosen chosen) override {
        chooser_suffix = suffix;
        chooser_ = std::move(chosen);
    }
    bool chooser_open() const { return static_cast<bool>(chooser_); }
    // The user picks a file in the open chooser.
    void pick(const ChosenFile& file) {
        if (auto chosen = std::exchange(chooser_, nullptr)) chosen(file);
    }

    std::vector<Download> downloads;
    std::string chooser_suffix;

private:
    Chosen chooser_;
};

}  // namespace combrite
