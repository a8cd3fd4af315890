// The level's details as the editor's form shows them: title, author and the two description
// lines, each in a text field (the phone's keyboard opens on a tap in the browser). Apply hands
// the four texts on; Cancel keeps the level as it was.
#pragma once

#include <array>
#include <string>

#include "core/Signal.hpp"
#include "gui/ConfirmationDialog.hpp"
#include "model/LevelLoader.hpp"

namespace combrite {

class LineEdit;

class LevelDetailsForm : public ConfirmationDialog {
public:
    // The record's keys, in the order the fields stand.
    static constexpr std::array<const char*, 4> KEYS{"title", "author", "info1", "info2"};

    explicit LevelDetailsForm(const LevelRecord& record);

    LineEdit* field(const char* key) const;
    // The four texts, each on one line and trimmed.
    LevelRecord details() const;

    Signal<const LevelRecord&> applied;
};

}  // namespace combrite
