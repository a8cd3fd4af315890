// solve: plays a level with the hint key alone (the step solver, or with --full also the
// whole-board reasoning after it) and reports how far it gets and which stages found the steps.
#include <iostream>

#include <nlohmann/json.hpp>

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

nlohmann::json per_stage(const std::array<int, HintSearch::STAGE_COUNT>& counts, bool full) {
    nlohmann::json out = nlohmann::json::object();
    const int stages = full ? HintSearch::STAGE_COUNT : 3;
    for (int i = 0; i < stages; ++i) out[std::string(HintSearch::STAGE_NAMES[i])] = counts[i];
    return out;
}

nlohmann::json as_json(const StepSolverRun::Result& r, bool full) {
    return {{"solved", r.solved},
            {"steps", r.steps},
            {"stages", per_stage(r.cells, full)},
            {"stage_steps", per_stage(r.stage_steps, full)},
            {"unrevealed", r.unrevealed},
            {"wrong_marks", r.wrong_marks}};
}

void print_text(const std::string& path, const StepSolverRun::Result& r, bool full) {
    std::cout << path << ": ";
    if (r.wrong_marks > 0) {
        std::cout << "solver fault: " << r.wrong_marks << " wrong marks at step " << r.steps + 1 << '\n';
    } else if (r.solved) {
        std::cout << "solved in " << r.steps << " steps\n";
    } else {
        std::cout << "stuck after " << r.steps << " steps, " << r.unrevealed << " cells left\n";
    }
    std::cout << "  cells deduced (steps):";
    const int stages = full ? HintSearch::STAGE_COUNT : 3;
    for (int i = 0; i < stages; ++i) {
        std::cout << (i ? ", " : " ") << HintSearch::STAGE_NAMES[i] << ' ' << r.cells[i] << " (" << r.stage_steps[i]
                  << ')';
    }
    std::cout << '\n';
}

}  // namespace

int run_solve(const Args& args) {
    Args rest;
    bool full = false;
    for (const std::string& a : args) {
        if (a == "--full") full = true;
        else rest.push_back(a);
    }
    const FileArgs parsed = FileArgs::parse(rest);
    if (const std::string fault = parsed.fault(1, 1); !fault.empty()) return LevelToolHelp::usage_error("solve", fault);
    const bool json = parsed.json;
    const std::vector<std::string>& files = parsed.files;
    LevelFile level(files[0]);
    if (!level.ok()) {
        std::cerr << TextPreview::of(level.path, LevelLoader::PATH_PREVIEW_CHARS) << ": " << level.error << '\n';
        return ExitCode::UNREADABLE;
    }
    const StepSolverRun::Result r = StepSolverRun::run(level.board, full);
    if (json) std::cout << Json::stringify(as_json(r, full)) << '\n';
    else print_text(level.path, r, full);
    if (r.wrong_marks > 0) return ExitCode::FAULT;
    return r.solved ? ExitCode::SUCCESS : ExitCode::NO;
}

}  // namespace combrite
