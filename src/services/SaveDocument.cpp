// Procedures R and W of the save document: the newest document kept in memory, writes handed to
// the save writer, damaged files moved aside, and the merge with what another instance wrote.
#include "services/SaveDocument.hpp"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <condition_variable>
#include <filesystem>
#include <iterator>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

#include "base/FileAccess.hpp"
#include "io/Json.hpp"
#include "base/Log.hpp"
#include "base/ResourcePaths.hpp"
#include "services/SaveMembers.hpp"
#include "services/SaveWriter.hpp"

namespace combrite {

namespace {

namespace fs = std::filesystem;
// Held by the store and, while it writes one, by the writer: a document only the store holds may
// be changed in place.
using Document = std::shared_ptr<nlohmann::json>;

// Enough of a file's identity to tell that someone else replaced or changed it.
struct FileStamp {
    bool exists = false;
    dev_t device = 0;
    ino_t inode = 0;
    off_t size = 0;
    long long modified_ns = 0;
    long long changed_ns = 0;
    bool operator==(const FileStamp&) const = default;
};

FileStamp stamp_of(const fs::path& file) {
    struct stat info {};
    if (::stat(file.c_str(), &info) != 0) return {};
    return {true,
            info.st_dev,
            info.st_ino,
            info.st_size,
            info.st_mtim.tv_sec * 1000000000LL + info.st_mtim.tv_nsec,
            info.st_ctim.tv_sec * 1000000000LL + info.st_ctim.tv_nsec};
}

// Everything below is shared by the main loop and the writing thread, under `mutex`, except
// `file`, which only the main loop changes.
struct Store {
    std::mutex mutex;
    std::condition_variable settled;
    fs::path file;
    Document latest = std::make_shared<nlohmann::json>(nlohmann::json::object());
    std::optional<FileStamp> stamp;  // the file as `latest` was read from or written to it
    bool unsaved = false;            // the last write failed: `latest` is what it meant to store
    bool queued = false;             // `latest` waits to be written
    std::vector<SaveDocument::Done> waiting;
    std::vector<Document> released;  // replaced documents, freed by the writer rather than the loop
    bool writing = false;
    bool worker_running = false;
    SaveWriter* writer = nullptr;
};

Store& store() {
    static Store s;
    return s;
}

fs::path copy_place(const fs::path& file, std::size_t i) {
    const std::string_view path = SaveDocument::CORRUPT_COPY_PATHS[i];
    return file.parent_path() / fs::path(path.substr(path.find("//") + 2)).filename();
}

// Renames the damaged file to the first copy's place, each older copy one place down. A rename
// never reads the file, however large it is.
std::string move_aside(const fs::path& file) {
    std::error_code ec;
    for (std::size_t i = std::size(SaveDocument::CORRUPT_COPY_PATHS) - 1; i > 0; --i) {
        fs::rename(copy_place(file, i - 1), copy_place(file, i), ec);
    }
    fs::rename(file, copy_place(file, 0), ec);
    return ec ? ec.message() : std::string();
}

// The file's document, or an empty object with the reason it cannot be read.
struct Loaded {
    nlohmann::json document = nlohmann::json::object();
    FileStamp stamp;
    std::vector<std::string> errors;
    bool replaceable = true;  // false when a damaged file could not be moved aside
};

std::string damage_of(const FileAccess::ReadResult& read, std::optional<nlohmann::json>& parsed) {
    switch (read.error) {
        case FileAccess::ReadError::NONE: break;
        case FileAccess::ReadError::TOO_LARGE:
            return "it is larger than " + std::to_string(SaveDocument::MAX_BYTES) + " bytes";
        default: return "it is " + std::string(FileAccess::describe(read.error));
    }
    parsed = Json::parse(read.text);
    if (!parsed) return "it is not valid JSON";
    if (!parsed->is_object()) return "it is not a JSON object";
    return {};
}

Loaded load(const fs::path& file, bool move_damaged) {
    Loaded loaded;
    loaded.stamp = stamp_of(file);
    std::error_code ec;
    if (!fs::exists(fs::symlink_status(file, ec))) return loaded;
    const FileAccess::ReadResult read = FileAccess::read_file(file.string(), SaveDocument::MAX_BYTES);
    std::optional<nlohmann::json> parsed;
    const std::string damage = damage_of(read, parsed);
    if (damage.empty()) {
        loaded.document = std::move(*parsed);
        SaveMembers::bound(loaded.document);
        return loaded;
    }
    if (!move_damaged) return loaded;
    if (!fs::is_regular_file(file, ec)) {
        loaded.errors.push_back("ERROR: Save file cannot be read: " + damage);
        return loaded;
    }
    if (const std::string failed = move_aside(file); !failed.empty()) {
        loaded.errors.push_back("ERROR: Save file is unreadable (" + damage + ") and could not be moved aside (" +
                                failed + "); it is left unchanged");
        loaded.replaceable = false;
        return loaded;
    }
    loaded.errors.push_back("ERROR: Save file is unreadable (" + damage + "); its old content is kept in " +
                            copy_place(file, 0).filename().string());
    loaded.stamp = stamp_of(file);
    return loaded;
}

// Other instances of the program write the same file: each read, merge and replace is theirs
// alone while it runs. The kernel drops the lock with a killed process.
class FolderLock {
public:
    explicit FolderLock(const fs::path& file)
        : fd_(::open((file.string() + ".lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600)) {
        if (fd_ >= 0) ::flock(fd_, LOCK_EX);
    }
    ~FolderLock() {
        if (fd_ >= 0) ::close(fd_);
    }
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

private:
    int fd_;
};

struct Written {
    FileSystem::WriteResult result;
    bool refused = false;  // over the bound: not kept for a retry, since every retry would fail too
    std::optional<nlohmann::json> merged;  // as written, when the file held entries it lacked
    FileStamp stamp;
    std::vector<std::string> errors;
};

Written put_on_disk(const fs::path& file, const nlohmann::json& document) {
    const FolderLock lock(file);
    Loaded on_disk = load(file, true);
    Written written;
    written.errors = std::move(on_disk.errors);
    if (!on_disk.replaceable) {
        written.result = {"the unreadable old file could not be kept"};
        return written;
    }
    if (nlohmann::json merged = document; SaveMembers::merge_added(merged, on_disk.document)) {
        written.merged = std::move(merged);
    }
    const std::string text = Json::stringify(written.merged ? *written.merged : document);
    if (text.size() > SaveDocument::MAX_BYTES) {
        written.result = {"the document would be " + std::to_string(text.size()) + " bytes, more than the " +
                          std::to_string(SaveDocument::MAX_BYTES) + " a save may hold"};
        written.refused = true;
    } else {
        written.result = FileSystem::write_text(file.string(), text);
    }
    written.stamp = stamp_of(file);
    return written;
}

// Only the main loop reads or changes it.
std::string& problem_text() {
    static std::string text;
    return text;
}

// The store follows the user folder of the moment (tests change it); what was handed over for
// the folder before is written there first.
void follow_user_folder() {
    const fs::path file = ResourcePaths::globalize(SaveDocument::PATH);
    Store& s = store();
    if (s.file == file) return;
    SaveDocument::flush();
    const std::lock_guard lock(s.mutex);
    s.file = file;
    s.latest = std::make_shared<nlohmann::json>(nlohmann::json::object());
    s.stamp.reset();
    s.unsaved = false;
    problem_text().clear();  // a new folder has had no write yet
}

void log_errors(const std::vector<std::string>& errors) {
    for (const std::string& line : errors) Log::error(line);
}

void set_problem(std::string text) {
    if (text == problem_text()) return;
    problem_text() = std::move(text);
    SaveDocument::problem_changed().emit();
}

// The sentence for the player: a refused document is dropped, a failed write is tried again.
std::string problem_of(const FileSystem::WriteResult& result, bool refused) {
    if (result) return {};
    return "Progress not saved (" + result.error + "). The last save is kept" +
           (refused ? "." : "; the game tries again at the next save.");
}

}  // namespace

void SaveDocument::check_at_start() {
    FileSystem::remove_stale_temporaries(PATH);
    follow_user_folder();
    Store& s = store();
    std::unique_lock lock(s.mutex);
    if (s.queued || s.writing || s.unsaved) return;
    Loaded loaded = load(s.file, true);
    s.latest = std::make_shared<nlohmann::json>(std::move(loaded.document));
    s.stamp = loaded.stamp;
    lock.unlock();
    log_errors(loaded.errors);
}

namespace {

// Under the store's lock: `latest` takes the file as it is now when another program changed it
// and nothing of this one waits to be written.
void take_changes_of_others(Store& s) {
    if (s.queued || s.writing || s.unsaved) return;
    const FileStamp now = stamp_of(s.file);
    if (s.stamp == now) return;
    Loaded loaded = load(s.file, false);
    s.released.push_back(std::move(s.latest));
    s.latest = std::make_shared<nlohmann::json>(std::move(loaded.document));
    s.stamp = loaded.stamp;
}

// Under the store's lock: `latest` waits to be written; true when the caller writes it at once.
bool queue_latest(Store& s, SaveDocument::Done done) {
    s.queued = true;
    s.waiting.push_back(std::move(done));
    if (!s.writer) return true;
    if (!s.worker_running) {
        s.worker_running = true;
        SaveWriter::_start_worker();
    }
    return false;
}

}  // namespace

nlohmann::json SaveDocument::read() {
    follow_user_folder();
    Store& s = store();
    const std::lock_guard lock(s.mutex);
    take_changes_of_others(s);
    return *s.latest;
}

void SaveDocument::write(nlohmann::json document, Done done) {
    follow_user_folder();
    SaveMembers::bound(document);
    Store& s = store();
    std::unique_lock lock(s.mutex);
    s.released.push_back(std::move(s.latest));
    s.latest = std::make_shared<nlohmann::json>(std::move(document));
    const bool now = queue_latest(s, std::move(done));
    lock.unlock();
    if (now) _write_next(false);
}

void SaveDocument::change(const std::function<bool(nlohmann::json&)>& change, Done done) {
    follow_user_folder();
    Store& s = store();
    std::unique_lock lock(s.mutex);
    take_changes_of_others(s);
    // The writer is writing this very document: the change goes into a copy.
    if (s.latest.use_count() > 1) s.latest = std::make_shared<nlohmann::json>(*s.latest);
    if (!change(*s.latest)) return;
    const bool now = queue_latest(s, std::move(done));
    lock.unlock();
    if (now) _write_next(false);
}

bool SaveDocument::_write_next(bool as_worker) {
    Store& s = store();
    std::unique_lock lock(s.mutex);
    if (!s.queued || s.writing) {
        if (as_worker) s.worker_running = false;
        return false;
    }
    const Document document = s.latest;
    const fs::path file = s.file;
    std::vector<Done> done;
    done.swap(s.waiting);
    s.queued = false;
    s.writing = true;
    lock.unlock();

    Written written = put_on_disk(file, *document);

    lock.lock();
    s.writing = false;
    std::vector<Document> released = std::move(s.released);  // let go of after the lock
    if (written.result) {
        s.unsaved = false;
        // A document queued meanwhile gets what another instance added at its own write.
        if (written.merged && !s.queued) {
            released.push_back(std::move(s.latest));
            s.latest = std::make_shared<nlohmann::json>(std::move(*written.merged));
        }
        s.stamp = written.stamp;
    } else if (written.refused) {
        s.unsaved = false;
        s.stamp.reset();  // the next read takes the file, which is kept as it was
    } else {
        s.unsaved = true;
    }
    // Log lines are written on the main loop, before the writers hear the outcome.
    done.insert(done.begin(), [errors = std::move(written.errors), refused = written.refused](
                                  const FileSystem::WriteResult& result) {
        log_errors(errors);
        if (refused) {
            Log::error("ERROR: Save file not written: " + result.error + "; the save on disk is kept as it was");
        } else if (!result) {
            Log::error("ERROR: Could not open save file for writing: " + result.error +
                       "; the changes are kept and written at the next save");
        }
        set_problem(problem_of(result, refused));
    });
    SaveWriter* writer = s.writer;
    if (writer) writer->_hand_back(std::move(done), written.result);
    s.settled.notify_all();
    lock.unlock();
    if (!writer) {
        for (auto& d : done) {
            if (d) d(written.result);
        }
    }
    return true;
}

void SaveDocument::flush() {
    Store& s = store();
    std::unique_lock lock(s.mutex);
    while (s.queued || s.writing) {
        if (s.writing) {
            s.settled.wait(lock);
            continue;
        }
        lock.unlock();
        _write_next(false);
        lock.lock();
    }
}

bool SaveDocument::erase() {
    follow_user_folder();
    flush();
    Store& s = store();
    const std::lock_guard lock(s.mutex);
    const bool gone = FileSystem::remove_file(s.file.string());
    s.latest = std::make_shared<nlohmann::json>(nlohmann::json::object());
    s.stamp = stamp_of(s.file);
    s.unsaved = false;
    return gone;
}

const std::string& SaveDocument::problem() { return problem_text(); }

Signal<>& SaveDocument::problem_changed() {
    static Signal<> changed;
    return changed;
}

void SaveDocument::_use_writer(SaveWriter* writer) {
    const std::lock_guard lock(store().mutex);
    store().writer = writer;
    store().worker_running = false;  // a worker of the writer before may never have run
}

}  // namespace combrite
