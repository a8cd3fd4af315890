// The game's help: how to start it, how to play, where it keeps things, what its exit codes mean.
#include "app/GameHelp.hpp"

namespace combrite {

// Holds the game's help as one constant text and hands out a reference to it. It runs from the
// program's name and summary through usage lines and paragraphs to titled sections of terms with
// their explanations. GameOptions::answer_without_playing() prints the whole for --help and the
// usage after a command-line error, and takes the name from here as the start of its version and
// error lines. The options are described here but parsed in GameOptions::parse(), so a change to
// one needs the same change in the other.
const HelpText& GameHelp::help() {
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid. The values are matched by position, so their order matters. Neighbouring string
    // literals join with nothing between them: the pieces need their own spaces at the breaks, and
    // a lost comma would merge two entries. Some values repeat what the code sets: 1280x720 and 1
    // second are GameOptions defaults, 3600 is MAX_AFTER, and the panel names also appear in the
    // --menu error.
    static const HelpText text{
        "combrite",
        "a logic puzzle on boards of hexagonal cells",
        {"[--size WxH] [--verbose] [--screenshot FILE [--after SECONDS]] "
         "[--menu STATE | LEVEL_FILE | --code CODE | --editor [LEVEL]]",
         "--help | --version"},
        {"Every cell of a level is secretly blue or black. Revealed cells and the line markers beside the board "
         "carry numbers that count blue cells: a black cell counts its blue neighbours, a blue cell the blue "
         "cells of its flower (the eighteen cells up to two steps away), a line marker the blue cells along its "
         "line. A number in braces says its blue cells lie together, one between dashes that they do not.",
         "Mark hidden cells blue or black, then confirm: when every mark is right the marked cells are "
         "revealed; when any is wrong nothing is revealed and a mistake is counted. A level is complete when "
         "every cell is revealed.",
         "The game opens on its menu: the campaign, the vault's folders of levels by board size, the community "
         "board and the settings. A level file given on the command line is played on its own, and nothing is "
         "recorded for it; --editor opens the level editor."},
        {{"Options",
          {{"--size WxH", "the window's size in pixels (1280x720)"},
           {"--verbose", "print per-click traces too, as COMBRITE_LOG=debug does"},
           {"--screenshot FILE", "run without a window on a fake clock and write the last frame as a PNG"},
           {"--after SECONDS", "how long the screenshot run lasts, 0 to 3600 (1)"},
           {"--menu STATE", "open the menu on a panel: main, campaign, extra, vault, vault_stats, community, "
                            "settings or random"},
           {"LEVEL_FILE", "play this level file on its own"},
           {"--code CODE", "play the random level of a code such as M3-8F2K-Q, the same board on any device"},
           {"--editor [LEVEL]", "open the level editor, on the level file LEVEL when given"},
           {"--help", "show this help"},
           {"--version", "print the version"}}},
         {"Controls",
          {{"click, tap", "cycle a hidden cell's mark: blue, black, none (right click goes the other way)"},
           {"Enter, swipe up", "confirm the marks"},
           {"H", "mark the cells that follow from the numbers; press again to confirm them"},
           {"Z", "undo"},
           {"A", "auto-count: numbers show how many of their blue cells are still hidden"},
           {"wheel, pinch", "zoom; 0 sets the zoom to 100%"},
           {"F, two-finger double tap", "fit the board to the screen again"},
           {"middle drag, two fingers", "move the board"},
           {"Ctrl+O, Ctrl+S", "open or save a level file"},
           {"Escape, back", "the pause menu"}}},
         {"Files",
          {{"$XDG_DATA_HOME/combrite/save_data.json",
            "settings and progress (XDG_DATA_HOME is ~/.local/share when unset)"},
           {"share/combrite", "the shipped levels, vault folders, sounds and music, beside the program's folder "
                              "or under the install prefix"}}},
         {"Environment",
          {{"COMBRITE_COMMUNITY_URL", "the community board's site, for a mirror or a test server; the "
                                      "board's path and query are added to it (community-server.md in the "
                                      "documentation tells what the server must answer)"},
           {"COMBRITE_LOG", "debug prints per-click traces too"},
           {"XDG_DATA_HOME", "the folder of user data that holds combrite/save_data.json; ignored unless an "
                             "absolute path"}}},
         {"Exit status",
          {{"0", "the game ended normally or the screenshot was written"},
           {"1", "the game's resources were not found (the folders looked in are printed), the window did not "
                 "open, or the screenshot could not be written"},
           {"2", "the command line is wrong (the usage is printed)"},
           {"3", "the level file cannot be read"}}},
         {"See also",
          {{"combrite-level(1)", "check, prove, make and draw levels"},
           {"/usr/share/doc/combrite/docs/level-format.md", "the level format, for writing levels by hand"}}}}};
    // Callers share this one object and can only read it. The exit status section describes what
    // main() returns: missing resources, a window that does not open and a failed screenshot share
    // one code, while a wrong command line and an unreadable level file each have their own.
    return text;
}

}  // namespace combrite
