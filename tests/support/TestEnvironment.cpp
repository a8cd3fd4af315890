// Linked into every test program: it runs headless, and user storage is a temporary folder of
// its own, removed at exit, so neither the tests nor a game program they start touch the real home.
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

namespace {

class TestEnvironment {
public:
    TestEnvironment() {
        std::string pattern = (std::filesystem::temp_directory_path() / "combrite-test-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr) std::abort();
        folder_ = pattern;
        ::setenv("XDG_DATA_HOME", folder_.c_str(), 1);
        ::setenv("SDL_VIDEODRIVER", "offscreen", 1);
        ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    }
    ~TestEnvironment() {
        std::error_code ec;
        std::filesystem::remove_all(folder_, ec);
    }
    TestEnvironment(const TestEnvironment&) = delete;
    TestEnvironment& operator=(const TestEnvironment&) = delete;

private:
    std::filesystem::path folder_;
};

const TestEnvironment environment;

}  // namespace
