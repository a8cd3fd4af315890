// Procedures R and W of the save document, with the copies of damaged documents and the
// document a failed write leaves unsaved.
#include "services/SaveDocument.hpp"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <system_error>

#include "base/FileAccess.hpp"
#include "base/Log.hpp"
#include "base/ResourcePaths.hpp"
#include "io/FileSystem.hpp"
#include "io/Json.hpp"

namespace combrite {

namespace {

namespace fs = std::filesystem;

// What a failed write meant to store, for the save file of that moment's user folder.
struct Unsaved {
    fs::path file;
    nlohmann::json document;
};
std::optional<Unsaved> g_unsaved;

bool has_unsaved() { return g_unsaved && g_unsaved->file == ResourcePaths::globalize(SaveDocument::PATH); }

std::optional<nlohmann::json> parse_object(const std::string& text) {
    auto value = Json::parse(text);
    if (!value || !value->is_object()) return std::nullopt;
    return value;
}

std::string copy_name(std::string_view path) { return fs::path(path.substr(path.find("//") + 2)).string(); }

// Moves every kept copy one place down, dropping the oldest, to free the first place.
void shift_copies() {
    std::error_code ec;
    const auto& copies = SaveDocument::CORRUPT_COPY_PATHS;
    for (std::size_t i = std::size(copies) - 1; i > 0; --i) {
        fs::rename(ResourcePaths::globalize(copies[i - 1]), ResourcePaths::globalize(copies[i]), ec);
    }
}

// Compared in a stream: a damaged document may be larger than a save is ever read.
bool same_bytes(const fs::path& a, const fs::path& b) {
    std::error_code ec_a, ec_b;
    if (!fs::is_regular_file(b, ec_b) || fs::file_size(a, ec_a) != fs::file_size(b, ec_b) || ec_a || ec_b) {
        return false;
    }
    std::ifstream first(a, std::ios::binary), second(b, std::ios::binary);
    return std::equal(std::istreambuf_iterator<char>(first), std::istreambuf_iterator<char>(),
                      std::istreambuf_iterator<char>(second), std::istreambuf_iterator<char>());
}

}  // namespace

void SaveDocument::check_at_start() {
    FileSystem::remove_stale_temporaries(PATH);
    if (_damage().empty()) return;
    _keep_unreadable_copy();
}

nlohmann::json SaveDocument::read() {
    if (has_unsaved()) return g_unsaved->document;
    const FileAccess::ReadResult file = FileAccess::read_file(PATH, MAX_BYTES);
    if (file.error != FileAccess::ReadError::NONE) return nlohmann::json::object();
    return parse_object(file.text).value_or(nlohmann::json::object());
}

bool SaveDocument::write(const nlohmann::json& document) {
    const FileSystem::WriteResult result =
        _keep_unreadable_copy() ? FileSystem::write_text(PATH, Json::stringify(document))
                                : FileSystem::WriteResult{"the unreadable old file could not be kept"};
    if (!result) {
        Log::error("ERROR: Could not open save file for writing: " + result.error +
                   "; the changes are kept and written at the next save");
        g_unsaved = Unsaved{ResourcePaths::globalize(PATH), document};
        return false;
    }
    if (has_unsaved()) g_unsaved.reset();
    return true;
}

// Why the document on disk cannot be read, or "" when it is missing or a readable object.
std::string SaveDocument::_damage() {
    const fs::path file = ResourcePaths::globalize(PATH);
    std::error_code ec;
    if (!fs::exists(fs::symlink_status(file, ec))) return {};
    const FileAccess::ReadResult read = FileAccess::read_file(PATH, MAX_BYTES);
    switch (read.error) {
        case FileAccess::ReadError::NONE: break;
        case FileAccess::ReadError::TOO_LARGE: return "it is larger than " + std::to_string(MAX_BYTES) + " bytes";
        default: return "it is " + std::string(FileAccess::describe(read.error));
    }
    const auto value = Json::parse(read.text);
    if (!value) return "it is not valid JSON";
    if (!value->is_object()) return "it is not a JSON object";
    return {};
}

// True when the document may be replaced: it is missing, a readable object, not a file whose
// bytes could be kept, or its bytes are safe in the first copy.
bool SaveDocument::_keep_unreadable_copy() {
    const std::string damage = _damage();
    if (damage.empty()) return true;
    const fs::path file = ResourcePaths::globalize(PATH);
    const fs::path first_copy = ResourcePaths::globalize(CORRUPT_COPY_PATHS[0]);
    std::error_code ec;
    if (!fs::is_regular_file(file, ec)) {
        Log::error("ERROR: Save file cannot be read: " + damage);
        return true;
    }
    if (same_bytes(file, first_copy)) return true;  // kept at an earlier start or write
    shift_copies();
    if (const FileSystem::WriteResult copied = FileSystem::copy_file(PATH, CORRUPT_COPY_PATHS[0]); !copied) {
        Log::error("ERROR: Save file is unreadable (" + damage + ") and could not be copied aside (" + copied.error +
                   "); it is left unchanged");
        return false;
    }
    Log::error("ERROR: Save file is unreadable (" + damage + "); its old content is kept in " +
               copy_name(CORRUPT_COPY_PATHS[0]));
    return true;
}

}  // namespace combrite
