// solve: plays a level with the step solver alone and reports how far it gets.
#include <iostream>

#include <nlohmann/json.hpp>

#include "ExitCode.hpp"
#include "FileArgs.hpp"
#include "LevelCommands.hpp"
#include "Json.hpp"
#include "LevelFile.hpp"
#include "LevelToolHelp.hpp"
#include "TextPreview.hpp"
#include "StepSolverRun.hpp"

namespace combrite {

namespace {

nlohmann::json as_json(const StepSolverRun::Result& r) {
    return {{"solved", r.solved},
            {"steps", r.steps},
            {"stages", {{"exact", r.exact}, {"togetherness", r.togetherness}, {"interaction", r.interaction}}},
            {"unrevealed", r.unrevealed},
            {"wrong_marks", r.wrong_marks}};
}

void print_text(const std::string& path, const StepSolverRun::Result& r) {
    std::cout << TextPreview::of(path, LevelLoader::PATH_PREVIEW_CHARS) << ": ";
    if (r.wrong_marks > 0) {
        std::cout << "solver fault: " << r.wrong_marks << " wrong marks at step " << r.steps + 1 << '\n';
    } else if (r.solved) {
        std::cout << "solved in " << r.steps << " steps\n";
    } else {
        std::cout << "stuck after " << r.steps << " steps, " << r.unrevealed << " cells left\n";
    }
    std::cout << "  cells deduced: exact " << r.exact << ", togetherness " << r.togetherness << ", interaction "
              << r.interaction << '\n';
}

}  // namespace

int run_solve(const Args& args) {
    const FileArgs parsed = FileArgs::parse(args);
    if (const std::string fault = parsed.fault(1, 1); !fault.empty()) return LevelToolHelp::usage_error("solve", fault);
    const bool json = parsed.json;
    const std::vector<std::string>& files = parsed.files;
    LevelFile level(files[0]);
    if (!level.ok()) {
        std::cerr << TextPreview::of(level.path, LevelLoader::PATH_PREVIEW_CHARS) << ": " << level.error << '\n';
        return ExitCode::UNREADABLE;
    }
    const StepSolverRun::Result r = StepSolverRun::run(level.board);
    if (json) std::cout << Json::stringify(as_json(r)) << '\n';
    else print_text(level.path, r);
    if (r.wrong_marks > 0) return ExitCode::FAULT;
    return r.solved ? ExitCode::SUCCESS : ExitCode::NO;
}

}  // namespace combrite
