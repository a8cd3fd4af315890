// Told after every change to user storage, for a platform whose user files live in memory and
// must be copied to lasting storage (the browser's database). The desktop needs none.
#pragma once

namespace combrite {

class StorageSync {
public:
    virtual ~StorageSync() = default;
    // A user file was replaced or removed.
    virtual void user_files_changed() = 0;

    static StorageSync* current();
    // The sync stays owned by the caller; nullptr leaves user storage as it is on disk.
    static void set_current(StorageSync* sync);
};

}  // namespace combrite
