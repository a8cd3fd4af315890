// Plain text for the terminal and roff for the manual, from one description of a program.
#include "base/HelpText.hpp"

#include <algorithm>
#include <cctype>
#include <sstream>

namespace combrite {

namespace {

// Lays out one HelpText in two ways. The plain form counts bytes as columns and breaks lines
// itself, while the roff form writes requests and leaves line filling to the formatter. Both walk
// the same fields in the same order: name and summary, synopsis, description, commands, then the
// program's own sections. Nothing is kept between calls.
constexpr std::size_t INDENT = 2;
constexpr std::size_t MAX_TERM_COLUMN = 24;

// Words of `text` in lines of at most `width` columns, every line after the first (and the
// first too when `first_indent` is set) starting with `indent` spaces.
std::string wrapped(const std::string& text, std::size_t indent, std::size_t width, bool first_indent = true) {
    // Extraction splits on whitespace of every kind, so newlines and runs of spaces in the text
    // come out as a single space or a line break.
    std::istringstream words(text);
    std::string out = first_indent ? std::string(indent, ' ') : "", word;
    // Starts at `indent` even without a first indent, because the caller has then already filled
    // those columns with the term.
    std::size_t column = indent;
    bool line_empty = true;
    while (words >> word) {
        // The 1 is the space before the word. At column 74 and width 79 a word of 4 still fits,
        // one of 5 moves down. An empty line takes its word whatever the length, so an overlong
        // word runs past the width instead of being split.
        if (!line_empty && column + 1 + word.size() > width) {
            out += '\n' + std::string(indent, ' ');
            column = indent;
            line_empty = true;
        }
        if (!line_empty) {
            out += ' ';
            ++column;
        }
        out += word;
        column += word.size();
        line_empty = false;
    }
    return out + '\n';
}

std::string entries_text(const std::vector<HelpEntry>& entries) {
    std::size_t term_width = 0;
    for (const HelpEntry& e : entries) term_width = std::max(term_width, e.term.size());
    // The cap keeps one long term from pushing all the texts to the right. A longest term of 10
    // puts the texts at column 14, one of 30 at column 28.
    const std::size_t column = INDENT + std::min(term_width, MAX_TERM_COLUMN) + 2;
    std::string out;
    for (const HelpEntry& e : entries) {
        std::string line = std::string(INDENT, ' ') + e.term;
        // At least two spaces must part term and text. With the column at 28, a term of 24 makes
        // 26 + 2 and shares the line, while one of 25 makes 29 and has its text start on the next
        // line.
        if (line.size() + 2 > column) {
            out += line + '\n' + wrapped(e.text, column, HelpText::WIDTH);
        } else {
            line.resize(column, ' ');
            out += line + wrapped(e.text, column, HelpText::WIDTH, false);
        }
    }
    return out;
}

// The synopsis in groups that never break: a bracketed option stays on one line.
std::vector<std::string> synopsis_groups(const std::string& synopsis) {
    // Starting with one group keeps back() valid. "[--out FILE] LEVEL" gives "[--out FILE]" and
    // "LEVEL"; an empty synopsis gives no groups, since the leftover empty one is dropped at the
    // end.
    std::vector<std::string> groups(1);
    int depth = 0;
    for (char c : synopsis) {
        if (c == ' ' && depth == 0) {
            if (!groups.back().empty()) groups.emplace_back();
            continue;
        }
        // Each comparison is 0 or 1, so nested brackets are counted and the spaces inside them
        // stay in the group.
        depth += (c == '[') - (c == ']');
        groups.back() += c;
    }
    if (groups.back().empty()) groups.pop_back();
    return groups;
}

std::string short_name(const HelpText& command, const HelpText& parent) {
    // "combrite-level verify" under "combrite-level" becomes "verify". The space in the prefix
    // stops a name that merely begins with the same letters from being cut.
    return command.name.starts_with(parent.name + ' ') ? command.name.substr(parent.name.size() + 1) : command.name;
}

// Text safe inside a roff line: backslashes and minus signs escaped.
std::string roff(const std::string& text) {
    std::string out;
    for (char c : text) {
        if (c == '\\') out += "\\e";
        else if (c == '-') out += "\\-";
        else out += c;
    }
    return out;
}

// A roff text line: one starting with a control character is guarded.
std::string roff_line(const std::string& text) {
    const std::string line = roff(text);
    // The guard prints nothing but keeps roff from reading the line as a request. It is added
    // after escaping, otherwise its own backslash would be escaped too.
    return (line.starts_with('.') || line.starts_with('\'') ? "\\&" : "") + line + '\n';
}

std::string upper(std::string text) {
    // toupper is undefined for negative values other than EOF, which a plain char may hold, hence
    // the cast.
    for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

std::string roff_synopsis(const HelpText& help) {
    std::string out;
    for (std::size_t i = 0; i < help.synopsis.size(); ++i) {
        // Without the break, roff would fill the forms into one running line.
        if (i > 0) out += ".br\n";
        out += ".B " + roff(help.name) + '\n' + roff_line(help.synopsis[i]);
    }
    return out;
}

std::string roff_paragraphs(const std::vector<std::string>& paragraphs) {
    std::string out;
    for (const std::string& p : paragraphs) out += ".PP\n" + roff_line(p);
    return out;
}

std::string roff_entries(const std::vector<HelpEntry>& entries) {
    std::string out;
    for (const HelpEntry& e : entries) out += ".TP\n.B " + roff(e.term) + '\n' + roff_line(e.text);
    return out;
}

}  // namespace

std::string HelpText::usage() const {
    const std::string lead = "usage: ";
    const std::size_t indent = lead.size() + name.size() + 1;
    std::string out;
    for (std::size_t i = 0; i < synopsis.size(); ++i) {
        std::string line = (i == 0 ? lead : std::string(lead.size(), ' ')) + name;
        for (const std::string& group : synopsis_groups(synopsis[i])) {
            // A line no longer than `indent` holds no group yet, so a group too wide for a line
            // stays beside the name. Continuation lines get one space less than `indent`, as the
            // group brings its own.
            if (line.size() + 1 + group.size() > WIDTH && line.size() > indent) {
                out += line + '\n';
                line = std::string(indent - 1, ' ');
            }
            line += ' ' + group;
        }
        out += line + '\n';
    }
    return out;
}

std::string HelpText::text(std::span<const HelpText> commands) const {
    std::string out = name + " - " + summary + "\n\n" + usage();
    for (const std::string& p : description) out += '\n' + wrapped(p, 0, WIDTH);
    if (!commands.empty()) {
        std::vector<HelpEntry> list;
        for (const HelpText& c : commands) list.push_back({short_name(c, *this), c.summary});
        out += "\nCommands (each takes --help):\n" + entries_text(list);
    }
    for (const HelpSection& s : sections) out += '\n' + s.title + ":\n" + entries_text(s.entries);
    return out;
}

std::string HelpText::manual_page(int section, const std::string& version, std::span<const HelpText> commands) const {
    std::string out = ".TH \"" + upper(name) + "\" \"" + std::to_string(section) + "\" \"\" \"" + roff(version) +
                      "\" \"Combrite\"\n";
    out += ".SH NAME\n" + roff(name) + " \\- " + roff(summary) + '\n';
    out += ".SH SYNOPSIS\n" + roff_synopsis(*this);
    out += ".SH DESCRIPTION\n" + roff_paragraphs(description);
    if (!commands.empty()) {
        out += ".SH COMMANDS\n";
        for (const HelpText& c : commands) {
            out += ".SS \"" + roff(short_name(c, *this)) + "\"\n" + roff_synopsis(c) + ".PP\n" + roff_line(c.summary);
            out += roff_paragraphs(c.description);
            // Section titles are plain paragraphs here, because another .SH would end the COMMANDS
            // section.
            for (const HelpSection& s : c.sections) out += ".PP\n" + roff(s.title) + ":\n" + roff_entries(s.entries);
        }
    }
    for (const HelpSection& s : sections) out += ".SH \"" + roff(upper(s.title)) + "\"\n" + roff_entries(s.entries);
    return out;
}

}  // namespace combrite
