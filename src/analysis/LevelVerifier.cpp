// Rounds of exact reasoning, weakest first, and the grade they add up to.
#include "analysis/LevelVerifier.hpp"

#include <algorithm>
#include <bit>
#include <map>
#include <tuple>

namespace combrite {

namespace {

// Listing the patterns of one hint stops past this many candidates.
constexpr double ENUMERATION_LIMIT = 250000;
// An apart number's view of a partner is worked out setting by setting up to this many shared cells.
constexpr std::size_t APART_SHARED_LIMIT = 12;

// n choose k, exact for n up to 64; 0 outside 0 <= k <= n.
std::uint64_t binomial(int n, int k) {
    static const auto table = [] {
        std::array<std::array<std::uint64_t, 65>, 65> t{};
        for (int i = 0; i <= 64; ++i) {
            t[i][0] = 1;
            for (int j = 1; j <= i; ++j) t[i][j] = t[i - 1][j - 1] + (j < i ? t[i - 1][j] : 0);
        }
        return t;
    }();
    return k < 0 || k > n || n < 0 ? 0 : table[n][k];
}

// Every s within `hidden` for which `blue | s` is connected with `size` members, each once, grown
// from one member by adding a neighbour or ruling it out. False once there are more than `limit`.
bool connected_fillings(const std::vector<std::uint64_t>& links, std::uint64_t hidden, std::uint64_t blue, int size,
                        std::size_t limit, std::vector<std::uint64_t>& out) {
    if (size == 0) {  // no blue member at all counts as together
        out.push_back(0);
        return true;
    }
    auto grow = [&](auto& self, std::uint64_t set, std::uint64_t ruled_out) -> bool {
        if (std::popcount(set) == size) {
            if ((set & blue) == blue) out.push_back(set & ~blue);
            return out.size() <= limit;
        }
        std::uint64_t next = 0;
        for (std::uint64_t f = set; f; f &= f - 1) next |= links[std::countr_zero(f)];
        next &= (hidden | blue) & ~set & ~ruled_out;
        if (!next) return true;
        const std::uint64_t u = next & (~next + 1);
        return self(self, set | u, ruled_out) && self(self, set, ruled_out | u);
    };
    // Blue members belong to every such set: one of them is a start. Otherwise each set starts at
    // its lowest member.
    if (blue) return grow(grow, blue & (~blue + 1), 0);
    for (std::uint64_t f = hidden; f; f &= f - 1) {
        const std::uint64_t v = f & (~f + 1);
        if (!grow(grow, v, v - 1)) return false;
    }
    return true;
}

// A count allows every colouring of `left` blue among the `rest` members; an apart number all but
// the connected ones, listed in `ruled_out` (within the rest). Whether one is allowed, and the members
// every allowed one makes blue (all) and some makes blue (any).
struct Allowed {
    bool fits = false;
    std::uint64_t all = 0, any = 0;
};

Allowed allowed_but(std::uint64_t rest, int left, const std::vector<std::uint64_t>& ruled_out) {
    const int free = std::popcount(rest);
    Allowed a;
    if (binomial(free, left) <= ruled_out.size()) return a;
    a.fits = true;
    for (std::uint64_t f = rest; f; f &= f - 1) {
        const std::uint64_t j = f & (~f + 1);
        const auto with_j = static_cast<std::uint64_t>(
            std::count_if(ruled_out.begin(), ruled_out.end(), [&](std::uint64_t p) { return (p & j) != 0; }));
        const std::uint64_t without_j = ruled_out.size() - with_j;
        if (binomial(free - 1, left - 1) > with_j) a.any |= j;
        if (binomial(free - 1, left) == without_j) a.all |= j;
    }
    return a;
}

void unique_sorted(std::vector<int>& v) {
    std::sort(v.begin(), v.end());
    v.erase(std::unique(v.begin(), v.end()), v.end());
}

}  // namespace

struct LevelVerifier::PatternCache {
    bool complete = false;  // false when there were too many to list
    // The colourings of the hidden members that keep the number's togetherness; for an apart
    // number, which allows nearly all, the ones it rules out instead.
    bool apart = false;
    std::vector<std::uint64_t> patterns;
    std::uint64_t forced = 0;  // the hidden members whose colour every allowed colouring agrees on
};

// What one number allows of the hidden cells it shares with another. Settings of the shared
// cells are bit sets, bit i for the shared cell with the i-th lowest index.
struct LevelVerifier::SharedView {
    bool listable = true;  // false when the number's colourings are too many to list
    std::vector<int> positions;  // the shared cells, by cell index, as positions in this number's member list
    // A plain count sees only how many shared cells are blue, so its entries go by that number
    // and cover its other hidden members; a listed number's entries go by setting.
    bool by_count = false;
    std::vector<char> fits;               // some colouring fits the setting (or that many blue)
    std::vector<std::uint64_t> all, any;  // the members every such colouring makes blue, or some
    std::vector<std::size_t> settings;    // listed: the settings some colouring fits

