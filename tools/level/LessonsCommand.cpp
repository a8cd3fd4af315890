// lessons: which kinds of clue each level cannot do without, for checking what a level teaches.
#include <cstdint>
#include <iostream>

#include <nlohmann/json.hpp>

#include "analysis/LessonReport.hpp"
#include "base/ExitCode.hpp"
#include "Counted.hpp"
#include "FileArgs.hpp"
#include "GradeRounds.hpp"
#include "io/Json.hpp"
#include "LevelCommands.hpp"
#include "LevelFile.hpp"
#include "LevelToolHelp.hpp"

namespace combrite {

namespace {

// Walks the kinds by number, so the names come out in the order of HINT_KIND_NAMES, whose entries
// must line up with the flags. With no flag set the result is an empty array, not null.
nlohmann::json kind_list(const std::array<bool, HINT_KIND_COUNT>& which) {
    nlohmann::json out = nlohmann::json::array();
    for (int k = 0; k < HINT_KIND_COUNT; ++k) {
        if (which[k]) out.push_back(std::string(HINT_KIND_NAMES[k]));
    }
    return out;
}

// An unreadable level keeps the plain record with the reader's error, so the default Lessons
// passed along with it is not read.
nlohmann::json as_json(const LevelFile& level, const Lessons& lessons) {
    nlohmann::json j = level.json_record();
    if (!level.ok()) return j;
    // Here ok changes from "the file reads" to "the level is fair". An unfair level gets an error
    // and no grade, but still the members below; a fair one keeps the null error.
    j["ok"] = lessons.report.fair();
    if (!lessons.report.fair()) j["error"] = "NOT FAIR";
    else j["grade"] = std::string(grade_name(lessons.report.grade));
    j.update({{"widest_step", lessons.widest_step.hints},
              {"widest_step_exact", lessons.widest_step.exact},
              {"rounds", GradeRounds::json(lessons.report.rounds)},
              {"present", kind_list(lessons.present)},
              {"needs", kind_list(lessons.needed)}});
    return j;
}

void print_text(const LevelFile& level, const Lessons& lessons) {
    std::cout << level.shown_path() << ": ";
    if (!lessons.report.fair()) {
        std::cout << "NOT FAIR\n";
        return;
    }
    // When the search stopped early the hint count is only a lower bound, so the wording on both
    // sides of it changes.
    std::cout << "grade " << grade_name(lessons.report.grade) << ", widest step "
              << (lessons.widest_step.exact ? "" : "at least ") << counted(lessons.widest_step.hints, "hint", "hints")
              << (lessons.widest_step.exact ? "" : " (the search stopped there)") << ", "
              << counted(lessons.rounds, "round", "rounds") << "; needs";
    const auto needed = lessons.needed_kinds();
    if (needed.empty()) std::cout << " no single kind";
    for (HintKind k : needed) std::cout << ' ' << hint_kind_name(k);
    std::cout << '\n';
}

}  // namespace

int run_lessons(const Args& args) {
    const FileArgs parsed = FileArgs::parse(args);
    if (const std::string fault = parsed.fault(1, SIZE_MAX); !fault.empty()) return LevelToolHelp::usage_error("lessons", fault);
    const bool json = parsed.has("--json");
    int unreadable = 0, unfair = 0;
    for (const auto& f : parsed.files) {
        const LevelFile level(f);
        Lessons lessons;
        if (level.ok()) {
            lessons = LessonReport::of(level.board);
            // The bool adds 0 or 1. An unfair or unreadable file does not end the loop, so the
            // files after it are still reported.
            unfair += !lessons.report.fair();
        } else {
            LevelToolHelp::error("lessons", level.shown_path() + ": " + level.error);
            ++unreadable;
        }
        // With --json an unreadable file gets a record here besides its line on standard error; in
        // text form it gets that line alone.
        if (json) std::cout << Json::stringify(as_json(level, lessons)) << '\n';
        else if (level.ok()) print_text(level, lessons);
    }
    // Tested first so that unreadable outranks unfair: one file of each kind gives UNREADABLE.
    if (unreadable > 0) return ExitCode::UNREADABLE;
    return unfair == 0 ? ExitCode::SUCCESS : ExitCode::NO;
}

}  // namespace combrite
