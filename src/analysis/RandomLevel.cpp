// A code's figure and share of blue come from its seed, as in the vault's varied folders.
#include "analysis/RandomLevel.hpp"

#include "analysis/LevelGenerator.hpp"
#include "analysis/SeededRandom.hpp"

namespace combrite {

namespace {

GeneratorOptions options_of(const RandomLevelCode& code) {
    GeneratorOptions o;
    o.size = code.size().columns;
    o.grade = code.grade();
    o.widest_step = code.size().widest;
    o.title = "Random " + code.text();
    o.author = "Combrite";
    o.info1 = std::string("A ") + code.size().name + " random level.";
    o.info2 = "Its code " + code.text() + " plays this board on any device.";
    SeededRandom pick(code.seed() ^ 0xC0DEF16ULL);
    const int figure = pick.below(FIGURE_COUNT + 1);
    if (figure < FIGURE_COUNT) o.figure = static_cast<Figure>(figure);
    o.blue_share = 0.35 + 0.05 * pick.below(5);
    return o;
}

std::optional<LevelGrade> easier(std::optional<LevelGrade> grade) {
    if (!grade || *grade == LevelGrade::EXACT) return std::nullopt;
    return static_cast<LevelGrade>(static_cast<int>(*grade) - 1);
}

}  // namespace

std::string RandomLevel::make(const RandomLevelCode& code) {
    GeneratorOptions o = options_of(code);
    const std::uint64_t base = (static_cast<std::uint64_t>(code.size().letter) << 28) |
                               (static_cast<std::uint64_t>(code.grade()) << 24) | code.seed();
    // A seed that yields no level of the grade within its solver work moves on to the next, the
    // same way everywhere (work is counted, not timed); past a few, the next easier grade will
    // do, and past the easiest any fair level, so every code names a level, soon.
    constexpr std::uint64_t SEEDS = 2;
    constexpr std::int64_t WORK = 20'000;
    o.solver_work = WORK;
    for (std::uint64_t k = 0;; ++k) {
        o.seed = base * 64 + k;
        if (k > 0 && k % SEEDS == 0) o.grade = easier(o.grade);
        if (auto level = LevelGenerator::generate(o)) return level->text;
    }
}

}  // namespace combrite
