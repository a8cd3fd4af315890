// Writes the save document off the main loop while it lives: each write's outcome comes back on
// the main loop. Made once by the game program; its end waits for the last write, so a quit never
// loses what was handed over.
#pragma once

#include <mutex>
#include <utility>
#include <vector>

#include "jobs/CompletedIoSource.hpp"
#include "services/SaveDocument.hpp"

namespace combrite {

class SaveWriter : public CompletedIoSource {
public:
    SaveWriter();
    ~SaveWriter() override;

    void deliver_completed() override;
    // From the writing thread: the outcome and who waits for it.
    void _hand_back(std::vector<SaveDocument::Done> done, FileSystem::WriteResult result);
    // Starts the writing thread.
    static void _start_worker();

private:
    std::mutex mutex_;
    std::vector<std::pair<std::vector<SaveDocument::Done>, FileSystem::WriteResult>> finished_;
};

}  // namespace combrite
