// A fresh user storage folder for one test, removed afterwards.
#pragma once

#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

#include <nlohmann/json.hpp>

#include "base/ResourcePaths.hpp"

namespace combrite {

// Gives a test an empty directory under the system temp path and registers it with ResourcePaths
// as the user root. The constructor does all the setup and the destructor deletes the whole tree,
// so the folder lasts exactly as long as the object; the file helpers resolve plain names against
// that same folder.
class UserFolder {
public:
    UserFolder() {
        static int counter = 0;
        path_ = std::filesystem::temp_directory_path() /
                ("combrite-user-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        // A process that ended without running the destructor can leave a folder behind, and
        // process ids are reused, so old content is dropped first.
        std::filesystem::remove_all(path_);
        std::filesystem::create_directories(path_);
        ResourcePaths::set_user_root(path_);
    }
    ~UserFolder() { std::filesystem::remove_all(path_); }
    UserFolder(const UserFolder&) = delete;
    UserFolder& operator=(const UserFolder&) = delete;

    std::filesystem::path file(const std::string& name) const { return path_ / name; }
    bool exists(const std::string& name) const { return std::filesystem::exists(file(name)); }

    // The temporary stream closes at the end of the statement, so a following read() finds the
    // text written out.
    void write(const std::string& name, const std::string& text) const { std::ofstream(file(name)) << text; }
    std::string read(const std::string& name) const {
        std::ifstream in(file(name));
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    nlohmann::json read_json(const std::string& name) const { return nlohmann::json::parse(read(name)); }

private:
    std::filesystem::path path_;
};

}  // namespace combrite
