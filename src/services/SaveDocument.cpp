// Procedures R and W of the save document, with the copy of a damaged document.
#include "SaveDocument.hpp"

#include <optional>
#include <string>

#include "FileSystem.hpp"
#include "Json.hpp"
#include "Log.hpp"

namespace combrite {

namespace {

std::optional<nlohmann::json> parse_object(const std::string& text) {
    auto value = Json::parse(text);
    if (!value || !value->is_object()) return std::nullopt;
    return value;
}

}  // namespace

nlohmann::json SaveDocument::read() {
    const auto text = FileSystem::read_text(PATH);
    if (!text) return nlohmann::json::object();
    return parse_object(*text).value_or(nlohmann::json::object());
}

bool SaveDocument::write(const nlohmann::json& document) {
    if (!keep_unreadable_copy()) return false;
    return FileSystem::write_text(PATH, Json::stringify(document));
}

// True when the document may be replaced: it is missing, a readable object, or its bytes are safe.
bool SaveDocument::keep_unreadable_copy() {
    if (!FileSystem::file_exists(PATH)) return true;
    const auto text = FileSystem::read_text(PATH);
    if (!text || parse_object(*text)) return true;
    if (!FileSystem::write_text(CORRUPT_COPY_PATH, *text)) {
        Log::error("ERROR: Save file is unreadable and could not be copied aside; it is left unchanged");
        return false;
    }
    Log::error("Save file was unreadable; its old content is kept in save_data.corrupt.json");
    return true;
}

}  // namespace combrite
