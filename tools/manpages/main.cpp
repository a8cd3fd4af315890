// combrite-manpages: writes the manual pages combrite(6) and combrite-level(1) from the programs' help texts.
//   combrite-manpages FOLDER
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>

#include "app/GameHelp.hpp"
#include "LevelToolHelp.hpp"
#include "ProjectVersion.hpp"

namespace fs = std::filesystem;
using namespace combrite;

namespace {

// One check at the end covers every failure: a stream that did not open stays failed through the
// write and the close. The close has to come before the check, because buffered text may reach the
// disk only then.
bool write(const fs::path& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary);
    out << text;
    out.close();
    if (!out) std::cerr << "combrite-manpages: cannot write " << path.string() << '\n';
    return static_cast<bool>(out);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: combrite-manpages FOLDER\n";
        return 2;
    }
    const fs::path folder = argv[1];
    std::error_code ec;
    // The error code keeps this call from throwing. If the folder cannot be made, opening the
    // first page fails and write() reports it.
    fs::create_directories(folder, ec);
    const std::string version = std::string("combrite ") + PROJECT_VERSION;
    // The && stops at the first failure, so the second page is not attempted when the first could
    // not be written.
    const bool ok = write(folder / "combrite.6", GameHelp::help().manual_page(6, version)) &&
                    write(folder / "combrite-level.1",
                          LevelToolHelp::tool().manual_page(1, version, LevelToolHelp::commands()));
    return ok ? 0 : 1;
}
