// The game's help: how to start it, how to play, where it keeps things, what its exit codes mean.
#include "GameHelp.hpp"

namespace combrite {

const HelpText& GameHelp::help() {
    static const HelpText text{
        "combrite",
        "a logic puzzle on boards of hexagonal cells",
        {"[--size WxH]", "--screenshot FILE [--after SECONDS] [--size WxH]", "--help | --version"},
        {"Every cell of a level is secretly blue or black. Revealed cells and the line markers beside the board "
         "carry numbers that count blue cells: a black cell counts its blue neighbours, a blue cell the blue "
         "cells of its flower (the eighteen cells up to two steps away), a line marker the blue cells along its "
         "line. A number in braces says its blue cells lie together, one between dashes that they do not.",
         "Mark hidden cells blue or black, then confirm: when every mark is right the marked cells are "
         "revealed; when any is wrong nothing is revealed and a mistake is counted. A level is complete when "
         "every cell is revealed."},
        {{"Options",
          {{"--size WxH", "the window's size in pixels (1280x720)"},
           {"--screenshot FILE", "run without a window on a fake clock and write the last frame as a PNG"},
           {"--after SECONDS", "how long the screenshot run lasts, 0 to 3600 (1)"},
           {"--help", "show this help"},
           {"--version", "print the version"}}},
         {"Controls",
          {{"click, tap", "cycle a hidden cell's mark: blue, black, none (right click goes the other way)"},
           {"Enter, swipe up", "confirm the marks"},
           {"H", "mark the cells that follow from the numbers; press again to confirm them"},
           {"Z", "undo"},
           {"A", "auto-count: numbers show how many of their blue cells are still hidden"},
           {"wheel, pinch", "zoom; 0 sets the zoom to 100%"},
           {"middle drag, two fingers", "move the board"},
           {"Escape, back", "the pause menu"}}},
         {"Files",
          {{"$XDG_DATA_HOME/combrite/save_data.json",
            "settings and progress (XDG_DATA_HOME is ~/.local/share when unset)"},
           {"share/combrite", "the shipped levels, vault folders, sounds and music, beside the program's folder "
                              "or under the install prefix"}}},
         {"Environment",
          {{"COMBRITE_COMMUNITY_URL", "the community board's address, for a mirror or a test server"}}},
         {"Exit status",
          {{"0", "the game ended normally or the screenshot was written"},
           {"1", "the game's resources were not found (the folders looked in are printed), the window did not "
                 "open, or the screenshot could not be written"},
           {"2", "the command line is wrong (the usage is printed)"}}}}};
    return text;
}

}  // namespace combrite
