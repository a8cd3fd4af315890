// Files passed between the game and the user's device where the game sees no file system of the
// device (the browser): a text offered as a download, and a text file the user picks with the
// device's own chooser. The desktop has none: its file dialogs reach the files themselves.
#pragma once

#include <cstddef>
#include <functional>
#include <string>

namespace combrite {

class FileExchange {
public:
    // A file the user chose: its name and text, or why it could not be read.
    struct ChosenFile {
        std::string name;
        std::string text;
        std::string error;  // empty when the text was read
    };
    using Chosen = std::function<void(const ChosenFile& file)>;
    // Larger files are not read: no level comes near it.
    static constexpr std::size_t MAX_CHOSEN_BYTES = 1 << 20;

    virtual ~FileExchange() = default;

    // Hands the text to the user as a file of this name.
    virtual void offer_download(const std::string& file_name, const std::string& text) = 0;
    // Opens the device's chooser for one file ending in `suffix`; `chosen` hears of it on a
    // later frame, and never when the user closes the chooser without a file.
    virtual void choose_text_file(const std::string& suffix, Chosen chosen) = 0;

    // nullptr where the platform has no such exchange.
    static FileExchange* current();
    // Stays owned by the caller; nullptr for none.
    static void set_current(FileExchange* exchange);
};

}  // namespace combrite
