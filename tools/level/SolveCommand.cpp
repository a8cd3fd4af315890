// solve: plays a level with the hint key alone (the step solver, or with --full also the
// whole-board reasoning after it) and reports how far it gets and which stages found the steps.
#include <iostream>

#include <nlohmann/json.hpp>

#include "analysis/StepSolverRun.hpp"
#include "base/ExitCode.hpp"
#include "Counted.hpp"
#include "FileArgs.hpp"
#include "io/Json.hpp"
#include "LevelCommands.hpp"
#include "LevelFile.hpp"
#include "LevelToolHelp.hpp"

namespace combrite {

namespace {

nlohmann::json per_stage(const std::array<int, HintSearch::STAGE_COUNT>& counts, bool full) {
    nlohmann::json out = nlohmann::json::object();
    const int stages = full ? HintSearch::STAGE_COUNT : 3;
    for (int i = 0; i < stages; ++i) out[std::string(HintSearch::STAGE_NAMES[i])] = counts[i];
    return out;
}

// The outcome's first line: how far the run got.
std::string outcome(const StepSolverRun::Result& r) {
    // Wrong marks are tested before r.solved, so a run that finished with a wrong mark is still
    // reported as a fault. With r.steps at 4 the message names step 5.
    if (r.wrong_marks > 0) {
        return "solver fault: " + counted(r.wrong_marks, "wrong mark", "wrong marks") + " at step " +
               std::to_string(r.steps + 1);
    }
    if (r.solved) return "solved in " + counted(r.steps, "step", "steps");
    return "stuck after " + counted(r.steps, "step", "steps") + ", " + counted(r.unrevealed, "cell", "cells") + " left";
}

// An unreadable level returns its bare record before r is looked at, because run_solve leaves r
// unfilled in that case.
nlohmann::json as_json(const LevelFile& level, const StepSolverRun::Result& r, bool full) {
    nlohmann::json j = level.json_record();
    if (!level.ok()) return j;
    // Both conditions are needed: a board can end up solved and still carry wrong marks. The error
    // text comes from outcome(), so JSON and plain output give the same reason.
    j["ok"] = r.solved && r.wrong_marks == 0;
    if (!j["ok"]) j["error"] = outcome(r);
    j.update({{"solved", r.solved},
              {"steps", r.steps},
              {"stages", per_stage(r.cells, full)},
              {"stage_steps", per_stage(r.stage_steps, full)},
              {"unrevealed", r.unrevealed},
              {"wrong_marks", r.wrong_marks}});
    return j;
}

void print_text(const LevelFile& level, const StepSolverRun::Result& r, bool full) {
    std::cout << level.shown_path() << ": " << outcome(r) << "\n  cells deduced (steps):";
    // This must stay the same limit as in per_stage, or the text and JSON forms would list
    // different stages.
    const int stages = full ? HintSearch::STAGE_COUNT : 3;
    for (int i = 0; i < stages; ++i) {
        std::cout << (i ? ", " : " ") << HintSearch::STAGE_NAMES[i] << ' ' << r.cells[i] << " (" << r.stage_steps[i]
                  << ')';
    }
    std::cout << '\n';
}

}  // namespace

// The error for an unreadable level is reported first, and with --json a record is still printed
// for it. The exit code is then picked by severity: unreadable, then wrong marks, then solved or
// not.
int run_solve(const Args& args) {
    const FileArgs parsed = FileArgs::parse(args, {"--json", "--full"});
    if (const std::string fault = parsed.fault(1, 1); !fault.empty()) return LevelToolHelp::usage_error("solve", fault);
    const bool json = parsed.has("--json"), full = parsed.has("--full");
    LevelFile level(parsed.files[0]);
    StepSolverRun::Result r;
    if (level.ok()) r = StepSolverRun::run(level.board, full);
    else LevelToolHelp::error("solve", level.shown_path() + ": " + level.error);
    if (json) std::cout << Json::stringify(as_json(level, r, full)) << '\n';
    else if (level.ok()) print_text(level, r, full);
    if (!level.ok()) return ExitCode::UNREADABLE;
    // Checked before r.solved, so that a finished run with wrong marks cannot exit as a success.
    if (r.wrong_marks > 0) return ExitCode::FAULT;
    return r.solved ? ExitCode::SUCCESS : ExitCode::NO;
}

}  // namespace combrite