    std::uint64_t spread(std::size_t s) const {
        std::uint64_t bits = 0;
        for (std::size_t i = 0; i < positions.size(); ++i) bits |= std::uint64_t{s >> i & 1} << positions[i];
        return bits;
    }
    std::size_t index(std::size_t s) const { return by_count ? static_cast<std::size_t>(std::popcount(s)) : s; }
};

// Cells the whole board forced, and what the proof rested on: any variant that reveals these
// cells and shows these numbers (and takes the count, when the proof did) forces them too.
struct LevelVerifier::Deduction {
    std::vector<int> revealed;
    std::vector<int> hints;
    bool with_count = false;
    std::vector<int> forced;
};

struct LevelVerifier::Memory {
    std::vector<std::vector<char>> models;  // recent other colourings; each may still rule cells out
    std::vector<Deduction> deductions;      // whole-board deductions of the level's variants
    std::map<std::pair<int, std::uint64_t>, PatternCache> patterns;  // by number and hidden members
    std::map<std::pair<int, int>, std::array<std::uint64_t, 2>> quiet_pairs;  // masks at which a pair forced nothing
    std::map<std::tuple<int, std::uint64_t, int>, SharedView> views;  // by number, hidden members and partner
    // The solver's board: the level with no cell revealed, every variant's cells given per question.
    std::unique_ptr<VerifierBoard> layout;
    std::unique_ptr<SatOracle> oracle;
    bool counted = false;  // the oracle holds the count of all blue cells
    std::optional<int> question_conflicts;
    bool gave_up = false;
    SolverWork* work = nullptr;
};

std::shared_ptr<LevelVerifier::Memory> LevelVerifier::make_memory(std::optional<int> question_conflicts,
                                                                  SolverWork* work) {
    auto memory = std::make_shared<Memory>();
    memory->question_conflicts = question_conflicts;
    memory->work = work;
    return memory;
}

SolverWork* LevelVerifier::work() const { return memory_->work; }

LevelVerifier::LevelVerifier(VerifierBoard board, std::shared_ptr<Memory> memory)
    : board_(std::move(board)), variants_(memory != nullptr), memory_(memory ? std::move(memory) : make_memory()) {}

LevelVerifier::~LevelVerifier() = default;

bool LevelVerifier::gave_up() const { return memory_->gave_up; }

VerifierBoard LevelVerifier::take_board() && {
    oracle_.reset();  // it reads the board
    return std::move(board_);
}

VerifyReport LevelVerifier::verify(const HexGrid& grid) { return LevelVerifier(VerifierBoard(grid)).run(); }

std::uint64_t LevelVerifier::hidden_mask(int hint) const {
    const auto& h = board_.hints[hint];
    std::uint64_t m = 0;
    for (std::size_t j = 0; j < h.members.size(); ++j) {
        if (!board_.cells[h.members[j]].revealed) m |= std::uint64_t{1} << j;
    }
    return m;
}

std::uint64_t LevelVerifier::blue_revealed_mask(int hint) const {
    const auto& h = board_.hints[hint];
    std::uint64_t m = 0;
    for (std::size_t j = 0; j < h.members.size(); ++j) {
        const auto& c = board_.cells[h.members[j]];
        if (c.revealed && c.blue) m |= std::uint64_t{1} << j;
    }
    return m;
}

std::vector<int> LevelVerifier::hidden_cells() const {
    std::vector<int> out;
    for (std::size_t c = 0; c < board_.cells.size(); ++c) {
        if (!board_.cells[c].revealed) out.push_back(static_cast<int>(c));
    }
    return out;
}

void LevelVerifier::reveal(int cell) {
    board_.cells[cell].revealed = true;
    if (!oracle_) return;
    oracle_->fix_cell(cell, board_.cells[cell].blue);
    const int h = board_.cells[cell].hint;
    if (h >= 0 && board_.visible(h)) oracle_->add_hint(h);
}

void LevelVerifier::show_hint(int hint) {
    board_.hints[hint].shown = true;
    if (oracle_ && board_.visible(hint)) oracle_->add_hint(hint);
}

const LevelVerifier::PatternCache& LevelVerifier::patterns(int hint) {
    const std::uint64_t hidden = hidden_mask(hint);
    const auto [found, fresh] = memory_->patterns.try_emplace({hint, hidden});
    PatternCache& cache = found->second;
    if (!fresh) return cache;
    const auto& h = board_.hints[hint];
    const std::uint64_t blue = blue_revealed_mask(hint);
    const int need = h.value - std::popcount(blue);
    const int free = std::popcount(hidden);
    if (need < 0 || need > free) {
        cache.complete = true;
        return cache;
    }
    // The connected colourings are grown directly: there are few of them, so the many an apart
    // number allows are all those of its count but these.
    cache.apart = h.togetherness == Togetherness::APART;
    cache.complete = connected_fillings(h.links, hidden, blue, h.value, static_cast<std::size_t>(ENUMERATION_LIMIT),
                                        cache.patterns);
    if (!cache.complete) return cache;
    if (cache.apart) {
        const Allowed a = allowed_but(hidden, need, cache.patterns);
        if (a.fits) cache.forced = (a.all | ~a.any) & hidden;
        return cache;
    }
    if (cache.patterns.empty()) return cache;
    std::uint64_t all = ~std::uint64_t{0}, any = 0;
    for (std::uint64_t p : cache.patterns) {
        all &= p;
        any |= p;
    }
    cache.forced = (all | ~any) & hidden;
    return cache;
}

void LevelVerifier::add_members(int hint, std::uint64_t mask, std::vector<int>& out) const {
    for (std::uint64_t f = mask; f; f &= f - 1) out.push_back(board_.hints[hint].members[std::countr_zero(f)]);
}

std::vector<int> LevelVerifier::exact_counts() {
    std::vector<int> out;
    for (std::size_t i = 0; i < board_.hints.size(); ++i) {
        const int h = static_cast<int>(i);
        if (!board_.visible(h)) continue;
        const std::uint64_t hidden = hidden_mask(h);
        if (!hidden) continue;
        const int need = board_.hints[h].value - std::popcount(blue_revealed_mask(h));
        if (need != 0 && need != std::popcount(hidden)) continue;
        add_members(h, hidden, out);
    }
    return out;
}

std::vector<int> LevelVerifier::single_togetherness() {
    std::vector<int> out;
    for (std::size_t i = 0; i < board_.hints.size(); ++i) {
        const int h = static_cast<int>(i);
        if (!board_.visible(h) || board_.hints[h].togetherness == Togetherness::NONE || !hidden_mask(h)) continue;
        const PatternCache& cache = patterns(h);
        if (cache.complete) add_members(h, cache.forced, out);
    }
    return out;
}

// The members every colouring left makes blue, and those some colouring makes blue.
struct LevelVerifier::PairFinding {
    bool fits = false;
    std::uint64_t all = ~std::uint64_t{0}, any = 0;

