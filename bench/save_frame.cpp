// The longest frame while the settings change every frame over a 3.8 MB save (a player dragging
// a volume slider, progress records of some thirty-seven thousand levels in the save): with the save
// written on the main loop, and handed to the save writer's thread as the game does.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>

#include "audio/NullAudioServer.hpp"
#include "base/Log.hpp"
#include "base/ResourcePaths.hpp"
#include "io/FileSystem.hpp"
#include "io/Json.hpp"
#include "presentation/AppTheme.hpp"
#include "sdl/HeadlessRunner.hpp"
#include "services/GameSettings.hpp"
#include "services/SaveDocument.hpp"
#include "services/SaveWriter.hpp"

namespace combrite {
namespace {

std::string large_save() {
    nlohmann::json records = nlohmann::json::object();
    for (int i = 0; records.size() < 37000; ++i) {
        records["res://vault/medium_13_1000/level_" + std::to_string(i) + ".combrite"] = {
            {"best_time", 100.0 + i % 977}, {"mistakes", i % 5}, {"date", "2026-12-30"}};
    }
    return Json::stringify({{"theme", 1}, {"music_volume", 0.8}, {"records", records}});
}

constexpr std::chrono::microseconds FRAME{16667};

// Argument 1: the save writer's thread, as the game runs; 0: every write on the main loop.
void BM_LongestFrameOfSettingsChanges(benchmark::State& state) {
    Log::set_info_to_console(false);
    const std::filesystem::path user = std::filesystem::temp_directory_path() / "combrite-bench-save";
    std::filesystem::remove_all(user);
    std::filesystem::create_directories(user);
    ResourcePaths::set_user_root(user);
    const std::string save = large_save();
    FileSystem::write_text(SaveDocument::PATH, save);
    NullAudioServer audio;
    AudioServer::set_current(&audio);
    HeadlessRunner runner({640, 360});
    double longest = 0.0;
    {
        std::unique_ptr<SaveWriter> writer = state.range(0) ? std::make_unique<SaveWriter>() : nullptr;
        AppTheme theme;
        GameSettings settings(theme);
        int frame = 0;
        for (auto _ : state) {
            const auto start = std::chrono::steady_clock::now();
            settings.set_sfx_volume((frame++ % 100) / 100.0);
            runner.step();
            longest = std::max(longest, std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
            std::this_thread::sleep_until(start + FRAME);  // the writer works while frames go on
        }
    }
    state.counters["longest_frame_ms"] = longest;
    state.counters["save_bytes"] = static_cast<double>(save.size());
    AudioServer::set_current(nullptr);
    std::filesystem::remove_all(user);
}
BENCHMARK(BM_LongestFrameOfSettingsChanges)->Arg(0)->Arg(1)->Iterations(60)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace combrite
