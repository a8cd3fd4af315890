// The two directions of FS.syncfs, one at a time: a change that arrives during a copy is copied
// by one more pass when that copy ends.
#include "web/IdbfsStorage.hpp"

#include <emscripten.h>

#include "base/Log.hpp"

extern "C" {
EMSCRIPTEN_KEEPALIVE void combrite_idbfs_synced(combrite::IdbfsStorage* storage, int loading, int ok) {
    storage->on_sync_finished(loading != 0, ok != 0);
}
}

namespace {

EM_JS(void, idbfs_mount_and_load, (const char* folder, void* storage), {
    var path = UTF8ToString(folder);
    try { FS.mkdirTree(path); } catch (e) {}
    try {
        FS.mount(IDBFS, {}, path);
    } catch (e) {
        console.error("IDBFS mount failed: " + e);
        _combrite_idbfs_synced(storage, 1, 0);
        return;
    }
    FS.syncfs(true, function(err) { _combrite_idbfs_synced(storage, 1, err ? 0 : 1); });
});

EM_JS(void, idbfs_save, (void* storage), {
    FS.syncfs(false, function(err) { _combrite_idbfs_synced(storage, 0, err ? 0 : 1); });
});

// Tells the page that every change so far is in the database.
EM_JS(void, report_saved, (), {
    if (Module.onStorageSaved) Module.onStorageSaved();
});

}  // namespace

namespace combrite {

void IdbfsStorage::load(const std::string& folder, std::function<void()> on_loaded) {
    on_loaded_ = std::move(on_loaded);
    idbfs_mount_and_load(folder.c_str(), this);
}

void IdbfsStorage::user_files_changed() {
    if (saving_) {
        save_again_ = true;
        return;
    }
    _start_save();
}

void IdbfsStorage::_start_save() {
    saving_ = true;
    save_again_ = false;
    idbfs_save(this);
}

void IdbfsStorage::on_sync_finished(bool loading, bool ok) {
    if (loading) {
        if (!ok) Log::error("ERROR: Browser storage could not be read; progress lasts only until the page closes");
        if (auto done = std::move(on_loaded_)) done();
        return;
    }
    if (!ok) Log::error("ERROR: Browser storage could not be written");
    saving_ = false;
    if (save_again_) _start_save();
    else if (ok) report_saved();
}

}  // namespace combrite
