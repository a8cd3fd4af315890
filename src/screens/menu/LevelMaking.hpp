// A level made away from the main loop, and the sign that says so while the frames go on:
// MAKING_TEXT followed by dots that step on. The Random panel and the Daily button make their
// levels through it.
#pragma once

#include <functional>
#include <string>

#include "jobs/BackgroundJob.hpp"

namespace combrite {

class Node;

class LevelMaking {
public:
    static constexpr const char* MAKING_TEXT = "Making a level";
    // How often the dots after MAKING_TEXT step on.
    static constexpr double DOT_INTERVAL = 0.3;

    // Runs `make` off the main loop and hands the level text it returns to `made` on the loop;
    // false, and nothing started, while a level is still being made.
    bool start(std::function<std::string()> make, std::function<void(const std::string&)> made);
    bool running() const { return job_.running(); }
    // A frame of `owner` went by while making: asks for the next one, so the sign moves however
    // still the rest of the screen is, and gives the dots to show now ("" to "...").
    std::string dots(double delta, Node& owner);

private:
    BackgroundJob job_;
    double making_for_ = 0.0;
};

}  // namespace combrite
