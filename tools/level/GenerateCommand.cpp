// generate: makes fair levels of a size and grade from a seed, one to the terminal or many to a folder.
#include <unistd.h>

#include <charconv>
#include <filesystem>
#include <fstream>
#include <iomanip>
#include <iostream>
#include <sstream>

#include "LevelCommands.hpp"
#include "LevelFile.hpp"
#include "LevelGenerator.hpp"
#include "SeededRandom.hpp"

namespace combrite {

namespace {

constexpr const char* USAGE =
    "usage: combrite-level generate --size N --seed S [--grade G] [--count K --out DIR [--first I]]\n"
    "       [--shape FILE [--keep-colours]] [--title T] [--info1 T] [--info2 T]\n"
    "       [--flowers P] [--markers P] [--togetherness P] [--blue P] [--reveal P]\n"
    "       [--figure F] [--vary]\n"
    "  grades: exact, togetherness, interaction, many_hints, remaining_count; G may list several\n"
    "          (a,b): each level takes one of them by its seed\n"
    "  figures: ragged (the default), hexagon, ring, islands, diagonal, mirrored, lattice\n"
    "  --vary: each level takes its figure and its share of blue cells by its seed\n";

struct Request {
    GeneratorOptions options;
    std::vector<LevelGrade> grades;  // more than one: each level picks by its seed
    bool vary = false;
    int count = 1;
    int first = 1;
    std::string out;
    bool counted = false;
};

template <class T>
bool parse_number(const std::string& text, T& out) {
    const char* end = text.data() + text.size();
    const auto [p, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && p == end;
}

bool parse_share(const std::string& text, double& out) {
    std::istringstream in(text);
    in.imbue(std::locale::classic());
    return static_cast<bool>(in >> out) && in.eof() && out >= 0 && out <= 1;
}

bool load_shape(const std::string& path, GeneratorOptions& o) {
    const LevelFile level(path);
    if (!level.ok()) {
        std::cerr << "generate: " << path << ": " << level.error << '\n';
        return false;
    }
    for (const HexCell* c : level.board.cells) o.shape.push_back({c->coord, c->cell_type == CellType::FULL});
    return true;
}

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
    if (name == "ragged") return true;
    o.figure = figure_from_name(name);
    return o.figure.has_value();
}

// What a level of a varied folder takes from its seed alone, so a seed names the same level.
void vary_by_seed(const Request& r, GeneratorOptions& o) {
    SeededRandom pick(o.seed ^ 0x5EEDF16ULL);
    if (r.grades.size() > 1) o.grade = r.grades[static_cast<std::size_t>(pick.below(static_cast<int>(r.grades.size())))];
    if (!r.vary) return;
    const int figure = pick.below(FIGURE_COUNT + 1);
    o.figure = figure < FIGURE_COUNT ? std::optional<Figure>(static_cast<Figure>(figure)) : std::nullopt;
    o.blue_share = 0.35 + 0.05 * pick.below(5);
}

std::optional<Request> parse(const Args& args) {
    Request r;
    bool sized = false, seeded = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (a == "--keep-colours" || a == "--vary") {
            (a == "--vary" ? r.vary : r.options.recolour) = a == "--vary";
            continue;
        }
        if (i + 1 >= args.size()) return std::nullopt;
        const std::string& v = args[++i];
        bool good = true;
        if (a == "--size") good = sized = parse_number(v, r.options.size) && r.options.size >= 2 && r.options.size <= 30;
        else if (a == "--seed") good = seeded = parse_number(v, r.options.seed);
        else if (a == "--count") good = r.counted = parse_number(v, r.count) && r.count >= 1;
        else if (a == "--first") good = parse_number(v, r.first) && r.first >= 0;
        else if (a == "--out") r.out = v;
        else if (a == "--title") r.options.title = v;
        else if (a == "--info1") r.options.info1 = v;
        else if (a == "--info2") r.options.info2 = v;
        else if (a == "--shape") good = load_shape(v, r.options);
        else if (a == "--flowers") good = parse_share(v, r.options.flower_share);
        else if (a == "--markers") good = parse_share(v, r.options.marker_share);
        else if (a == "--togetherness") good = parse_share(v, r.options.togetherness_share);
        else if (a == "--blue") good = parse_share(v, r.options.blue_share);
        else if (a == "--reveal") good = parse_share(v, r.options.reveal_share.emplace());
        else if (a == "--grade") good = parse_grades(v, r);
        else if (a == "--figure") good = parse_figure(v, r.options);
        else good = false;
        if (!good) {
            std::cerr << "generate: bad option " << a << " " << v << '\n';
            return std::nullopt;
        }
    }
    if (!seeded || (!sized && r.options.shape.empty()) || (r.counted && r.out.empty())) return std::nullopt;
    return r;
}

void show_progress(int done, int total) {
    constexpr int WIDTH = 40;
    const int filled = done * WIDTH / total;
    std::cerr << "\r[" << std::string(filled, '#') << std::string(WIDTH - filled, '.') << "] " << done << '/' << total
              << std::flush;
    if (done == total) std::cerr << '\n';
}

std::string file_name(int index) {
    std::ostringstream name;
    name << "level_" << std::setw(4) << std::setfill('0') << index << ".combrite";
    return name.str();
}

}  // namespace

int run_generate(const Args& args) {
    const std::optional<Request> request = parse(args);
    if (!request) {
        std::cerr << USAGE;
        return 2;
    }
    if (!request->counted) {
        GeneratorOptions o = request->options;
        vary_by_seed(*request, o);
        const auto level = LevelGenerator::generate(o);
        if (!level) {
            std::cerr << "generate: no fair level of that grade found for seed " << request->options.seed << '\n';
            return 1;
        }
        std::cout << level->text;
        return 0;
    }
    std::error_code ec;
    std::filesystem::create_directories(request->out, ec);
    const bool terminal = isatty(STDERR_FILENO);
    int failed = 0;
    for (int i = 0; i < request->count; ++i) {
        const int index = request->first + i;
        GeneratorOptions o = request->options;
        o.seed = request->options.seed + static_cast<std::uint64_t>(index);
        o.title = (o.title == "Generated" ? std::string("Level") : o.title) + " " + std::to_string(index);
        vary_by_seed(*request, o);
        const auto level = LevelGenerator::generate(o);
        if (!level) {
            std::cerr << "\ngenerate: no fair level found for seed " << o.seed << '\n';
            ++failed;
        } else {
            const std::filesystem::path path = std::filesystem::path(request->out) / file_name(index);
            std::ofstream(path) << level->text;
        }
        if (terminal) show_progress(i + 1, request->count);
    }
    return failed == 0 ? 0 : 1;
}

}  // namespace combrite
