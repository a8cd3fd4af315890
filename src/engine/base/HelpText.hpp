// A program's help, kept as data so that --help and the manual page come from the same words.
#pragma once

#include <span>
#include <string>
#include <vector>

namespace combrite {

struct HelpEntry {
    std::string term;  // an option with its value, a key, an exit code
    std::string text;
};

struct HelpSection {
    std::string title;  // "Options", "Exit status"
    std::vector<HelpEntry> entries;
};

struct HelpText {
    std::string name;                   // "combrite-level verify"
    std::string summary;                // one line, lower case, no full stop
    std::vector<std::string> synopsis;  // forms of the arguments after the name
    std::vector<std::string> description;  // paragraphs, unwrapped
    std::vector<HelpSection> sections;

    static constexpr std::size_t WIDTH = 79;

    // "usage: NAME SYNOPSIS" for each form, one a line.
    std::string usage() const;
    // The whole help as --help prints it, wrapped to WIDTH columns; commands are listed by summary.
    std::string text(std::span<const HelpText> commands = {}) const;
    // A manual page in roff: this help, then each command's synopsis, description and sections.
    std::string manual_page(int section, const std::string& version, std::span<const HelpText> commands = {}) const;
};

}  // namespace combrite
