// random: prints the level a random-level code names, or the code of a size, grade and seed.
#include <charconv>
#include <iostream>

#include "analysis/RandomLevel.hpp"
#include "base/ExitCode.hpp"
#include "LevelCommands.hpp"
#include "LevelToolHelp.hpp"

namespace combrite {

namespace {

// Accepts the size's name or its number of columns, so "small" and "11" give the same entry. The
// match is exact, and null means no such size.
const RandomLevelSize* size_named(const std::string& text) {
    for (const RandomLevelSize& size : RandomLevelCode::sizes()) {
        if (text == size.name || text == std::to_string(size.columns)) return &size;
    }
    return nullptr;
}

// The code of --size S --grade G --seed N, or the reason there is none.
std::optional<RandomLevelCode> code_of_options(const Args& args, std::string& error) {
    const RandomLevelSize* size = nullptr;
    std::optional<LevelGrade> grade;
    std::optional<std::uint32_t> seed;
    // Steps over pairs of option and value. The value is taken as it stands, so in "--size
    // --grade" the second word is read as a size and refused. A repeated option replaces the
    // earlier one.
    for (std::size_t i = 0; i < args.size(); i += 2) {
        const std::string& option = args[i];
        if (i + 1 >= args.size()) {
            error = option + " needs a value";
            return std::nullopt;
        }
        const std::string& value = args[i + 1];
        if (option == "--size") {
            if (!(size = size_named(value))) error = "--size takes quick, small, medium or large (7, 11, 13 or 20)";
        } else if (option == "--grade") {
            if (!(grade = grade_from_name(value))) error = "--grade takes a grade's name, such as pairs";
        } else if (option == "--seed") {
            std::uint32_t n = 0;
            const auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), n);
            // from_chars stops at the first character that is no digit, so the end is checked too:
            // "12x" would otherwise pass as 12. Empty text, a minus sign and overflow are refused
            // as well.
            if (ec != std::errc() || end != value.data() + value.size() || n >= RandomLevelCode::SEED_COUNT) {
                error = "--seed takes a whole number from 0 to " + std::to_string(RandomLevelCode::SEED_COUNT - 1);
            } else {
                seed = n;
            }
        } else {
            error = "unknown option " + option;
        }
        if (!error.empty()) return std::nullopt;
    }
    if (!size || !grade || !seed) {
        error = "--size, --grade and --seed go together";
        return std::nullopt;
    }
    // Size and grade can each be valid and still not go together; make then gives nothing, and the
    // reason is filled in here.
    auto code = RandomLevelCode::make(size->columns, *grade, *seed);
    if (!code) {
        error = std::string(size->name) + " levels are not made at the grade " + std::string(grade_name(*grade));
    }
    return code;
}

}  // namespace

int run_random(const Args& args) {
    std::string error;
    // The emptiness test comes first because args[0] needs an argument to exist.
    const bool by_options = !args.empty() && args[0].starts_with("--");
    if (!by_options && args.size() != 1) {
        return LevelToolHelp::usage_error("random", args.empty() ? "a code is needed" : "one code at a time");
    }
    const auto code = by_options ? code_of_options(args, error) : RandomLevelCode::parse(args[0], error);
    if (!code) return LevelToolHelp::usage_error("random", error);
    // Only the options form prints the code, since a caller who gave a code already has it.
    if (by_options) std::cout << code->text() << '\n';
    std::cout << RandomLevel::make(*code);
    return ExitCode::SUCCESS;
}

}  // namespace combrite
