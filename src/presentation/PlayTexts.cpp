// Text composition for the play screen's labels and dialogs.
#include "presentation/PlayTexts.hpp"

#include <cstdio>

#include "base/TextPreview.hpp"

namespace combrite {

namespace {
// Composes the play screen's strings purely from the arguments, with no state kept and no order of
// calls to respect. Texts out of a level record go through field, which supplies a fallback for a
// missing key. Messages that quote foreign text go through preview, which cuts it at a character
// boundary and notes the cut. Times are all written by clock_time, so the dialog, the record line
// and the shared result agree.
std::string field(const LevelRecord& record, const std::string& key, std::string_view fallback) {
    auto it = record.find(key);
    // The fallback stands in only for a missing key; an entry that is present but empty comes back
    // empty.
    return it == record.end() ? std::string(fallback) : it->second;
}

// The byte length of the first `count` characters of UTF-8 text (all of it when shorter).
std::size_t utf8_prefix_bytes(std::string_view text, std::size_t count) {
    std::size_t bytes = 0;
    for (std::size_t chars = 0; bytes < text.size() && chars < count; ++chars) {
        // The lead byte is counted first, then the continuation bytes (10xxxxxx) that belong to
        // it. For the bytes C3 A9 31 and a count of 1 the result is 2, so a cut there does not
        // split the character.
        ++bytes;
        while (bytes < text.size() && (static_cast<unsigned char>(text[bytes]) & 0xC0) == 0x80) ++bytes;
    }
    return bytes;
}

// The first characters of a text that is no level, and a line saying when there was more.
std::string preview(std::string_view text) {
    const std::size_t shown = utf8_prefix_bytes(text, PlayTexts::CLIPBOARD_PREVIEW_CHARS);
    std::string out(text.substr(0, shown));
    // Text of exactly CLIPBOARD_PREVIEW_CHARS characters is shown whole and gets no such line.
    if (shown < text.size()) out += "\n... (truncated)";
    return out;
}
}  // namespace

std::string PlayTexts::title_of(const LevelRecord& record) { return field(record, "title", "Untitled"); }
std::string PlayTexts::author_of(const LevelRecord& record) { return field(record, "author", "Unknown"); }

std::string PlayTexts::status_line(bool editor, const LevelRecord& record) {
    return std::string("Mode: ") + (editor ? "EDITOR" : "PLAYER") + " | " + title_of(record) + " by " +
           author_of(record);
}

std::string PlayTexts::level_description(const LevelRecord& record) {
    std::string text;
    for (const char* key : {"info1", "info2"}) {
        const std::string line = field(record, key, "");
        if (line.empty()) continue;
        // The break goes in only after earlier text, so a level with info2 alone does not start
        // with an empty line.
        if (!text.empty()) text += '\n';
        text += line;
    }
    return text;
}

std::string PlayTexts::clipboard_error_message(std::string_view text) {
    std::string message = "Failed to load level from clipboard.\n\n";
    if (text.empty()) return message + "The clipboard is empty.";
    message += "Expected format: 'Combrite level v1' followed by level data.\n\n";
    return message + "Clipboard contents:\n" + preview(text);
}

std::string PlayTexts::file_error_message(std::string_view path, std::string_view reason) {
    return TextPreview::of(path, LevelLoader::PATH_PREVIEW_CHARS) + "\n\n" + std::string(reason);
}

std::string PlayTexts::post_error_message(std::string_view reason, std::string_view text) {
    return std::string(reason) + "\n\nThe post's level text:\n" + preview(text);
}

// marked_together is what the number claims, not how the cells lie; the message then states the
// opposite as the fact.
std::string PlayTexts::lying_clue(std::string_view number, bool marked_together) {
    return "This level is broken: its " + std::string(number) +
           (marked_together ? " says its blue cells lie together, but they do not"
                            : " says its blue cells are not all together, but they are");
}

std::string PlayTexts::completion_time(double seconds) { return "Time: " + clock_time(seconds); }

std::string PlayTexts::clock_time(double seconds) {
    // Zero, negative and NaN seconds all fail the comparison and show as 00:00. Minutes are not
    // split into hours: 3725.9 becomes t = 3725 and reads "62:05".
    const long t = seconds > 0 ? static_cast<long>(seconds) : 0;
    char buffer[48];
    std::snprintf(buffer, sizeof buffer, "%02ld:%02ld", t / 60, t % 60);
    return buffer;
}

std::string PlayTexts::record_line(bool first_completion, bool new_best_time, double best_time) {
    // A first completion wins over new_best_time, and best_time is then not read.
    if (first_completion) return "";
    return new_best_time ? "New best time" : "Best time: " + clock_time(best_time);
}

std::string PlayTexts::streak_line(int current, int longest) {
    return "Streak: " + std::to_string(current) + (current == 1 ? " day" : " days") + ", longest " +
           std::to_string(longest);
}

std::string PlayTexts::share_result(std::string_view what, double seconds, int mistakes, int streak) {
    std::string text = "Combrite " + std::string(what) + ": solved in " + clock_time(seconds) + ", ";
    text += mistakes == 0 ? "no mistakes" : std::to_string(mistakes) + (mistakes == 1 ? " mistake" : " mistakes");
    if (streak > 0) text += ", streak " + std::to_string(streak);
    return text;
}

std::string PlayTexts::volume_percent(double volume) {
    // The nudge keeps levels like 0.29, stored as 0.28999..., from showing one percent less.
    return std::to_string(static_cast<int>(volume * 100.0 + 1e-9)) + "%";
}

std::string PlayTexts::theme_button(ThemeMode theme) {
    return theme == ThemeMode::DARK ? "☾ Dark" : "☀ Light";
}

std::string PlayTexts::auto_count_button(bool on) { return std::string("Auto-Count: ") + (on ? "ON" : "OFF"); }

}  // namespace combrite
