// Random boards made fair by the verifier, then thinned out to the grade asked for.
#include "analysis/LevelGenerator.hpp"

#include <algorithm>
#include <map>

#include "analysis/LessonReport.hpp"
#include "analysis/SeededRandom.hpp"
#include "model/HexGrid.hpp"
#include "model/LevelLoader.hpp"
#include "model/MarkerAngle.hpp"

namespace combrite {

namespace {

constexpr int SLOTS = 33;  // rows and slots per row of a written level

struct Marker {
    Vec2i coord;
    int angle = MarkerAngle::VERTICAL;
};

using Shape = std::vector<std::pair<Vec2i, bool>>;

bool inside(Vec2i p) { return p.x >= 0 && p.y >= 0 && p.x < SLOTS && p.y < SLOTS; }

// A board `size` columns wide in the figure asked for; by default about 0.6 of that many cells
// high, with ragged edges and holes.
Shape random_shape(const GeneratorOptions& o, SeededRandom& rng) {
    if (o.figure) {
        Shape cells;
        for (Vec2i c : BoardFigure::cells(*o.figure, o.size, rng)) cells.push_back({c, rng.chance(o.blue_share)});
        return cells;
    }
    // Cells stand on rows 2 to 32 of a written level: at most 15 cells in a column.
    const int height = std::clamp((o.size * 3 + 2) / 5, 3, 15);
    // A draw whose holes cut a cell off is drawn again; a board without holes is the last resort.
    constexpr int TRIES = 20;
    Shape cells;
    for (int attempt = 0; attempt <= TRIES; ++attempt) {
        const double holes = attempt < TRIES ? 0.06 : 0.0;
        cells.clear();
        std::vector<Vec2i> where;
        for (int x = 1; x <= o.size; ++x) {
            const int top = rng.below(4) == 0 ? 1 : 0;
            const int bottom = rng.below(4) == 0 ? 1 : 0;
            for (int row = top; row < height - bottom; ++row) {
                const int y = 2 + 2 * row + ((x + 2) % 2);
                if (rng.chance(holes)) continue;
                cells.push_back({{x, y}, rng.chance(o.blue_share)});
                where.push_back({x, y});
            }
        }
        if (BoardFigure::spans(where, o.size, true)) break;
    }
    return cells;
}

// One possible marker per free slot: it looks at the board and its line meets two cells or more.
std::vector<Marker> marker_slots(const Shape& cells, SeededRandom& rng) {
    std::map<Vec2i, bool> occupied;
    for (const auto& [p, blue] : cells) occupied[p] = blue;
    std::vector<Marker> out;
    for (int y = 0; y < SLOTS; ++y) {
        for (int x = 0; x < SLOTS; ++x) {
            const Vec2i p{x, y};
            if (occupied.count(p)) continue;
            std::vector<int> angles;
            for (int angle : {MarkerAngle::VERTICAL, MarkerAngle::RISING, MarkerAngle::FALLING}) {
                const Vec2i step = HexGrid::line_step(angle);
                if (!occupied.count(p + step)) continue;
                int met = 0;
                for (Vec2i q = p + step; inside(q); q = q + step) met += static_cast<int>(occupied.count(q));
                if (met >= 2) angles.push_back(angle);
            }
            if (!angles.empty()) out.push_back({p, angles[rng.below(static_cast<int>(angles.size()))]});
        }
    }
    return out;
}

char marker_kind(int angle) {
    return angle == MarkerAngle::VERTICAL ? '|' : angle == MarkerAngle::RISING ? '/' : '\\';
}

char value_char(const VerifierBoard::HintInfo& h) {
    if (!h.shown) return '.';
    if (h.togetherness == Togetherness::TOGETHER) return 'c';
    if (h.togetherness == Togetherness::APART) return 'n';
    return '+';
}

std::string header(const GeneratorOptions& o) {
    return std::string(LevelLoader::HEADER) + "\n" + o.title + "\n" + o.author + "\n" + o.info1 + "\n" + o.info2 +
           "\n";
}

std::string write_rows(const std::map<Vec2i, std::string>& slots) {
    std::string out;
    for (int y = 0; y < SLOTS; ++y) {
        for (int x = 0; x < SLOTS; ++x) {
            const auto it = slots.find({x, y});
            out += it == slots.end() ? std::string("..") : it->second;
        }
        out += '\n';
    }
    return out;
}

// Every cell and marker with a plain number, so that one board holds every hint the level may
// use; the togetherness of each is chosen later from its cells.
std::string full_text(const Shape& cells, const std::vector<Marker>& markers) {
    std::map<Vec2i, std::string> slots;
    for (const auto& [p, blue] : cells) slots[p] = std::string(1, blue ? 'x' : 'o') + "+";
    for (const Marker& m : markers) slots[m.coord] = std::string(1, marker_kind(m.angle)) + "+";
    return write_rows(slots);
}

std::string level_text(const GeneratorOptions& o, const VerifierBoard& b, const std::map<Vec2i, int>& angles) {
    std::map<Vec2i, std::string> slots;
    for (const auto& c : b.cells) {
        char kind = c.blue ? 'x' : 'o';
        if (c.revealed) kind = static_cast<char>(kind - 'a' + 'A');
        slots[c.coord] = std::string(1, kind) + (c.hint >= 0 ? value_char(b.hints[c.hint]) : '.');
    }
    for (const auto& h : b.hints) {
        if (h.owner < 0 && h.shown) slots[h.coord] = std::string(1, marker_kind(angles.at(h.coord))) + value_char(h);
    }
    return header(o) + write_rows(slots);
}

struct Removal {
    int kind;  // 0 starting cell, 1 number
    int index;
};

void set_given(VerifierBoard& b, const Removal& r, bool given) {
    if (r.kind == 0) b.cells[r.index].revealed = given;
    else b.hints[r.index].shown = given;
}

class Attempt {
public:
    Attempt(const GeneratorOptions& o, int attempt, SolverWork* work)
        : o_(o), attempt_(attempt), rng_(o.seed * 0x100000001B3ULL + static_cast<std::uint64_t>(attempt)),
          work_(work) {}

