// User storage in the browser: the user folder is an IDBFS mount, a file tree in memory that is
// copied to and from the browser's database. load() fills it from the database once, before the
// save is first read; every change is copied back straight after the atomic write that made it.
#pragma once

#include <functional>
#include <string>

#include "io/StorageSync.hpp"

namespace combrite {

class IdbfsStorage : public StorageSync {
public:
    // Mounts `folder` and loads what the database holds; `on_loaded` runs once that is done,
    // also when the database cannot be opened (storage then lasts only as long as the page).
    void load(const std::string& folder, std::function<void()> on_loaded);
    void user_files_changed() override;

    // Called from the page's side when a copy in either direction has finished.
    void on_sync_finished(bool loading, bool ok);

private:
    void _start_save();

    std::function<void()> on_loaded_;
    bool saving_ = false;
    bool save_again_ = false;
};

}  // namespace combrite
