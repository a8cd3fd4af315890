// generate: makes fair levels of a size and grade from a seed, one to the terminal or many to a folder.
#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <iomanip>
#include <iostream>
#include <iterator>
#include <sstream>

#include "analysis/DeductionWidth.hpp"
#include "analysis/LevelGenerator.hpp"
#include "analysis/SeededRandom.hpp"
#include "base/ExitCode.hpp"
#include "Counted.hpp"
#include "io/FileSystem.hpp"
#include "LevelCommands.hpp"
#include "LevelFile.hpp"
#include "LevelToolHelp.hpp"
#include "model/HexGrid.hpp"
#include "model/LevelLoader.hpp"

namespace combrite {

namespace {

// Filled by parse and then only read: each level works on its own copy of options, so what is
// picked for one level does not leak into the next.
struct Request {
    GeneratorOptions options;
    std::vector<LevelGrade> grades;  // more than one: each level picks by its seed
    bool vary = false;
    int count = 1;
    int first = 1;
    std::string out;
    // Set by --count and chooses the mode: a folder of levels when true, one level to the terminal
    // when false. count alone cannot tell, as 1 is also its default.
    bool counted = false;
    bool described = false;  // --info1 was given
    std::string error;          // what is wrong with the command line; empty when it is right
    // Kept apart from error because load_shape has already printed the reason, and the exit code
    // differs from that of a usage error.
    bool shape_unreadable = false;
};

// The whole text must be the number: "12x" stops at the x, short of the end, and fails. Empty text
// and a value too large for T fail through ec.
template <class T>
bool parse_number(const std::string& text, T& out) {
    const char* end = text.data() + text.size();
    const auto [p, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && p == end;
}

// Accepts 0 to 1 with both ends. The classic locale fixes the decimal point as '.', and eof()
// demands that nothing follows the number, so "0.5x" is refused.
bool parse_share(const std::string& text, double& out) {
    std::istringstream in(text);
    in.imbue(std::locale::classic());
    return static_cast<bool>(in >> out) && in.eof() && out >= 0 && out <= 1;
}

// Takes each cell's place and whether it is blue from the file. It prints its own error, so the
// caller must not report the failure again.
bool load_shape(const std::string& path, GeneratorOptions& o) {
    const LevelFile level(path);
    if (!level.ok()) {
        LevelToolHelp::error("generate", level.shown_path() + ": " + level.error);
        return false;
    }
    for (const HexCell* c : level.board.cells) o.shape.push_back({c->coord, c->cell_type == CellType::FULL});
    return true;
}

// Splits at commas and fails on the first name that is not a grade; an empty list fails too. The
// first grade goes into the options, which settles it when just one is given; with more,
// vary_by_seed replaces it for each level.
bool parse_grades(const std::string& list, Request& r) {
    std::istringstream in(list);
    for (std::string name; std::getline(in, name, ',');) {
        const auto grade = grade_from_name(name);
        if (!grade) return false;
        r.grades.push_back(*grade);
    }
    if (r.grades.empty()) return false;
    r.options.grade = r.grades.front();
    return true;
}

bool parse_figure(const std::string& name, GeneratorOptions& o) {
    // "ragged" is accepted without a lookup and sets no figure.
    if (name == "ragged") return true;
    o.figure = figure_from_name(name);
    return o.figure.has_value();
}

// What a level of a varied folder takes from its seed alone, so a seed names the same level.
void vary_by_seed(const Request& r, GeneratorOptions& o) {
    // Every pick below comes from this one sequence, so the order of the draws is part of what a
    // seed means: adding, removing or moving a draw changes the levels that existing seeds give.
    SeededRandom pick(o.seed ^ 0x5EEDF16ULL);
    if (r.grades.size() > 1) o.grade = r.grades[static_cast<std::size_t>(pick.below(static_cast<int>(r.grades.size())))];
    // The grade pick above works without --vary; the figure, blue share and description below need
    // it.
    if (!r.vary) return;
    // One outcome more than there are figures: the extra one, equal to FIGURE_COUNT, means no
    // figure.
    const int figure = pick.below(FIGURE_COUNT + 1);
    o.figure = figure < FIGURE_COUNT ? std::optional<Figure>(static_cast<Figure>(figure)) : std::nullopt;
    // Five steps from 0.35 to 0.55; a draw of 2 gives 0.45. This replaces a share given with
    // --blue.
    o.blue_share = 0.35 + 0.05 * pick.below(5);
    // Comes last because it describes the figure and grade just picked. A text given with --info1
    // is kept.
    if (!r.described && o.grade) o.info1 = BoardFigure::describe(o.figure, *o.grade);
}

// Must match the chain of branches in parse. A name missing here is refused as unknown before its
// branch is reached, and a name without a branch would have its value swallowed silently.
constexpr std::string_view VALUE_OPTIONS[] = {
    "--size",  "--seed",    "--count",   "--first",   "--out",          "--title", "--info1",
    "--info2", "--shape",   "--flowers", "--markers", "--togetherness", "--blue",  "--reveal", "--grade",
    "--figure", "--widest", "--conflicts",
};

// Stops at the first bad argument. Rules about options that depend on each other wait until all
// are read, so their order on the command line does not matter.
Request parse(const Args& args) {
    Request r;
    bool sized = false, seeded = false, kept_colours = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // The two options without a value share one assignment: --vary sets vary to true,
        // --keep-colours sets recolour to false.
        if (a == "--keep-colours" || a == "--vary") {
            (a == "--vary" ? r.vary : r.options.recolour) = a == "--vary";
            kept_colours = kept_colours || a == "--keep-colours";
            continue;
        }
        if (std::ranges::find(VALUE_OPTIONS, a) == std::end(VALUE_OPTIONS)) {
            r.error = (a.starts_with('-') ? "unknown option " : "unexpected argument ") + a;
            return r;
        }
        if (i + 1 >= args.size()) {
            r.error = a + " needs a value";
            return r;
        }
        // Takes the next argument whatever it looks like, so a title may start with '-'.
        const std::string& v = args[++i];
        bool good = true;
        // The range test is part of what is assigned: sized and good both become true only for a
        // whole number from 2 to 30.
        if (a == "--size") good = sized = parse_number(v, r.options.size) && r.options.size >= 2 && r.options.size <= 30;
        else if (a == "--seed") good = seeded = parse_number(v, r.options.seed);
        else if (a == "--count") good = r.counted = parse_number(v, r.count) && r.count >= 1;
        else if (a == "--first") good = parse_number(v, r.first) && r.first >= 0;
        else if (a == "--out") r.out = v;
        else if (a == "--title") r.options.title = v;
        else if (a == "--info1") {
            r.options.info1 = v;
            r.described = true;
        }
        else if (a == "--info2") r.options.info2 = v;
        else if (a == "--shape") {
            // Returns with error still empty; run_generate sees the flag and exits without a
            // second message.
            r.shape_unreadable = !load_shape(v, r.options);
            if (r.shape_unreadable) return r;
        }
        else if (a == "--flowers") good = parse_share(v, r.options.flower_share);
        else if (a == "--markers") good = parse_share(v, r.options.marker_share);
        else if (a == "--togetherness") good = parse_share(v, r.options.togetherness_share);
        else if (a == "--blue") good = parse_share(v, r.options.blue_share);
        else if (a == "--reveal") good = parse_share(v, r.options.reveal_share.emplace());
        else if (a == "--grade") good = parse_grades(v, r);
        else if (a == "--figure") good = parse_figure(v, r.options);
        else if (a == "--widest") good = parse_number(v, r.options.widest_step.emplace()) && *r.options.widest_step >= 1 && *r.options.widest_step <= DeductionWidth::LIMIT;
        else if (a == "--conflicts") good = parse_number(v, r.options.question_conflicts.emplace()) && *r.options.question_conflicts >= 1;
        if (!good) {
            r.error = "bad value for " + a + ": " + v;
            return r;
        }
    }
    if (!seeded) r.error = "--seed is needed";
    else if (!sized && r.options.shape.empty()) r.error = "--size or --shape is needed";
    else if (r.counted && r.out.empty()) r.error = "--count needs --out";
    else if (!r.counted && !r.out.empty()) r.error = "--out needs --count";
    else if (kept_colours && r.options.shape.empty()) r.error = "--keep-colours needs --shape";
    return r;
}

// Redraws one line in place with '\r' and ends it when done reaches total. total must not be 0,
// which --count ensures by starting at 1. For 3 of 8, 3 * 40 / 8 gives 15 marks and 25 dots.
void show_progress(int done, int total) {
    constexpr int WIDTH = 40;
    const int filled = done * WIDTH / total;
    std::cerr << "\r[" << std::string(filled, '#') << std::string(WIDTH - filled, '.') << "] " << done << '/' << total
              << std::flush;
    if (done == total) std::cerr << '\n';
}

// Nothing when the folder is there or was made; otherwise why it cannot hold the levels.
std::string make_folder(const std::filesystem::path& folder) {
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    if (ec) return ec.message();
    if (!std::filesystem::is_directory(folder, ec)) return "not a folder";
    return "";
}

// The level as format and the editor write it: moved to the top-left corner, rows padded.
std::string as_written(const std::string& text) {
    // The board is filled by parse_level and then read by save_level, so the two calls cannot be
    // swapped.
    HexGrid board;
    const LevelRecord record = LevelLoader::parse_level(text, board);
    return LevelLoader::save_level(board, record.at("title"), record.at("author"), record.at("info1"),
                                   record.at("info2"));
}

std::string file_name(int index) {
    std::ostringstream name;
    // The width is a minimum: 7 becomes level_0007.combrite, while 12345 keeps all its digits.
    name << "level_" << std::setw(4) << std::setfill('0') << index << ".combrite";
    return name.str();
}

}  // namespace

int run_generate(const Args& args) {
    const Request request = parse(args);
    if (request.shape_unreadable) return ExitCode::UNREADABLE;
    if (!request.error.empty()) return LevelToolHelp::usage_error("generate", request.error);
    if (!request.counted) {
        GeneratorOptions o = request.options;
        vary_by_seed(request, o);
        const auto level = LevelGenerator::generate(o);
        if (!level) {
            LevelToolHelp::error("generate", "no fair level of that grade found for seed " + std::to_string(request.options.seed));
            return ExitCode::NO;
        }
        std::cout << as_written(level->text);
        return ExitCode::SUCCESS;
    }
    // Done before any level is made, so an unusable folder costs no generating time.
    if (const std::string why = make_folder(request.out); !why.empty()) {
        LevelToolHelp::error("generate", "cannot write levels into " + request.out + ": " + why);
        return ExitCode::NO;
    }
    // The bar is drawn only when standard error is a terminal, which keeps it out of redirected
    // logs.
    const bool terminal = isatty(STDERR_FILENO);
    // A message starts on a line of its own below the progress bar.
    const auto report = [terminal](int done, const std::string& message) {
        // Before the first level is done no bar has been drawn, so there is no line to leave.
        if (terminal && done > 0) std::cerr << '\n';
        LevelToolHelp::error("generate", message);
    };
    int failed = 0;
    for (int i = 0; i < request.count; ++i) {
        const int index = request.first + i;
        GeneratorOptions o = request.options;
        // The seed follows the index, not the position in this run: with --seed 3, level 11 has
        // seed 14 whether the run started at 1 or at 11. A folder can thus be extended later with
        // --first.
        o.seed = request.options.seed + static_cast<std::uint64_t>(index);
        o.title = (o.title == "Generated" ? std::string("Level") : o.title) + " " + std::to_string(index);
        // Must follow the new seed, since the picks are drawn from o.seed.
        vary_by_seed(request, o);
        const auto level = LevelGenerator::generate(o);
        if (!level) {
            // A seed without a fair level is skipped and the run goes on, leaving a gap in the
            // file numbers.
            report(i, "no fair level found for seed " + std::to_string(o.seed));
            ++failed;
        } else {
            const std::filesystem::path path = std::filesystem::path(request.out) / file_name(index);
            if (const auto written = FileSystem::write_text(path.string(), as_written(level->text)); !written) {
                report(i, "cannot write " + path.string() + ": " + written.error);
                // A failed write ends the run at once, without the summary; levels written earlier
                // stay in the folder.
                return ExitCode::NO;
            }
        }
        if (terminal) show_progress(i + 1, request.count);
    }
    std::cout << counted(request.count - failed, "level", "levels") << " written into " << request.out;
    if (failed > 0) std::cout << ", " << counted(failed, "seed", "seeds") << " without a fair level";
    std::cout << '\n';
    // One seed without a level is enough for a failing exit code, even though the others were
    // written.
    return failed == 0 ? ExitCode::SUCCESS : ExitCode::NO;
}

}  // namespace combrite