    std::optional<GeneratedLevel> run() {
        Shape cells = o_.shape.empty() ? random_shape(o_, rng_) : o_.shape;
        if (!o_.shape.empty() && o_.recolour) {
            for (auto& cell : cells) cell.second = rng_.chance(o_.blue_share);
        }
        const std::vector<Marker> markers = marker_slots(cells, rng_);
        std::map<Vec2i, int> angles;
        for (const Marker& m : markers) angles[m.coord] = m.angle;
        HexGrid grid;
        LevelLoader::parse_level(header(o_) + full_text(cells, markers), grid);
        VerifierBoard board(grid);
        if (board.cells.empty()) return std::nullopt;
        choose_information(board);
        // Every verifier below sees a variant of this board: they share what they learn.
        memory_ = LevelVerifier::make_memory(o_.question_conflicts, work_);
        if (!make_solvable(board)) return std::nullopt;
        thin_out(board);
        if (gave_up_) return std::nullopt;
        // The proof of the level as it stands, and the grade it needs.
        LevelVerifier proof(board, memory_);
        const VerifyReport report = proof.run();
        gave_up_ = proof.gave_up();
        if (!report.fair() || (o_.grade && report.grade != *o_.grade)) return std::nullopt;
        if (!within_widest_step(board, report)) return std::nullopt;
        return GeneratedLevel{level_text(o_, board, angles), report, attempt_};
    }

    // A proof question passed the bound on its conflicts.
    bool gave_up() const { return gave_up_; }

private:
    const GeneratorOptions& o_;
    int attempt_;
    SeededRandom rng_;
    SolverWork* work_;
    std::shared_ptr<LevelVerifier::Memory> memory_;
    bool gave_up_ = false;

    void choose_information(VerifierBoard& b) {
        for (auto& h : b.hints) {
            std::uint64_t blue = 0;
            for (std::size_t j = 0; j < h.members.size(); ++j) blue |= std::uint64_t{b.cells[h.members[j]].blue} << j;
            const Togetherness truth = VerifierBoard::connected(h, blue) ? Togetherness::TOGETHER : Togetherness::APART;
            const double share = h.owner < 0 ? o_.marker_share : b.cells[h.owner].blue ? o_.flower_share : 0.93;
            h.shown = rng_.chance(share);
            h.togetherness = h.value >= 2 && rng_.chance(o_.togetherness_share) ? truth : Togetherness::NONE;
        }
        for (int i = 0; i < starting_cells(b); ++i) b.cells[rng_.below(static_cast<int>(b.cells.size()))].revealed = true;
    }

