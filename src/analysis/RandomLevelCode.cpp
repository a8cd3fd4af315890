// Writing and reading random-level codes; the last symbol checks the others, so a typo is caught.
#include "analysis/RandomLevelCode.hpp"

#include <algorithm>
#include <array>
#include <cctype>

namespace combrite {

namespace {

// Digits and capitals without I, L, O and U, which are easily taken for 1, 1, 0 and V.
constexpr std::string_view SYMBOLS = "0123456789ABCDEFGHJKMNPQRSTVWXYZ";

// These arrays must outlive everything else here, since the spans in SIZES only point at them.
constexpr std::array QUICK_GRADES{LevelGrade::EXACT, LevelGrade::TOGETHERNESS};
constexpr std::array SMALL_GRADES{LevelGrade::EXACT, LevelGrade::TOGETHERNESS, LevelGrade::PAIRS};
constexpr std::array MEDIUM_GRADES{LevelGrade::TOGETHERNESS, LevelGrade::PAIRS, LevelGrade::MANY_HINTS};
constexpr std::array LARGE_GRADES{LevelGrade::PAIRS, LevelGrade::MANY_HINTS, LevelGrade::REMAINING_COUNT};

// Every code keeps a pointer to its entry here, so the table must stay in place for the whole run.
const std::array<RandomLevelSize, 4> SIZES{{
    {'Q', 7, "quick", QUICK_GRADES, 4},
    {'S', 11, "small", SMALL_GRADES, 4},
    {'M', 13, "medium", MEDIUM_GRADES, 6},
    {'L', 20, "large", LARGE_GRADES, 8},
}};

// Gives a symbol's place in SYMBOLS, 0 to 31, or -1 for a sign outside it, such as U. Raising the
// case first lets one test catch both o and O.
int symbol_value(char c) {
    c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    if (c == 'O') c = '0';
    if (c == 'I' || c == 'L') c = '1';
    const auto at = SYMBOLS.find(c);
    return at == std::string_view::npos ? -1 : static_cast<int>(at);
}

// A weighted sum, so that a swap of two symbols changes it too.
char check_symbol(char size_letter, int grade_digit, std::uint32_t seed) {
    // For S, grade digit 1 and seed 1 this is 18 + 2 + 6 = 26, so the check symbol is T.
    // Neighbouring seed symbols have weights one apart, so swapping two different ones shifts the
    // sum by less than 32 and changes the result.
    int sum = (size_letter - 'A') + 2 * grade_digit;
    for (int i = 0; i < 4; ++i) sum += (i + 3) * static_cast<int>((seed >> (5 * (3 - i))) & 31u);
    return SYMBOLS[static_cast<std::size_t>(sum % 32)];
}

bool offers(const RandomLevelSize& size, LevelGrade grade) {
    return std::ranges::find(size.grades, grade) != size.grades.end();
}

}  // namespace

std::span<const RandomLevelSize> RandomLevelCode::sizes() { return SIZES; }

const RandomLevelSize* RandomLevelCode::size_of_columns(int columns) {
    const auto it = std::ranges::find(SIZES, columns, &RandomLevelSize::columns);
    return it == SIZES.end() ? nullptr : &*it;
}

std::optional<RandomLevelCode> RandomLevelCode::make(int columns, LevelGrade grade, std::uint32_t seed) {
    const RandomLevelSize* size = size_of_columns(columns);
    // The null test must come first, as offers() reads the size. The bound on the seed keeps it
    // within the 20 bits that text() writes.
    if (!size || !offers(*size, grade) || seed >= SEED_COUNT) return std::nullopt;
    return RandomLevelCode(*size, grade, seed);
}

std::string RandomLevelCode::text() const {
    // Grades are written from 1, so parse() takes the one off again.
    const int grade_digit = static_cast<int>(grade_) + 1;
    std::string out{size_->letter, static_cast<char>('0' + grade_digit), '-'};
    // Five bits a symbol, highest first: seed 33 is written 0011.
    for (int i = 0; i < 4; ++i) out += SYMBOLS[(seed_ >> (5 * (3 - i))) & 31u];
    out += '-';
    out += check_symbol(size_->letter, grade_digit, seed_);
    return out;
}

std::optional<RandomLevelCode> RandomLevelCode::parse(std::string_view text, std::string& error) {
    std::string plain;
    for (const char c : text) {
        if (c == '-' || c == ' ' || c == '\t') continue;
        // The cast matters because isalnum is undefined for negative values.
        if (!std::isalnum(static_cast<unsigned char>(c)) || static_cast<unsigned char>(c) >= 0x80) {
            error = "A level code holds only letters and digits, like M3-8F2K-Q.";
            return std::nullopt;
        }
        plain += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    }
    // The fixed indexes below, 0 to 6, rely on this length.
    if (plain.size() != 7) {
        error = "A level code has seven letters and digits, like M3-8F2K-Q.";
        return std::nullopt;
    }
    const auto size = std::ranges::find(SIZES, plain[0], &RandomLevelSize::letter);
    if (size == SIZES.end()) {
        error = "A level code starts with Q, S, M or L for its size.";
        return std::nullopt;
    }
    const int grade_digit = plain[1] - '0';
    // A letter here gives 17 or more. The lower bound also keeps a typed 0 from becoming grade -1.
    if (grade_digit < 1 || grade_digit > GRADE_COUNT || !offers(*size, static_cast<LevelGrade>(grade_digit - 1))) {
        error = std::string("The second sign of the code is not a difficulty of ") + size->name + " levels.";
        return std::nullopt;
    }
    std::uint32_t seed = 0;
    for (int i = 2; i < 6; ++i) {
        const int v = symbol_value(plain[static_cast<std::size_t>(i)]);
        if (v < 0) {
            error = std::string("The code holds a sign that no code uses: ") + plain[static_cast<std::size_t>(i)] + ".";
            return std::nullopt;
        }
        // Undoes the shifts of text(). Four values of at most 31 stay below SEED_COUNT, so the
        // seed needs no range test.
        seed = seed * 32 + static_cast<std::uint32_t>(v);
    }
    const int check = symbol_value(plain[6]);
    if (check < 0 || SYMBOLS[static_cast<std::size_t>(check)] != check_symbol(size->letter, grade_digit, seed)) {
        error = "The code's last sign does not match: a letter or digit may be mistyped.";
        return std::nullopt;
    }
    return RandomLevelCode(*size, static_cast<LevelGrade>(grade_digit - 1), seed);
}

}  // namespace combrite
