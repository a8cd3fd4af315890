// verify: proves each level fair (one solution, reached without guessing) and grades it.
#include <iostream>

#include <nlohmann/json.hpp>

#include "analysis/LevelVerifier.hpp"
#include "analysis/StepSolverRun.hpp"
#include "base/ExitCode.hpp"
#include "base/TextPreview.hpp"
#include "FileArgs.hpp"
#include "io/Json.hpp"
#include "LevelCommands.hpp"
#include "LevelFile.hpp"
#include "LevelToolHelp.hpp"

namespace combrite {

namespace {

nlohmann::json rounds_json(const VerifyReport& r) {
    nlohmann::json j = nlohmann::json::object();
    for (int g = 0; g < GRADE_COUNT; ++g) j[std::string(GRADE_NAMES[g])] = r.rounds[g];
    return j;
}

nlohmann::json as_json(const LevelFile& level, const VerifyReport& r, bool step_solver_finishes) {
    nlohmann::json j{{"file", level.path},
                     {"ok", r.fair()},
                     {"unique", r.unique},
                     {"no_guess", r.no_guess},
                     {"grade", std::string(grade_name(r.grade))},
                     {"rounds", rounds_json(r)},
                     {"step_solver_finishes", step_solver_finishes}};
    if (!r.error.empty()) j["error"] = r.error;
    if (!r.no_guess) j["hidden_left"] = r.hidden_left;
    return j;
}

void print_text(const LevelFile& level, const VerifyReport& r, bool step_solver_finishes) {
    std::cout << TextPreview::of(level.path, LevelLoader::PATH_PREVIEW_CHARS) << ": ";
    if (!r.error.empty()) {
        std::cout << "NOT FAIR: " << r.error << '\n';
        return;
    }
    if (r.fair()) {
        std::cout << "fair, grade " << grade_name(r.grade);
    } else {
        std::cout << "NOT FAIR: stuck with " << r.hidden_left << " hidden cells"
                  << (r.unique ? " (one solution, but a guess is needed)" : " (more than one solution)");
    }
    std::cout << "; rounds";
    for (int g = 0; g < GRADE_COUNT; ++g) std::cout << ' ' << GRADE_NAMES[g] << ' ' << r.rounds[g];
    std::cout << (step_solver_finishes ? "; the step solver finishes it\n" : "; the step solver alone gets stuck\n");
}

}  // namespace

int run_verify(const Args& args) {
    const FileArgs parsed = FileArgs::parse(args);
    if (const std::string fault = parsed.fault(1, SIZE_MAX); !fault.empty()) return LevelToolHelp::usage_error("verify", fault);
    const bool json = parsed.json;
    const std::vector<std::string>& files = parsed.files;
    int unfair = 0, unreadable = 0;
    for (const auto& f : files) {
        LevelFile level(f);
        VerifyReport report;
        if (!level.ok()) report.error = level.error;
        else report = LevelVerifier::verify(level.board);
        // The step solver's run reveals cells, so it comes after the verifier has read the board.
        const bool finishes = level.ok() && StepSolverRun::run(level.board).solved;
        unfair += !report.fair();
        unreadable += !level.ok();
        if (json) std::cout << Json::stringify(as_json(level, report, finishes)) << '\n';
        else print_text(level, report, finishes);
    }
    if (!json) std::cout << files.size() << " files, " << files.size() - unfair << " fair, " << unfair << " not\n";
    if (unreadable > 0) return ExitCode::UNREADABLE;
    return unfair == 0 ? ExitCode::SUCCESS : ExitCode::NO;
}

}  // namespace combrite