    // Plays the level; where the reasoning stops, places a marker or reveals a cell, and goes on.
    bool make_solvable(VerifierBoard& b) {
        LevelVerifier v(b, memory_);
        int fixes = 0;
        for (;;) {
            if (v.reveal_forced(hardest())) return true;
            gave_up_ = v.gave_up();
            if (gave_up_) return false;
            std::vector<int> hidden;
            for (std::size_t c = 0; c < b.cells.size(); ++c) {
                if (!v.board().cells[c].revealed) hidden.push_back(static_cast<int>(c));
            }
            if (hidden.empty()) return true;
            // Too hard or stuck here: help at a cell the reasoning has not reached.
            if (++fixes > static_cast<int>(b.cells.size()) / 4 + 2) return false;
            const int c = hidden[rng_.below(static_cast<int>(hidden.size()))];
            std::vector<int> markers;
            for (int h : b.hints_of_cell[c]) {
                if (b.hints[h].owner < 0 && !b.hints[h].shown) markers.push_back(h);
            }
            if (o_.marker_share > 0 && !markers.empty() && rng_.chance(0.5)) {
                const int h = markers[rng_.below(static_cast<int>(markers.size()))];
                b.hints[h].shown = true;
                v.show_hint(h);
            } else {
                b.cells[c].revealed = true;
                v.reveal(c);
            }
        }
    }

    // Takes away starting cells, markers and flower numbers while the level stays fair and
    // within the grade asked for. Togetherness stays: it is what makes the numbers interesting.
    void thin_out(VerifierBoard& b) {
        std::vector<Removal> removals;
        for (std::size_t c = 0; c < b.cells.size(); ++c) {
            if (b.cells[c].revealed) removals.push_back({0, static_cast<int>(c)});
        }
        for (std::size_t h = 0; h < b.hints.size(); ++h) {
            const auto& hint = b.hints[h];
            if (!hint.shown) continue;
            if (hint.owner < 0 || b.cells[hint.owner].blue) removals.push_back({1, static_cast<int>(h)});
        }
        rng_.shuffle(removals);
        const LevelGrade limit = hardest();
        int budget = 12 + static_cast<int>(b.cells.size()) / 3;
        for (const Removal& r : removals) {
            if (budget-- <= 0 || (work_ && work_->spent())) break;
            if (r.kind == 0 && revealed_count(b) <= (o_.reveal_share ? starting_cells(b) : 1)) continue;
            set_given(b, r, false);
            // The level was fair with what the trial lacks; once reasoning has found that cell, or
            // every cell of that number (which then tells nothing more), the rest follows as before.
            const std::vector<int> enough = r.kind == 0 ? std::vector<int>{r.index} : b.hints[r.index].members;
            // The trial reveals cells on the board itself, which is cheaper than a copy: they
            // are hidden again after.
            std::vector<char> revealed;
            for (const auto& c : b.cells) revealed.push_back(c.revealed);
            LevelVerifier trial(std::move(b), memory_);
            const bool fair = trial.reveal_forced(limit, enough);
            gave_up_ = trial.gave_up();
            b = std::move(trial).take_board();
            for (std::size_t c = 0; c < b.cells.size(); ++c) b.cells[c].revealed = revealed[c] != 0;
            if (gave_up_) return;
            if (!fair) set_given(b, r, true);
        }
    }

    LevelGrade hardest() const { return o_.grade.value_or(LevelGrade::REMAINING_COUNT); }

    // Below whole-board reasoning a step takes one number or two.
    bool within_widest_step(const VerifierBoard& b, const VerifyReport& report) const {
        if (!o_.widest_step || report.grade < LevelGrade::MANY_HINTS) return true;
        return LessonReport::widest_step(b, *o_.widest_step, memory_).within(*o_.widest_step);
    }

    int starting_cells(const VerifierBoard& b) const {
        const int cells = static_cast<int>(b.cells.size());
        if (o_.reveal_share) return std::max(1, static_cast<int>(*o_.reveal_share * cells + 0.5));
        return std::max(1, cells / 40);
    }

    static int revealed_count(const VerifierBoard& b) {
        return static_cast<int>(std::count_if(b.cells.begin(), b.cells.end(), [](const auto& c) { return c.revealed; }));
    }
};

}  // namespace

std::optional<GeneratedLevel> LevelGenerator::generate(const GeneratorOptions& options) {
    std::optional<SolverWork> work;
    if (options.solver_work) work.emplace(*options.solver_work);
    for (int attempt = 0; attempt < options.attempts && !(work && work->spent()); ++attempt) {
        Attempt a(options, attempt, work ? &*work : nullptr);
        if (auto level = a.run()) return level;
        // The seed stops at its first question past the bound, so that it takes bounded work.
        if (a.gave_up()) break;
    }
    return std::nullopt;
}

}  // namespace combrite
