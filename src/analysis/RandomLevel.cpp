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

}  // namespace

std::string RandomLevel::make(const RandomLevelCode& code) {
    GeneratorOptions o = options_of(code);
    const std::uint64_t base = (static_cast<std::uint64_t>(code.size().letter) << 28) |
                               (static_cast<std::uint64_t>(code.grade()) << 24) | code.seed();
    // A seed that yields no level of the grade moves on to the next, the same way everywhere;
    // past that many, any fair grade will do, so every code names a level.
    constexpr std::uint64_t SEEDS = 50;
    for (std::uint64_t k = 0;; ++k) {
        o.seed = base * 64 + k;
        if (k == SEEDS) o.grade.reset();
        if (auto level = LevelGenerator::generate(o)) return level->text;
    }
}

}  // namespace combrite
