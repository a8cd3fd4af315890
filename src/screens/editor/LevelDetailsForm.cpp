// The details form: a label and a text field for each of the four lines.
#include "editor/LevelDetailsForm.hpp"

#include "gui/LineEdit.hpp"

namespace combrite {

namespace {

// Shows the level's details as editable fields and hands them on as a record when confirmed.
// LABELS runs parallel to KEYS: the same index gives a field's caption and its record key, so both
// must keep the same order and length.
constexpr std::array<const char*, 4> LABELS{"Title", "Author", "Description, first line", "Description, second line"};

std::string one_trimmed_line(std::string text) {
    for (char& c : text) {
        if (c == '\n' || c == '\r') c = ' ';
    }
    const auto first = text.find_first_not_of(" \t");
    // Text of blanks only becomes empty; substr would throw if it were given npos as its start.
    if (first == std::string::npos) return {};
    // For "  Hex one " first is 2 and the last non-blank is 8, so 7 characters are kept.
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

}  // namespace

LevelDetailsForm::LevelDetailsForm(const LevelRecord& record) : ConfirmationDialog("LevelDetailsForm") {
    set_title("Level Details");
    set_text("What players see of this level.");
    set_ok_button_text("Apply");
    set_cancel_button_text("Cancel");
    for (std::size_t i = 0; i < KEYS.size(); ++i) {
        content_->add_child(std::make_unique<Label>(std::string(KEYS[i]) + "Label", LABELS[i]));
        auto* edit = content_->add_child(std::make_unique<LineEdit>(KEYS[i]));
        auto it = record.find(KEYS[i]);
        // A key missing from the record leaves the field empty, showing its placeholder.
        if (it != record.end()) edit->set_text(it->second);
        edit->set_placeholder_text(LABELS[i]);
        edit->set_size_flags_horizontal(SIZE_EXPAND_FILL);
        edit->set_custom_minimum_size({0, BUTTON_HEIGHT});  // a field is tapped like a button
    }
    confirmed.connect(*this, [this] { applied.emit(details()); });
}

LineEdit* LevelDetailsForm::field(const char* key) const { return dynamic_cast<LineEdit*>(content_->find_child(key)); }

LevelRecord LevelDetailsForm::details() const {
    LevelRecord record;
    // Relies on the constructor having made one field per key, since field() returns null for an
    // unknown name.
    for (const char* key : KEYS) record[key] = one_trimmed_line(field(key)->text());
    return record;
}

}  // namespace combrite
