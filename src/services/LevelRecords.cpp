// Records are read leniently: a member of the wrong shape counts as no record and is replaced.
#include "services/LevelRecords.hpp"

#include <algorithm>
#include <cmath>

namespace combrite {

namespace {

std::optional<LevelBest> record_of(const nlohmann::json& entry) {
    if (!entry.is_object()) return std::nullopt;
    const auto time = entry.find("best_time");
    const auto mistakes = entry.find("fewest_mistakes");
    // The time may be a whole number or a fraction, but a mistake count stored as 2.0 is a float
    // and makes the entry no record.
    if (time == entry.end() || !time->is_number() || mistakes == entry.end() || !mistakes->is_number_integer()) {
        return std::nullopt;
    }
    const double seconds = time->get<double>();
    const auto count = mistakes->get<long long>();
    // NaN would pass the `< 0` test, hence the separate finite check. The upper limit, itself
    // still accepted, keeps the cast to int below from losing anything.
    if (!std::isfinite(seconds) || seconds < 0 || count < 0 || count > 1'000'000) return std::nullopt;
    return LevelBest{seconds, static_cast<int>(count)};
}

}  // namespace

std::optional<LevelBest> LevelRecords::of(const nlohmann::json& document, const std::string& key) {
    const auto records = document.find(MEMBER);
    // find() also gives end() when the document is not an object, so such a document simply has no
    // records.
    if (records == document.end() || !records->is_object()) return std::nullopt;
    const auto entry = records->find(key);
    return entry == records->end() ? std::nullopt : record_of(*entry);
}

RecordUpdate LevelRecords::add(nlohmann::json& document, const std::string& key, double seconds, int mistakes) {
    // The old record has to be read before the entry is overwritten below, as new_best_time()
    // compares against it.
    RecordUpdate update{{seconds, mistakes}, of(document, key)};
    if (update.before) {
        // Each minimum is taken on its own, so a record can combine two runs: 40 s with 2
        // mistakes, then 50 s with none, is stored as 40 s with none.
        update.record.best_time = std::min(update.before->best_time, seconds);
        update.record.fewest_mistakes = std::min(update.before->fewest_mistakes, mistakes);
    }
    // Indexing a string, number or array by key would throw, so a member of another type is
    // replaced by an empty object first.
    if (!document.contains(MEMBER) || !document[MEMBER].is_object()) document[MEMBER] = nlohmann::json::object();
    document[MEMBER][key] = {{"best_time", update.record.best_time}, {"fewest_mistakes", update.record.fewest_mistakes}};
    return update;
}

void LevelRecords::keep_better(nlohmann::json& mine, const nlohmann::json& theirs) {
    const auto a = record_of(mine);
    const auto b = record_of(theirs);
    // With no valid entry in `theirs`, `mine` stays untouched, even if it is malformed too.
    if (!b) return;
    if (!a) {
        mine = theirs;
        return;
    }
    // Rebuilt from the two known values, so other members of either entry are dropped here,
    // whereas the copy above takes `theirs` whole.
    mine = {{"best_time", std::min(a->best_time, b->best_time)},
            {"fewest_mistakes", std::min(a->fewest_mistakes, b->fewest_mistakes)}};
}

int LevelRecords::perfect_count(const nlohmann::json& document, std::string_view prefix) {
    const auto records = document.find(MEMBER);
    if (records == document.end() || !records->is_object()) return 0;
    int count = 0;
    for (const auto& [key, entry] : records->items()) {
        const auto record = record_of(entry);
        // Malformed entries are not counted, and an empty prefix matches every key.
        if (key.starts_with(prefix) && record && record->perfect()) ++count;
    }
    return count;
}

}  // namespace combrite
