// verify: proves each level fair (one solution, reached without guessing) and grades it.
#include <iostream>

#include <nlohmann/json.hpp>

#include "analysis/LevelVerifier.hpp"
#include "analysis/StepSolverRun.hpp"
#include "base/ExitCode.hpp"
#include "base/TextPreview.hpp"
#include "Counted.hpp"
#include "FileArgs.hpp"
#include "GradeRounds.hpp"
#include "io/Json.hpp"
#include "LevelCommands.hpp"
#include "LevelFile.hpp"
#include "LevelToolHelp.hpp"

namespace combrite {

namespace {

// Meant for reports where fair() is false. A unique solution with cells still hidden means that
// reasoning ran out, which is a different problem for the designer than several solutions.
std::string unfairness(const VerifyReport& r) {
    return "NOT FAIR: stuck with " + counted(r.hidden_left, "hidden cell", "hidden cells") +
           (r.unique ? " (one solution, but a guess is needed)" : " (more than one solution)");
}

// For an unreadable level the bare record is returned, since its report was never filled by the
// verifier.
nlohmann::json as_json(const LevelFile& level, const VerifyReport& r, bool step_solver_finishes) {
    nlohmann::json j = level.json_record();
    if (!level.ok()) return j;
    j["ok"] = r.fair();
    if (!r.fair()) j["error"] = unfairness(r);
    j.update({{"unique", r.unique},
              {"no_guess", r.no_guess},
              {"rounds", GradeRounds::json(r.rounds)},
              {"step_solver_finishes", step_solver_finishes}});
    // A record has either a grade or a hidden_left count, never both, so readers should look at
    // "ok" first.
    if (r.fair()) j["grade"] = std::string(grade_name(r.grade));
    else j["hidden_left"] = r.hidden_left;
    return j;
}

void print_text(const LevelFile& level, const VerifyReport& r, bool step_solver_finishes) {
    std::cout << level.shown_path() << ": " << (r.fair() ? "fair, grade " + std::string(grade_name(r.grade)) : unfairness(r))
              << "; rounds " << GradeRounds::text(r.rounds)
              << (step_solver_finishes ? "; the step solver finishes it\n" : "; the step solver alone gets stuck\n");
}

}  // namespace

// Files are handled one after another, and an unreadable one is reported and counted without
// stopping the rest. The exit code covers the whole batch, so a single bad file among many decides
// it.
int run_verify(const Args& args) {
    const FileArgs parsed = FileArgs::parse(args);
    // At least one file is required, and SIZE_MAX leaves the number of files without a practical
    // upper limit.
    if (const std::string fault = parsed.fault(1, SIZE_MAX); !fault.empty()) return LevelToolHelp::usage_error("verify", fault);
    const bool json = parsed.has("--json");
    int unfair = 0, unreadable = 0;
    for (const auto& f : parsed.files) {
        LevelFile level(f);
        VerifyReport report;
        bool finishes = false;
        if (level.ok()) {
            report = LevelVerifier::verify(level.board);
            // The step solver's run reveals cells, so it comes after the verifier has read the board.
            finishes = StepSolverRun::run(level.board).solved;
        } else {
            LevelToolHelp::error("verify", level.shown_path() + ": " + level.error);
        }
        // The bools add as 0 or 1. An unreadable level still has a default report, so level.ok()
        // guards the second sum and keeps a file from being counted twice. The summary relies on
        // this: 5 files with 1 unfair and 2 unreadable leave 5 - 1 - 2 = 2 fair.
        unreadable += !level.ok();
        unfair += level.ok() && !report.fair();
        if (json) std::cout << Json::stringify(as_json(level, report, finishes)) << '\n';
        else if (level.ok()) print_text(level, report, finishes);
    }
    // The summary is left out with --json, so that the output consists of the per-file records
    // alone.
    if (!json) {
        const auto files = static_cast<std::int64_t>(parsed.files.size());
        std::cout << counted(files, "file", "files") << ", " << files - unfair - unreadable << " fair, " << unfair
                  << " not, " << unreadable << " unreadable\n";
    }
    // Unreadable files outrank unfair ones: a batch with both exits as UNREADABLE.
    if (unreadable > 0) return ExitCode::UNREADABLE;
    return unfair == 0 ? ExitCode::SUCCESS : ExitCode::NO;
}

}  // namespace combrite
