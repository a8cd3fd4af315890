// Bounding a pack by level size, level count and stored size.
#include "services/LevelPack.hpp"

#include "io/Json.hpp"
#include "model/LevelLoader.hpp"

namespace combrite {

LevelPack::Bounded LevelPack::bounded(const std::vector<std::string>& texts) {
    Bounded pack;
    std::size_t stored = 0;
    for (std::size_t i = 0; i < texts.size(); ++i) {
        // A text too large to read is passed over without ending the pack, so later ones still get
        // in.
        if (texts[i].size() > LevelLoader::MAX_TEXT_BYTES) continue;
        // Measured in JSON form, since quotes and escapes add bytes: a"b is 3 bytes as text but
        // counts 7 here, comma included.
        const std::size_t size = Json::stringify(texts[i]).size() + 1;  // with the separating comma
        // Stops at the first text that does not fit, even if a smaller one follows, so the pack
        // never has a gap caused by the total size.
        if (pack.texts.size() == MAX_LEVELS || stored + size > MAX_STORED_BYTES) break;
        stored += size;
        pack.texts.push_back(texts[i]);
    }
    // Counts both the oversized texts passed over and everything after the cut.
    pack.left_out = texts.size() - pack.texts.size();
    return pack;
}

std::string LevelPack::cut_line(const Bounded& pack) {
    return "Pack cut to " + std::to_string(pack.texts.size()) + " of " +
           std::to_string(pack.texts.size() + pack.left_out) + " levels: a pack keeps at most " +
           std::to_string(MAX_LEVELS) + " levels of at most " + std::to_string(LevelLoader::MAX_TEXT_BYTES) +
           " bytes each, " + std::to_string(MAX_STORED_BYTES) + " bytes in all";
}

}  // namespace combrite
