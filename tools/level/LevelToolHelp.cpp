// What combrite-level and its commands say for --help, in the words the manual page uses too.
#include "LevelToolHelp.hpp"

#include <iostream>

#include "base/ExitCode.hpp"

namespace combrite {

namespace {

// Shared by the option list of each command below, so the wording stays the same on their pages.
// The tool's own page words --help differently, because there it also has to mention COMMAND
// --help.
const HelpEntry HELP_OPTION{"--help", "show this help"};
// Fits the commands that take several files and print one record for each. solve and community
// describe --json in their own words, since the first prints a single object and the second one
// object a post with its level texts.
const HelpEntry JSON_OPTION{"--json", "one JSON object a line instead of text"};

// Gives the exit code table the same title on each command's page. The codes arrive as literal
// text, not from ExitCode, so a change to what a command returns has to be made in its table too.
// For lessons, the rows 0, 1 and 3 stand for the SUCCESS, NO and UNREADABLE that run_lessons
// returns. The list is taken by value and moved on, so the braces at the call build it without a
// second copy.
HelpSection exit_status(std::vector<HelpEntry> entries) { return {"Exit status", std::move(entries)}; }

// Builds the whole table anew at each call; commands() is the one caller and keeps the result. It
// copies HELP_OPTION and JSON_OPTION, which are objects at namespace scope, so it must not run
// before they are initialised. Building the table on the first call to commands(), not in another
// namespace-scope object, keeps that order as long as no static initialiser elsewhere asks for the
// help.
std::vector<HelpText> make_commands() {
    // The fields are filled by position: full name, one-line summary, argument forms, description
    // paragraphs, then titled sections. generate and random have two strings in the third place
    // because they can be called in two ways. Neighbouring string literals join into one, so only
    // a comma starts a new form, paragraph or entry, and a lost comma can merge two of them and
    // still compile. Limits and defaults are repeated here as plain text: render's "up to 4096 a
    // side (1600x900)" has to follow MAX_SIZE and the default size in RenderOptions.
    return {
        {"combrite-level check",
         "read each level and print its record and counts",
         {"[--json] FILE..."},
         {"Reads each file as the game reads it and prints its title, author and description lines and its "
          "counts of cells (blue, black, revealed), line markers and hints (plain, together, apart), or the "
          "reader's error line. Text output ends with the number of files read and failed."},
         {{"Options", {JSON_OPTION, HELP_OPTION}},
          exit_status({{"0", "every file reads"}, {"3", "a file cannot be read"}})}},
        {"combrite-level format",
         "print a level as the writer writes it",
         {"FILE"},
         {"Reads the level and prints it on standard output as the editor would save it."},
         {{"Options", {HELP_OPTION}},
          exit_status({{"0", "the level is printed"},
                       {"1", "the writer refuses the board (spread too wide to write)"},
                       {"3", "the file cannot be read"}})}},
        {"combrite-level solve",
         "play the level with the step solver alone",
         {"[--json] [--full] FILE"},
         {"Plays the level with the game's step solver (the hint key), confirming each step, until it is "
          "solved or the solver finds nothing more, and reports the steps taken and the cells each stage "
          "deduced, with the steps each stage found: exact counts, togetherness, interacting hints, and "
          "with --full also pairs, board and count."},
         {{"Options", {{"--json", "the result as one JSON object"},
                       {"--full", "go on as the hint key does where the step solver stops: two numbers sharing "
                                  "hidden cells, then every number in view, then also the count of blue cells"},
                       HELP_OPTION}},
          exit_status({{"0", "solved"},
                       {"1", "stuck: hidden cells are left that the step solver cannot deduce"},
                       {"3", "the file cannot be read"},
                       {"4", "the step solver made a wrong mark"}})}},
        {"combrite-level verify",
         "prove each level fair and grade it",
         {"[--json] FILE..."},
         {"Proves with a SAT solver that each level has exactly one solution and that the solution can be "
          "reached without guessing, grades it by the hardest reasoning it needs (exact, togetherness, "
          "pairs, many_hints, remaining_count) and says whether the step solver alone finishes it. "
          "Text output ends with the number of fair levels."},
         {{"Options", {JSON_OPTION, HELP_OPTION}},
          exit_status({{"0", "every level is fair"},
                       {"1", "a level is not fair"},
                       {"3", "a file cannot be read (this outranks 1)"}})}},
        {"combrite-level generate",
         "make fair levels",
         {"--size N --seed S [--grade G] [OPTIONS]", "--size N --seed S --count K --out DIR [--first I] [OPTIONS]"},
         {"Makes a fair level of the grade asked for and prints it; with --count, makes K levels and writes "
          "them into DIR as level_NNNN.combrite, level I from seed S + I. The same seed makes the same level."},
         {{"Options",
           {{"--size N", "the board's width in columns, 2 to 30"},
            {"--seed S", "the seed of the random choices"},
            {"--grade G", "the grade the level must have: exact, togetherness, pairs, many_hints or "
                          "remaining_count (any grade when absent); a list such as pairs,many_hints lets "
                          "each level take one by its seed"},
            {"--widest N", "the most hints one deduction may need together, 1 to 16, as lessons counts its "
                           "widest step (no bound when absent)"},
            {"--conflicts N", "the most conflicts of the solver one whole-board question of the proofs may "
                              "take: a seed that asks a longer one makes no level, so every seed takes bounded "
                              "work (no bound when absent)"},
            {"--figure F", "the outline of a random board: ragged (the default), hexagon, ring, islands, "
                           "diagonal, mirrored or lattice"},
            {"--vary", "each level takes its figure and its share of blue cells by its seed, and without --info1 "
                       "a description line from its figure and grade"},
            {"--count K", "make K levels (needs --out)"},
            {"--out DIR", "the folder for --count, created when missing"},
            {"--first I", "the number of the first level written (1 when absent)"},
            {"--shape FILE", "take the board's cells from a level file instead of a random shape"},
            {"--keep-colours", "keep the colours of the --shape level's cells"},
            {"--title T", "the title (\"Generated\"; numbered \"Level I\" with --count)"},
            {"--info1 T", "the first description line"},
            {"--info2 T", "the second description line"},
            {"--blue P", "the share of blue cells, 0 to 1 (0.45)"},
            {"--flowers P", "the share of blue cells that show a flower number (0.18)"},
            {"--markers P", "the share of possible line markers placed (0.45)"},
            {"--togetherness P", "the share of numbers that show togetherness (0.3)"},
            {"--reveal P", "the share of cells revealed at the start and kept so"},
            HELP_OPTION}},
          exit_status({{"0", "every level asked for is made"},
                       {"1", "no fair level was found for a seed, or a level could not be written"},
                       {"3", "the --shape file cannot be read"}})}},
        {"combrite-level lessons",
         "the kinds of clue each level cannot do without",
         {"[--json] FILE..."},
         {"Takes each kind of clue away in turn (ring, flower and line numbers, their togetherness, lines "
          "across holes and runs broken by them, the count of blue cells) and says which the level then can "
          "no longer be solved without, within its grade; also the widest step, the fewest hints that "
          "together settle a cell in the hardest round (the count of blue cells counted as one), and the "
          "number of rounds. The widest step is searched up to 16 hints; \"at least\" marks one where the "
          "search stopped first."},
         {{"Options", {JSON_OPTION, HELP_OPTION}},
          exit_status({{"0", "every level is fair"},
                       {"1", "a level is not fair"},
                       {"3", "a file cannot be read (this outranks 1)"}})}},
        {"combrite-level daily",
         "print the daily level of a date",
         {"YYYY-MM-DD"},
         {"Makes the daily level of the date, as the game makes it for that day on every device, and prints "
          "it as a level text."},
         {{"Options", {HELP_OPTION}},
          exit_status({{"0", "the level is printed"}, {"2", "the date is missing or names no day"}})}},
        {"combrite-level random",
         "print the level a random-level code names",
         {"CODE", "--size S --grade G --seed N"},
         {"Prints the level text of a random-level code such as M3-8F2K-Q, the same level the game's "
          "\"Enter code\" plays on any device. With --size, --grade and --seed, prints the code of that "
          "level on a line of its own, then its text."},
         {{"Options",
           {{"--size S", "quick, small, medium or large (7, 11, 13 or 20 columns)"},
            {"--grade G", "a grade made at that size: quick exact or togetherness; small exact, togetherness "
                          "or pairs; medium togetherness, pairs or many_hints; large pairs, "
                          "many_hints or remaining_count"},
            {"--seed N", "the seed, 0 to 1048575"},
            HELP_OPTION}},
          exit_status({{"0", "the level is printed"}, {"2", "the code or the options do not read"}})}},
        {"combrite-level render",
         "draw the level as it is played into a PNG",
         {"FILE -o OUT.png [--solution] [--theme dark|light] [--size WxH]"},
         {"Draws the level as the play screen frames it (theme background, cells, markers, numbers and the "
          "description under the board) and writes the picture as a PNG."},
         {{"Options",
           {{"-o OUT.png", "the picture to write"},
            {"--solution", "show every cell revealed"},
            {"--theme dark|light", "the theme's colours (light when absent)"},
            {"--size WxH", "the picture's size in pixels, up to 4096 a side (1600x900)"},
            HELP_OPTION}},
          exit_status({{"0", "the picture is written"},
                       {"1", "the picture cannot be written"},
                       {"3", "the file cannot be read"}})}},
        {"combrite-level community",
         "list the community board's posts that hold levels",
         {"[--top] [--search TEXT] [--pages N] [--json] [--save DIR]"},
         {"Reads the community board through the game's own client and post reader and prints each post that "
          "holds at least one level: its position, title, author, upvotes, comments, difficulty and number of "
          "levels. The board's address follows COMBRITE_COMMUNITY_URL, as in the game."},
         {{"Options",
           {{"--top", "the top posts of all time instead of the newest"},
            {"--search TEXT", "the posts a search of the board finds"},
            {"--pages N", "follow the listing for up to N pages (1); stops at the board's last page"},
            {"--json", "one JSON object a post, with its level texts"},
            {"--save DIR", "also write every level text to DIR/postPPP_levelLL.combrite and print each path"},
            HELP_OPTION}},
          exit_status({{"0", "the listing is printed"},
                       {"1", "the request failed (the client's reason is printed), or a level could not be "
                             "saved"}})}},
    };
}

}  // namespace

// The page for the tool as a whole. Its name does more than head the page: command() puts it
// before a short name to find an entry, and error() starts its line with it. Changing it here
// without changing the names in make_commands() would make each lookup fail, and usage errors
// would then fall back to this page.
const HelpText& LevelToolHelp::tool() {
    // Built on the first call and kept until the program ends, so references to it stay valid and
    // later calls cost nothing. The general exit codes come from ExitCode::help_section(), unlike
    // the tables of the commands, which are written out by hand. The second paragraph makes
    // promises that the argument code has to keep: "-" is LevelFile::STANDARD_INPUT, and after
    // "--" an argument such as -x.combrite counts as a file.
    static const HelpText help{
        "combrite-level",
        "check, solve, prove, make and draw Combrite levels",
        {"COMMAND [OPTIONS] [FILE...]", "--help | --version"},
        {"Answers a level designer's questions about level files, the text files ending .combrite that the "
         "game plays and its editor saves: whether they read, how the writer writes them, how far the game's "
         "step solver gets, whether they are fair and how hard, and what they look like. It also makes new "
         "fair levels and lists the levels posted on the community board.",
         "Answers go to standard output, errors to standard error as \"combrite-level COMMAND: message\". "
         "An option the command does not know is a usage error. A FILE of - is standard input, and -- ends the "
         "options, so that the arguments after it are files whatever they start with."},
        {{"Options", {{"--help", "show this help; COMMAND --help shows a command's"}, {"--version", "print the version"}}},
         ExitCode::help_section(),
         {"Environment",
          {{"COMBRITE_COMMUNITY_URL", "the community board's site for community, as in the game"}}},
         {"See also",
          {{"combrite(6)", "the game and its level editor"},
           {"/usr/share/doc/combrite/docs/level-format.md", "the level format and the reader's error lines"},
           {"/usr/share/doc/combrite/docs/community-server.md", "what a server standing in for the community "
                                                                "board must answer"}}}}};
    return help;
}

// The entries come in the order make_commands() lists them, so a caller that walks the list sees
// the commands in that order.
const std::vector<HelpText>& LevelToolHelp::commands() {
    // Initialised once, on the first call, even if several threads ask at the same time. Since the
    // vector is const and static, its entries do not move, which is what lets command() hand out a
    // pointer into it.
    static const std::vector<HelpText> all = make_commands();
    return all;
}

// The caller gives the short name, while the entries hold the full one: "verify" is compared as
// "combrite-level verify". The match is exact, so "Verify", an empty name or a name that already
// carries the tool's prefix finds nothing. The caller must test for null before using the result,
// does not own it, and may keep it while the program runs.
const HelpText* LevelToolHelp::command(std::string_view name) {
    for (const HelpText& c : commands()) {
        if (c.name == tool().name + ' ' + std::string(name)) return &c;
    }
    return nullptr;
}

// Returns the exit code so that a command can report and leave in one statement, as run_lessons,
// run_random and run_render do. It only prints and returns; the caller has to pass the value on
// for the program to end with it.
int LevelToolHelp::usage_error(std::string_view name, const std::string& reason) {
    const HelpText* help = command(name);
    // A name without an entry falls back to the tool's own page, so the message still has a usage
    // to show. In that case the unknown name itself is not printed, and the reason has to mention
    // it if the user should see it.
    const HelpText& shown = help ? *help : tool();
    // The full name of the page found is used twice: for lessons the output starts with
    // "combrite-level lessons: " and the reason, and ends with "Try 'combrite-level lessons
    // --help'." No line break is added after usage(), so that text has to end with its own.
    std::cerr << shown.name << ": " << reason << '\n' << shown.usage() << "Try '" << shown.name << " --help'.\n";
    return ExitCode::USAGE;
}

// For failures that are not the fault of the command line, such as a file that does not read: no
// usage is shown and no exit code is chosen, so the caller picks one. lessons uses that to go on
// with the next file and decide at the end. The name is printed as given, without a lookup. The
// message is not escaped or cut here, which is why the callers pass paths through shown_path() or
// TextPreview first. Standard error keeps the line out of the JSON or level text on standard
// output.
void LevelToolHelp::error(std::string_view name, const std::string& message) {
    std::cerr << tool().name << ' ' << name << ": " << message << '\n';
}

}  // namespace combrite