    void take(std::uint64_t every, std::uint64_t some) {
        fits = true;
        all &= every;
        any |= some;
    }
    void take(const SharedView& view, std::size_t s) {
        const std::size_t i = view.index(s);
        const std::uint64_t bits = view.by_count ? view.spread(s) : 0;
        take(bits | view.all[i], bits | view.any[i]);
    }
};

const LevelVerifier::SharedView* LevelVerifier::shared_view(int hint, int partner) {
    const std::uint64_t hidden = hidden_mask(hint);
    const auto [found, fresh] = memory_->views.try_emplace({hint, hidden, partner});
    SharedView& view = found->second;
    if (fresh) fill_view(hint, partner, hidden, view);
    return view.listable ? &view : nullptr;
}

void LevelVerifier::fill_view(int hint, int partner, std::uint64_t hidden, SharedView& view) {
    const auto& h = board_.hints[hint];
    const auto& other = board_.hints[partner].members;
    std::vector<std::pair<int, int>> shared;  // cell, position
    for (std::size_t i = 0; i < h.members.size(); ++i) {
        if ((hidden >> i & 1) && std::find(other.begin(), other.end(), h.members[i]) != other.end()) {
            shared.emplace_back(h.members[i], static_cast<int>(i));
        }
    }
    std::sort(shared.begin(), shared.end());
    for (const auto& [cell, position] : shared) view.positions.push_back(position);
    const std::size_t n = view.positions.size();
    if (n > 20) {
        view.listable = false;
        return;
    }
    const std::uint64_t rest = hidden & ~view.spread((std::size_t{1} << n) - 1);
    const int need = h.value - std::popcount(blue_revealed_mask(hint));
    if (h.togetherness == Togetherness::NONE) {
        view.by_count = true;
        view.fits.assign(n + 1, 0);
        view.all.assign(n + 1, 0);
        view.any.assign(n + 1, 0);
        for (std::size_t k = 0; k <= n; ++k) {
            const Allowed a = allowed_but(rest, need - static_cast<int>(k), {});
            view.fits[k] = a.fits;
            view.all[k] = a.all;
            view.any[k] = a.any;
        }
        return;
    }
    const PatternCache& cache = patterns(hint);
    if (!cache.complete || (cache.apart && n > APART_SHARED_LIMIT)) {
        view.listable = false;
        return;
    }
    const std::size_t settings = std::size_t{1} << n;
    view.fits.assign(settings, 0);
    view.all.assign(settings, ~std::uint64_t{0});
    view.any.assign(settings, 0);
    auto setting_of = [&](std::uint64_t p) {
        std::size_t s = 0;
        for (std::size_t i = 0; i < n; ++i) s |= static_cast<std::size_t>(p >> view.positions[i] & 1) << i;
        return s;
    };
    if (cache.apart) {
        // Each setting allows what the count allows of the rest, but the connected colourings.
        std::vector<std::vector<std::uint64_t>> ruled_out(settings);
        for (std::uint64_t p : cache.patterns) ruled_out[setting_of(p)].push_back(p & rest);
        for (std::size_t s = 0; s < settings; ++s) {
            const Allowed a = allowed_but(rest, need - std::popcount(s), ruled_out[s]);
            if (!a.fits) continue;
            const std::uint64_t bits = view.spread(s);
            view.fits[s] = 1;
            view.all[s] = bits | a.all;
            view.any[s] = bits | a.any;
        }
    } else {
        for (std::uint64_t p : cache.patterns) {
            const std::size_t s = setting_of(p);
            view.fits[s] = 1;
            view.all[s] &= p;
            view.any[s] |= p;
        }
    }
    for (std::size_t s = 0; s < settings; ++s) {
        if (view.fits[s]) view.settings.push_back(s);
    }
}

void LevelVerifier::pair_findings(const SharedView& a, const SharedView& b, PairFinding& fa, PairFinding& fb) {
    if (a.by_count && b.by_count) {
        // Every setting with k blue shared cells alike: the shared cells are forced only at 0 or all.
        const std::size_t n = a.positions.size();
        const std::uint64_t shared_a = a.spread((std::size_t{1} << n) - 1);
        const std::uint64_t shared_b = b.spread((std::size_t{1} << n) - 1);
        for (std::size_t k = 0; k <= n; ++k) {
            if (!a.fits[k] || !b.fits[k]) continue;
            fa.take((k == n ? shared_a : 0) | a.all[k], (k > 0 ? shared_a : 0) | a.any[k]);
            fb.take((k == n ? shared_b : 0) | b.all[k], (k > 0 ? shared_b : 0) | b.any[k]);
        }
        return;
    }
    const SharedView& listed = a.by_count ? b : a;
    const SharedView& other = a.by_count ? a : b;
    for (std::size_t s : listed.settings) {
        if (!other.fits[other.index(s)]) continue;
        fa.take(a, s);
        fb.take(b, s);
    }
}

void LevelVerifier::add_forced(int hint, const PairFinding& found, std::vector<int>& out) const {
    if (found.fits) add_members(hint, (found.all | ~found.any) & hidden_mask(hint), out);
}

bool LevelVerifier::pair_forces(int a, int b, std::vector<int>& out) {
    const std::array<std::uint64_t, 2> masks{hidden_mask(a), hidden_mask(b)};
    const auto key = std::make_pair(a, b);
    const auto quiet = memory_->quiet_pairs.find(key);
    if (quiet != memory_->quiet_pairs.end() && quiet->second == masks) return false;
    const SharedView* view_a = shared_view(a, b);
    const SharedView* view_b = view_a ? shared_view(b, a) : nullptr;
    if (!view_b) return _note_pair(key, masks, pair_forces_by_solver(a, b, out));
    PairFinding found_a, found_b;
    pair_findings(*view_a, *view_b, found_a, found_b);
    const std::size_t before = out.size();
    add_forced(a, found_a, out);
    add_forced(b, found_b, out);
    return _note_pair(key, masks, out.size() > before);
}

bool LevelVerifier::_note_pair(std::pair<int, int> key, std::array<std::uint64_t, 2> masks, bool forced) {
    if (!forced) memory_->quiet_pairs[key] = masks;
    return forced;
}

bool LevelVerifier::pair_forces_by_solver(int a, int b, std::vector<int>& out) const {
    // Too many colourings to list: the solver reasons with these two hints and nothing else, so
    // the pair still grades as a pair.
    SatOracle sat(board_);
    std::vector<int> open;
    for (int h : {a, b}) {
        for (int m : board_.hints[h].members) {
            if (board_.cells[m].revealed) sat.fix_cell(m, board_.cells[m].blue);
            else open.push_back(m);
        }
    }
    sat.add_hint(a);
    sat.add_hint(b);
    unique_sorted(open);
    // Each colouring found frees every open cell it colours otherwise than the truth.
    std::vector<char> free_cell(board_.cells.size(), 0);
    const std::size_t before = out.size();
    for (int m : open) {
        if (free_cell[m]) continue;
        if (!sat.solve({SatOracle::literal(m, !board_.cells[m].blue)})) {
            out.push_back(m);
            continue;
        }
        for (int o : open) free_cell[o] = free_cell[o] || sat.blue_in_model(o) != board_.cells[o].blue;
    }
    return out.size() > before;
}

std::vector<int> LevelVerifier::interactions() {
    std::vector<int> out;
    for (const auto& [a, b] : sharing_pairs()) pair_forces(a, b, out);
    return out;
}

std::vector<std::pair<int, int>> LevelVerifier::sharing_pairs() const {
    std::vector<std::pair<int, int>> pairs;
    for (std::size_t c = 0; c < board_.cells.size(); ++c) {
        if (board_.cells[c].revealed) continue;
        std::vector<int> seen;
        for (int h : board_.hints_of_cell[c]) {
            if (board_.visible(h)) seen.push_back(h);
        }
        for (std::size_t i = 0; i < seen.size(); ++i) {
            for (std::size_t j = i + 1; j < seen.size(); ++j) {
                pairs.emplace_back(std::min(seen[i], seen[j]), std::max(seen[i], seen[j]));
            }
        }
    }
    std::sort(pairs.begin(), pairs.end());
    pairs.erase(std::unique(pairs.begin(), pairs.end()), pairs.end());
    return pairs;
}

std::vector<int> LevelVerifier::board_candidates(bool with_count) {
    const std::vector<const std::vector<char>*> fitting = fitting_models(with_count);
    std::vector<int> out;
    for (int c : hidden_cells()) {
        if (!with_count && !covered(c)) continue;
        const bool shown_wrong = std::any_of(fitting.begin(), fitting.end(), [&](const auto* m) {
            return ((*m)[c] != 0) != board_.cells[c].blue;
        });
        if (!shown_wrong) out.push_back(c);
    }
    return out;
}

bool LevelVerifier::covered(int cell) const {
    return std::any_of(board_.hints_of_cell[cell].begin(), board_.hints_of_cell[cell].end(),
                       [&](int h) { return board_.visible(h); });
}

std::optional<bool> LevelVerifier::proves(int cell, bool with_count, int conflicts) {
    SatOracle& sat = oracle();
    std::vector<int> assumptions = givens(with_count);
    assumptions.push_back(SatOracle::literal(cell, !board_.cells[cell].blue));
    const std::optional<bool> other_colouring = sat.solve_within(assumptions, conflicts);
    if (!other_colouring) return std::nullopt;
    if (!*other_colouring) return true;
    keep_model(sat.model());
    return false;
}

const std::vector<char>& LevelVerifier::last_model() const { return memory_->models.back(); }

SatOracle& LevelVerifier::oracle() {
    if (variants_) {
        if (!memory_->oracle) {
            memory_->layout = std::make_unique<VerifierBoard>(board_);
            for (auto& c : memory_->layout->cells) c.revealed = false;
            memory_->oracle = std::make_unique<SatOracle>(*memory_->layout);
            if (memory_->work) memory_->oracle->set_work(*memory_->work);
        }
        return *memory_->oracle;
    }
    if (!oracle_) {
        oracle_ = std::make_unique<SatOracle>(board_);
        for (std::size_t c = 0; c < board_.cells.size(); ++c) {
            if (board_.cells[c].revealed) oracle_->fix_cell(static_cast<int>(c), board_.cells[c].blue);
        }
        for (std::size_t h = 0; h < board_.hints.size(); ++h) {
            if (board_.visible(static_cast<int>(h))) oracle_->add_hint(static_cast<int>(h));
        }
    }
    return *oracle_;
}

std::vector<int> LevelVerifier::givens(bool with_count) {
    SatOracle& sat = oracle();
    std::vector<int> out;
    if (variants_) {
        for (std::size_t c = 0; c < board_.cells.size(); ++c) {
            if (board_.cells[c].revealed) out.push_back(SatOracle::literal(static_cast<int>(c), board_.cells[c].blue));
        }
        for (std::size_t h = 0; h < board_.hints.size(); ++h) {
            if (board_.visible(static_cast<int>(h))) out.push_back(sat.hint_switch(static_cast<int>(h)));
        }
    }
    if (with_count) {
        bool& counted = variants_ ? memory_->counted : counted_;
        if (!counted) {
            sat.add_total_count(board_.total_blue());
            if (!variants_) sat.add_rest_count(separate_numbers());
        }
        counted = true;
        for (int l : sat.count_assumptions()) out.push_back(l);
    }
    return out;
}

std::vector<int> LevelVerifier::separate_numbers() const {
    std::vector<char> taken(board_.cells.size(), 0);
    std::vector<int> out;
    for (std::size_t h = 0; h < board_.hints.size(); ++h) {
        if (!board_.visible(static_cast<int>(h))) continue;
        std::vector<int> hidden;
        for (int m : board_.hints[h].members) {
            if (!board_.cells[m].revealed) hidden.push_back(m);
        }
        if (hidden.empty() || std::any_of(hidden.begin(), hidden.end(), [&](int m) { return taken[m] != 0; })) continue;
        for (int m : hidden) taken[m] = 1;
        out.push_back(static_cast<int>(h));
    }
    return out;
}

std::vector<int> LevelVerifier::whole_board(bool with_count) {
    SatOracle& sat = oracle();
    const std::vector<int> hidden = hidden_cells();
    std::vector<char> undecided(board_.cells.size(), 0);
    if (!with_count) {
        // Without the count, only a cell that some number in view covers can follow.
        std::vector<char> covered(board_.cells.size(), 0);
        for (std::size_t h = 0; h < board_.hints.size(); ++h) {
            if (!board_.visible(static_cast<int>(h))) continue;
            for (int m : board_.hints[h].members) covered[m] = 1;
        }
        for (int c : hidden) undecided[c] = !covered[c];
    }
    // A colouring found in an earlier round that still fits what is in view rules out the same cells.
    for (const std::vector<char>* model : fitting_models(with_count)) {
        for (int d : hidden) undecided[d] = undecided[d] || ((*model)[d] != 0) != board_.cells[d].blue;
    }
    // Ask for a colouring that differs from the truth in any cell still in doubt: each one found
    // clears the cells it differs in; once there is none, every cell left is forced.
    std::vector<int> open;
    for (int c : hidden) {
        if (!undecided[c]) open.push_back(c);
    }
    const std::vector<int> assumptions = givens(with_count);
    const std::optional<int> bound = memory_->question_conflicts;
    while (!open.empty()) {
        std::vector<int> any_wrong;
        for (int c : open) any_wrong.push_back(SatOracle::literal(c, !board_.cells[c].blue));
        const std::optional<bool> other = bound ? sat.solve_bounded(assumptions, *bound, any_wrong)
                                                : sat.solve(assumptions, any_wrong);
        if (!other) {
            memory_->gave_up = true;
            return {};  // no cell is known to be forced
        }
        if (sat.out_of_work()) return {};  // nor when the work ran out
        if (!*other) {
            if (variants_) keep_deduction(open, with_count);
            break;
        }
        std::erase_if(open, [&](int c) { return sat.blue_in_model(c) != board_.cells[c].blue; });
        keep_model(sat.model());
    }
    return open;
}

void LevelVerifier::keep_deduction(const std::vector<int>& forced, bool with_count) {
    SatOracle& sat = *memory_->oracle;
    Deduction d;
    for (std::size_t c = 0; c < board_.cells.size(); ++c) {
        const int cell = static_cast<int>(c);
        if (board_.cells[c].revealed && sat.failed(SatOracle::literal(cell, board_.cells[c].blue))) d.revealed.push_back(cell);
    }
    for (std::size_t h = 0; h < board_.hints.size(); ++h) {
        const int hint = static_cast<int>(h);
        if (board_.visible(hint) && sat.failed(sat.hint_switch(hint))) d.hints.push_back(hint);
    }
    if (with_count) {
        const std::vector<int> count = sat.count_assumptions();
        d.with_count = std::any_of(count.begin(), count.end(), [&](int l) { return sat.failed(l); });
    }
    d.forced = forced;
    memory_->deductions.push_back(std::move(d));
}

std::vector<int> LevelVerifier::known_forced(bool with_count) const {
    std::vector<int> out;
    for (const Deduction& d : memory_->deductions) {
        if (d.with_count && !with_count) continue;
        const bool holds =
            std::all_of(d.revealed.begin(), d.revealed.end(), [&](int c) { return board_.cells[c].revealed; }) &&
            std::all_of(d.hints.begin(), d.hints.end(), [&](int h) { return board_.visible(h); });
        if (!holds) continue;
        for (int c : d.forced) {
            if (!board_.cells[c].revealed) out.push_back(c);
        }
    }
    unique_sorted(out);
    return out;
}

std::vector<const std::vector<char>*> LevelVerifier::fitting_models(bool with_count) const {
    // A number whose members are all revealed holds in any colouring that keeps the revealed cells.
    std::vector<int> revealed, open_hints;
    for (std::size_t c = 0; c < board_.cells.size(); ++c) {
        if (board_.cells[c].revealed) revealed.push_back(static_cast<int>(c));
    }
    for (std::size_t h = 0; h < board_.hints.size(); ++h) {
        if (board_.visible(static_cast<int>(h)) && hidden_mask(static_cast<int>(h))) open_hints.push_back(static_cast<int>(h));
    }
    auto fits = [&](const std::vector<char>& model) {
        for (int c : revealed) {
            if ((model[c] != 0) != board_.cells[c].blue) return false;
        }
        if (with_count && std::count(model.begin(), model.end(), 1) != board_.total_blue()) return false;
        return std::all_of(open_hints.begin(), open_hints.end(), [&](int i) {
            const auto& h = board_.hints[i];
            std::uint64_t mask = 0;
            for (std::size_t j = 0; j < h.members.size(); ++j) mask |= std::uint64_t{model[h.members[j]] != 0} << j;
            return std::popcount(mask) == h.value &&
                   (h.togetherness == Togetherness::NONE ||
                    VerifierBoard::connected(h, mask) == (h.togetherness == Togetherness::TOGETHER));
        });
    };
    std::vector<const std::vector<char>*> out;
    for (const auto& model : memory_->models) {
        if (fits(model)) out.push_back(&model);
    }
    return out;
}

void LevelVerifier::keep_model(const std::vector<char>& model) {
    constexpr std::size_t KEPT = 160;
    auto& models = memory_->models;
    if (models.size() == KEPT) models.erase(models.begin());
    models.push_back(model);
}

std::vector<int> LevelVerifier::round_of_grade(int grade) {
    switch (grade) {
        case 0: return exact_counts();
        case 1: return single_togetherness();
        case 2: return interactions();
        default: return whole_board(grade == 4);
    }
}

std::vector<int> LevelVerifier::next_round(LevelGrade& used, LevelGrade hardest) {
    const bool any_hidden = std::any_of(board_.cells.begin(), board_.cells.end(),
                                        [](const VerifierBoard::Cell& c) { return !c.revealed; });
    if (!any_hidden) return {};
    for (int g = 0; g <= static_cast<int>(hardest); ++g) {
        std::vector<int> found = round_of_grade(g);
        unique_sorted(found);
        if (!found.empty()) {
            used = static_cast<LevelGrade>(g);
            return found;
        }
    }
    return {};
}

bool LevelVerifier::reveal_forced(LevelGrade hardest, const std::vector<int>& enough) {
    // Numbers to look at again: alone first, since that is cheap, then in pairs.
    struct Queue {
        std::vector<char> in;
        std::vector<int> items;
        void push(int h) {
            if (in[h]) return;
            in[h] = 1;
            items.push_back(h);
        }
        int pop() {
            const int h = items.back();
            items.pop_back();
            in[h] = 0;
            return h;
        }
    };
    Queue alone{std::vector<char>(board_.hints.size(), 0), {}};
    Queue paired = alone;
    auto enqueue = [&](int h) {
        if (!board_.visible(h)) return;
        alone.push(h);
        if (hardest >= LevelGrade::PAIRS) paired.push(h);
    };
    auto reveal_all = [&](const std::vector<int>& found) {
        for (int c : found) {
            if (board_.cells[c].revealed) continue;
            reveal(c);
            for (int h : board_.hints_of_cell[c]) enqueue(h);
            if (board_.cells[c].hint >= 0) enqueue(board_.cells[c].hint);
        }
    };
    for (std::size_t h = 0; h < board_.hints.size(); ++h) enqueue(static_cast<int>(h));
    for (;;) {
        std::vector<int> found;
        if (!alone.items.empty()) {
            const int h = alone.pop();
            const std::uint64_t hidden = hidden_mask(h);
            if (!hidden) continue;
            const auto& hint = board_.hints[h];
            const int need = hint.value - std::popcount(blue_revealed_mask(h));
            if (need == 0 || need == std::popcount(hidden)) {
                add_members(h, hidden, found);
            } else if (hardest >= LevelGrade::TOGETHERNESS && hint.togetherness != Togetherness::NONE) {
                const PatternCache& cache = patterns(h);
                if (cache.complete) add_members(h, cache.forced, found);
            }
        } else if (!paired.items.empty()) {
            const int h = paired.pop();
            const std::uint64_t hidden = hidden_mask(h);
            std::vector<int> partners;
            for (std::uint64_t f = hidden; f; f &= f - 1) {
                for (int g : board_.hints_of_cell[board_.hints[h].members[std::countr_zero(f)]]) {
                    if (g != h && board_.visible(g)) partners.push_back(g);
                }
            }
            unique_sorted(partners);
            for (int g : partners) pair_forces(std::min(h, g), std::max(h, g), found);
        } else {
            if (hidden_cells().empty()) return true;
            if (hardest < LevelGrade::MANY_HINTS) return false;
            // What the whole board forced in another variant, resting only on what this one
            // shows, follows here as well: it spares asking the solver again.
            const bool with_count = hardest == LevelGrade::REMAINING_COUNT;
            found = known_forced(with_count);
            if (found.empty()) found = whole_board(with_count);
            if (found.empty()) return false;
        }
        reveal_all(found);
        if (!enough.empty() && !found.empty() &&
            std::all_of(enough.begin(), enough.end(), [&](int c) { return board_.cells[c].revealed; })) {
            return true;
        }
    }
}

std::vector<int> LevelVerifier::all_forced() {
    std::vector<int> found = whole_board(true);
    unique_sorted(found);
    return found;
}

std::vector<int> LevelVerifier::second_solution_differences() const {
    // Every number of the level counts here, as if all were in view.
    VerifierBoard all = board_;
    SatOracle sat(all);
    for (std::size_t h = 0; h < all.hints.size(); ++h) {
        if (all.hints[h].shown) sat.add_hint(static_cast<int>(h));
    }
    for (std::size_t c = 0; c < board_.cells.size(); ++c) {
        if (board_.cells[c].revealed) sat.fix_cell(static_cast<int>(c), board_.cells[c].blue);
    }
    sat.add_total_count(all.total_blue());
    sat.forbid_truth();
    std::vector<int> differing;
    if (!sat.solve(sat.count_assumptions())) return differing;
    for (std::size_t c = 0; c < board_.cells.size(); ++c) {
        if (sat.blue_in_model(static_cast<int>(c)) != board_.cells[c].blue) differing.push_back(static_cast<int>(c));
    }
    return differing;
}

VerifyReport LevelVerifier::run(bool judge_uniqueness, LevelGrade hardest) {
    VerifyReport report;
    if (board_.cells.empty()) {
        report.error = "the level has no cells";
        return report;
    }
    if (board_.largest_hint() > 64) {
        report.error = "a hint has more than 64 members";
        return report;
    }
    if (const int h = board_.first_false_togetherness(); h >= 0) {
        const Vec2i at = board_.hints[h].coord;
        report.error = "the togetherness of the hint at (" + std::to_string(at.x) + ", " + std::to_string(at.y) +
                       ") is not what its cells show";
        return report;
    }
    for (;;) {
        LevelGrade used = LevelGrade::EXACT;
        const std::vector<int> found = next_round(used, hardest);
        if (found.empty()) break;
        for (int c : found) reveal(c);
        ++report.rounds[static_cast<int>(used)];
        report.grade = std::max(report.grade, used);
    }
    report.hidden_left = static_cast<int>(hidden_cells().size());
    report.no_guess = report.hidden_left == 0;
    // Solved without a guess means one solution; otherwise it takes a search of its own.
    report.unique = report.no_guess || (judge_uniqueness && check_unique());
    return report;
}

}  // namespace combrite
