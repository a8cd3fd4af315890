// One help, two forms: the terminal's wrapped text and the manual page's roff.
#include <gtest/gtest.h>

#include <sstream>

#include "base/HelpText.hpp"

using namespace combrite;

namespace {

// Checks that one HelpText value comes out right in both of its forms. TOOL and COMMANDS feed the
// first test, which reads the wrapped terminal text, and the last, which reads the roff page, so a
// change to their wording touches expectations in both. The test between them builds its own
// values to pin down where a long usage line breaks.
const HelpText TOOL{"tool",
                    "do things to files",
                    {"COMMAND FILE", "--help"},
                    {"A first paragraph long enough that it has to be wrapped before the seventy-ninth column of "
                     "the terminal, at a space and never inside a word.",
                     ".A paragraph that starts with a dot and holds a back\\slash."},
                    {{"Options", {{"--long-option-name-past-the-column", "a text"}, {"-q", "quiet"}}}}};

// The entry carries the full name "tool run", yet both listings are expected to show just "run".
// The synopsis on the manual page keeps the full name.
const HelpText COMMANDS[] = {{"tool run", "run it", {"[--fast] FILE"}, {}, {{"Options", {{"--fast", "quickly"}}}}}};

TEST(HelpText, TextWrapsAtTheWidthBetweenWordsAndListsCommandsBySummary) {
    const std::string text = TOOL.text(COMMANDS);
    EXPECT_TRUE(text.starts_with("tool - do things to files\n\nusage: tool COMMAND FILE\n       tool --help\n"))
        << text;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        EXPECT_LE(line.size(), HelpText::WIDTH) << line;
        // A break that kept the space it wrapped at would leave that space at the end of the line.
        EXPECT_FALSE(line.ends_with(' ')) << line;
    }
    EXPECT_NE(text.find("seventy-ninth"), std::string::npos);  // no word is cut
    EXPECT_NE(text.find("\nCommands (each takes --help):\n  run  run it\n"), std::string::npos) << text;
    // A term too long for the column stands on its own line, its text under the column.
    EXPECT_NE(text.find("\n  --long-option-name-past-the-column\n                            a text\n"),
              std::string::npos)
        << text;
    // A short term shares its line with its text, which starts at the same column as the text of
    // the long term above.
    EXPECT_NE(text.find("\n  -q                        quiet\n"), std::string::npos) << text;
}

TEST(HelpText, ALongUsageWrapsBetweenOptionsUnderTheFirstOne) {
    const HelpText long_usage{
        "prog", "", {"[--alpha A] [--beta [--gamma G]] [--delta-delta-delta D] [--epsilon E] FILE"}, {}, {}};
    // The first line is 68 characters long, and " [--epsilon E]" would bring it to 82. The next
    // line is indented by 12, the length of "usage: prog ".
    EXPECT_EQ(long_usage.usage(),
              "usage: prog [--alpha A] [--beta [--gamma G]] [--delta-delta-delta D]\n"
              "            [--epsilon E] FILE\n");
    const HelpText bracketed{
        "prog", "", {"[--alpha A] [--beta B] [--gamma G] [--delta D] [--epsilon [--zeta Z] [--eta H]]"}, {}, {}};
    // " [--epsilon" alone would still fit after the 58 characters before it, but the whole
    // bracketed group would reach 91. The group moves down in one piece, so no bracket is left
    // open at a line end.
    EXPECT_EQ(bracketed.usage(),
              "usage: prog [--alpha A] [--beta B] [--gamma G] [--delta D]\n"
              "            [--epsilon [--zeta Z] [--eta H]]\n");
}

TEST(HelpText, ManualPageEscapesRoffAndHoldsEachCommand) {
    const std::string page = TOOL.manual_page(1, "tool 1.2", COMMANDS);
    EXPECT_TRUE(page.starts_with(".TH \"TOOL\" \"1\" \"\" \"tool 1.2\" \"Combrite\"\n"
                                 ".SH NAME\ntool \\- do things to files\n"))
        << page;
    // Roff joins neighbouring text lines, so .br is needed to keep the two usage forms apart. Each
    // hyphen is written as \- to print as a plain minus.
    EXPECT_NE(page.find(".SH SYNOPSIS\n.B tool\nCOMMAND FILE\n.br\n.B tool\n\\-\\-help\n"), std::string::npos) << page;
    // Roff takes a line that begins with a dot as a request. The zero-width \& in front makes it
    // text, and \e prints the backslash that would otherwise start an escape.
    EXPECT_NE(page.find(".PP\n\\&.A paragraph that starts with a dot and holds a back\\eslash.\n"), std::string::npos)
        << page;
    EXPECT_NE(page.find(".SH COMMANDS\n.SS \"run\"\n.B tool run\n[\\-\\-fast] FILE\n"), std::string::npos) << page;
    EXPECT_NE(page.find(".TP\n.B \\-\\-fast\nquickly\n"), std::string::npos) << page;
    EXPECT_NE(page.find(".SH \"OPTIONS\"\n.TP\n.B \\-\\-long\\-option\\-name\\-past\\-the\\-column\na text\n"),
              std::string::npos)
        << page;
}

}  // namespace
