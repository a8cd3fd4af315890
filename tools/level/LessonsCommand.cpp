// lessons: which kinds of clue each level cannot do without, for checking what a level teaches.
#include <cstdint>
#include <iostream>

#include <nlohmann/json.hpp>

#include "analysis/LessonReport.hpp"
#include "base/ExitCode.hpp"
#include "FileArgs.hpp"
#include "LevelCommands.hpp"
#include "LevelFile.hpp"
#include "LevelToolHelp.hpp"

namespace combrite {

namespace {

nlohmann::json kind_list(const std::array<bool, HINT_KIND_COUNT>& which) {
    nlohmann::json out = nlohmann::json::array();
    for (int k = 0; k < HINT_KIND_COUNT; ++k) {
        if (which[k]) out.push_back(std::string(HINT_KIND_NAMES[k]));
    }
    return out;
}

}  // namespace

int run_lessons(const Args& args) {
    const FileArgs parsed = FileArgs::parse(args);
    if (const std::string fault = parsed.fault(1, SIZE_MAX); !fault.empty()) return LevelToolHelp::usage_error("lessons", fault);
    const auto& [json, files, error] = parsed;
    int unreadable = 0;
    for (const auto& f : files) {
        LevelFile level(f);
        if (!level.ok()) {
            std::cerr << f << ": " << level.error << '\n';
            ++unreadable;
            continue;
        }
        const Lessons lessons = LessonReport::of(level.board);
        if (json) {
            std::cout << nlohmann::json{{"file", f},
                                        {"fair", lessons.report.fair()},
                                        {"grade", std::string(grade_name(lessons.report.grade))},
                                        {"widest_step", lessons.widest_step.hints},
                                        {"widest_step_exact", lessons.widest_step.exact},
                                        {"rounds", lessons.rounds},
                                        {"present", kind_list(lessons.present)},
                                        {"needs", kind_list(lessons.needed)}}
                             .dump()
                      << '\n';
            continue;
        }
        std::cout << f << ": ";
        if (!lessons.report.fair()) {
            std::cout << "NOT FAIR\n";
            continue;
        }
        std::cout << "grade " << grade_name(lessons.report.grade) << ", widest step "
                  << (lessons.widest_step.exact ? "" : "at least ") << lessons.widest_step.hints << " hints"
                  << (lessons.widest_step.exact ? "" : " (the search stopped there)") << ", " << lessons.rounds
                  << " rounds; needs";
        const auto needed = lessons.needed_kinds();
        if (needed.empty()) std::cout << " no single kind";
        for (HintKind k : needed) std::cout << ' ' << hint_kind_name(k);
        std::cout << '\n';
    }
    return unreadable == 0 ? ExitCode::SUCCESS : ExitCode::UNREADABLE;
}

}  // namespace combrite
