// check: reads each level and prints its record and counts, or the reader's error.
#include <iostream>

#include <nlohmann/json.hpp>

#include "base/ExitCode.hpp"
#include "base/TextPreview.hpp"
#include "Counted.hpp"
#include "FileArgs.hpp"
#include "io/Json.hpp"
#include "LevelCommands.hpp"
#include "LevelFile.hpp"
#include "LevelToolHelp.hpp"
#include "model/ShowInfo.hpp"

namespace combrite {

namespace {

constexpr std::size_t TITLE_PREVIEW_CHARS = 120;

// One tally for cells and column markers together: the three hint counts add up both kinds, while
// the colours and revealed count cells alone.
struct Counts {
    int cells = 0, blue = 0, black = 0, revealed = 0, markers = 0;
    int plain = 0, together = 0, apart = 0;

    // A plain number is counted by show_info alone. Togetherness also needs the hint object, so a
    // null hint, or a state that is neither of the two tested, adds to no count.
    void count_hint(int show_info, const Hint* hint) {
        if (show_info == ShowInfo::NUMBER) ++plain;
        if (show_info != ShowInfo::TOGETHERNESS || !hint) return;
        if (hint->_togetherness_state == TogethernessState::CONSECUTIVE) ++together;
        if (hint->_togetherness_state == TogethernessState::NON_CONSECUTIVE) ++apart;
    }
};

Counts count(const HexGrid& board) {
    Counts n;
    for (const HexCell* c : board.cells) {
        ++n.cells;
        // Each comparison adds 1 when true and 0 when false. A cell of some other type is counted
        // in cells but in neither colour.
        n.blue += c->cell_type == CellType::FULL;
        n.black += c->cell_type == CellType::EMPTY;
        n.revealed += c->revealed;
        n.count_hint(c->show_info, c->hint.get());
    }
    for (const HexColumn* m : board.columns) {
        ++n.markers;
        n.count_hint(m->show_info, m->hint.get());
    }
    return n;
}

nlohmann::json as_json(const LevelFile& level) {
    nlohmann::json j = level.json_record();
    // A level that could not be read returns here with the reader's own record, before its texts
    // or its board are used.
    if (!level.ok()) return j;
    for (const char* key : {"title", "author", "info1", "info2"}) j[key] = level.record.at(key);
    const Counts n = count(level.board);
    j.update({{"cells", n.cells}, {"blue", n.blue}, {"black", n.black}, {"revealed", n.revealed},
              {"markers", n.markers},
              {"hints", {{"plain", n.plain}, {"together", n.together}, {"apart", n.apart}}}});
    return j;
}

// The level's own texts reach the terminal escaped and cut, whatever bytes the file holds.
std::string shown(const std::string& text) { return TextPreview::of(text, TITLE_PREVIEW_CHARS); }

// Looks up the texts with at(), so it is called just for levels that were read; run_check makes
// sure of that.
void print_text(const LevelFile& level) {
    const Counts n = count(level.board);
    std::cout << level.shown_path() << ": \"" << shown(level.record.at("title")) << "\" by " << shown(level.record.at("author"))
              << '\n'
              << "  " << shown(level.record.at("info1")) << (level.record.at("info2").empty() ? "" : " / ")
              << shown(level.record.at("info2")) << '\n'
              << "  cells " << n.cells << " (blue " << n.blue << ", black " << n.black << "), revealed "
              << n.revealed << ", markers " << n.markers << ", hints " << n.plain << " plain, " << n.together
              << " together, " << n.apart << " apart\n";
}

}  // namespace

int run_check(const Args& args) {
    const FileArgs parsed = FileArgs::parse(args);
    // At least one file is needed, and SIZE_MAX leaves the number open at the top.
    if (const std::string fault = parsed.fault(1, SIZE_MAX); !fault.empty()) return LevelToolHelp::usage_error("check", fault);
    const bool json = parsed.has("--json");
    const std::vector<std::string>& files = parsed.files;
    int failed = 0;
    // A bad file does not stop the loop: its error is reported, the rest are still read, and the
    // failure shows in the exit code. With --json the failed file gets a record too.
    for (const auto& f : files) {
        const LevelFile level(f);
        failed += !level.ok();
        if (!level.ok()) LevelToolHelp::error("check", level.shown_path() + ": " + level.error);
        if (json) std::cout << Json::stringify(as_json(level)) << '\n';
        else if (level.ok()) print_text(level);
    }
    // The summary is left out with --json so that it does not mix with the records. For 3 files
    // with 1 unreadable it says "3 files, 2 read, 1 failed". The subtraction cannot go below zero,
    // since a file fails at most once.
    if (!json) {
        std::cout << counted(static_cast<std::int64_t>(files.size()), "file", "files") << ", "
                  << files.size() - failed << " read, " << failed << " failed\n";
    }
    return failed == 0 ? ExitCode::SUCCESS : ExitCode::UNREADABLE;
}

}  // namespace combrite
