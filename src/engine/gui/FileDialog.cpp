// Browsing folders, filtering files and confirming a choice.
#include "gui/FileDialog.hpp"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "base/ResourcePaths.hpp"

namespace combrite {

namespace fs = std::filesystem;

namespace {

// Runs a file chooser whose state is the folder in dir_, the filters and the text of the name
// field. Changing the folder or the filters rebuilds the entry buttons through _refresh, and
// pressing an entry either changes folder, fills the field or confirms. Confirming goes through
// _confirm, which settles the final name, and ends in _choose, which emits file_selected. When
// saving over an existing file, a nested dialog stands between those two steps.
std::string lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
    return s;
}

// "*.ext" patterns match by suffix, "*" matches all, anything else by equal name.
bool matches(const std::string& pattern, const std::string& name) {
    if (pattern == "*") return true;
    // Only a leading star is a wildcard. For "*.png" the suffix is ".png", so "A.PNG" matches,
    // since both sides are lowered.
    if (pattern.starts_with("*")) return lower(name).ends_with(lower(pattern.substr(1)));
    return lower(name) == lower(pattern);
}

}  // namespace

FileDialog::FileDialog(std::string name) : ConfirmationDialog(std::move(name)) {
    set_title("Open a File");
    set_ok_button_text("Open");

    auto* path_row = content_->add_child(std::make_unique<HBoxContainer>("PathRow"));
    auto* up = path_row->add_child(std::make_unique<Button>("UpButton", "Up"));
    // GuiInput focuses a pressed control only when its mode is not NONE, so a click on this button
    // does not give it the keyboard focus.
    up->set_focus_mode(FocusMode::NONE);
    up->set_custom_minimum_size({0, BUTTON_HEIGHT});
    up->pressed.connect(*this, [this] { set_current_dir(fs::path(dir_).parent_path().string()); });
    path_label_ = path_row->add_child(std::make_unique<Label>("PathLabel"));
    path_label_->set_size_flags_horizontal(SIZE_EXPAND_FILL);
    path_label_->set_vertical_alignment(VerticalAlignment::CENTER);

    scroll_ = content_->add_child(std::make_unique<ScrollContainer>("Scroll"));
    scroll_->set_size_flags_vertical(SIZE_EXPAND_FILL);
    list_ = scroll_->add_child(std::make_unique<VBoxContainer>("Entries"));
    list_->set_separation(2);

    filter_label_ = content_->add_child(std::make_unique<Label>("FilterLabel"));
    auto* file_row = content_->add_child(std::make_unique<HBoxContainer>("FileRow"));
    file_row->add_child(std::make_unique<Label>("FileLabel", "File:"))->set_vertical_alignment(VerticalAlignment::CENTER);
    file_edit_ = file_row->add_child(std::make_unique<LineEdit>("FileName"));
    file_edit_->set_size_flags_horizontal(SIZE_EXPAND_FILL);
    file_edit_->set_custom_minimum_size({0, BUTTON_HEIGHT});
    file_edit_->text_submitted.connect(*this, [this](const std::string&) { _confirm(); });

    replace_dialog_ = add_child(std::make_unique<ConfirmationDialog>("ReplaceDialog"));
    replace_dialog_->set_title("Replace File?");
    replace_dialog_->set_ok_button_text("Replace");
    // Uses the stored path rather than current_path(), so the answer applies to the file the
    // question named.
    replace_dialog_->confirmed.connect(*this, [this] { _choose(replace_path_); });

    // Must come last: it writes path_label_ and runs _refresh, which uses list_ and scroll_.
    set_current_dir(fs::current_path().string());
}

// Resets the title and the OK text, so a caller wanting its own must set them afterwards. The name
// can be typed only when saving; when opening, it comes from the list or set_current_file.
void FileDialog::set_file_mode(FileMode mode) {
    mode_ = mode;
    set_title(mode == FileMode::OPEN_FILE ? "Open a File" : "Save a File");
    set_ok_button_text(mode == FileMode::OPEN_FILE ? "Open" : "Save");
    file_edit_->set_editable(mode == FileMode::SAVE_FILE);
}

// Order matters: the first filter supplies the extension added in _confirm and the wording of the
// empty-folder note.
void FileDialog::add_filter(std::string pattern, std::string description) {
    filters_.push_back({std::move(pattern), std::move(description)});
    std::string shown;
    for (const Filter& f : filters_) shown += (shown.empty() ? "" : ", ") + f.description + " (" + f.pattern + ")";
    filter_label_->set_text(shown);
    _refresh();
}

void FileDialog::clear_filters() {
    filters_.clear();
    filter_label_->set_text("");
    _refresh();
}

bool FileDialog::_admits(const std::string& file_name) const {
    if (filters_.empty()) return true;
    return std::any_of(filters_.begin(), filters_.end(), [&](const Filter& f) { return matches(f.pattern, file_name); });
}

void FileDialog::set_current_dir(std::string_view path) {
    std::error_code ec;
    fs::path dir = fs::weakly_canonical(ResourcePaths::globalize(path), ec);
    // A path that cannot be resolved or is no folder leaves dir_, the label and the list as they
    // were.
    if (ec || !fs::is_directory(dir, ec)) return;
    dir_ = dir.string();
    path_label_->set_text(dir_);
    _refresh();
}

void FileDialog::set_current_file(std::string name) { file_edit_->set_text(std::move(name)); }

// Reads the field at the time of the call. With an empty name the result is the folder with a
// trailing separator.
std::string FileDialog::current_path() const { return (fs::path(dir_) / current_file()).string(); }

void FileDialog::popup_centered(Vec2 min_size) {
    // Lists the folder again, so files created or deleted since the last listing are shown
    // correctly.
    _refresh();
    MessageDialog::popup_centered(min_size);
    if (mode_ == FileMode::SAVE_FILE) file_edit_->grab_focus();
}

std::vector<std::string> FileDialog::listed_entries() const {
    std::vector<std::string> names;
    for (const auto& child : list_->children()) {
        // The cast skips the "EmptyNote" label, so an empty folder gives an empty vector.
        if (auto* b = dynamic_cast<Button*>(child.get())) names.push_back(b->text());
    }
    return names;
}

void FileDialog::_refresh() {
    // Frees the entries of the previous refresh, then parks the current ones here instead of
    // destroying them, because the button whose handler led to this call may be among them. A
    // second refresh inside the same press would destroy that button while its handler still runs.
    retired_.clear();
    while (!list_->children().empty()) retired_.push_back(list_->remove_child(list_->children().back().get()));

    std::vector<std::string> folders, files;
    std::error_code ec;
    // A folder that cannot be read sets ec and ends the loop without throwing; names gathered
    // before the error are still listed.
    for (fs::directory_iterator it(dir_, ec); !ec && it != fs::directory_iterator(); it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (name.starts_with(".")) continue;
        // Kept apart from ec, so one entry whose type cannot be read does not end the listing; it
        // is then treated as a file.
        std::error_code type_ec;
        if (it->is_directory(type_ec)) folders.push_back(name);
        else if (_admits(name)) files.push_back(name);
    }
    // Plain string order: capitals come before small letters, so "Zoo" precedes "apple".
    std::sort(folders.begin(), folders.end());
    std::sort(files.begin(), files.end());
    auto add_entry = [this](const std::string& name, bool is_folder) {
        auto* b = list_->add_child(std::make_unique<Button>(name, is_folder ? name + "/" : name));
        b->set_alignment(HorizontalAlignment::LEFT);
        b->set_focus_mode(FocusMode::NONE);
        b->set_custom_minimum_size({0, BUTTON_HEIGHT});
        // The name is captured by value, since the vectors it comes from end with this call.
        b->pressed.connect(*this, [this, name, is_folder] { _on_entry_pressed(name, is_folder); });
    };
    for (const std::string& f : folders) add_entry(f, true);
    for (const std::string& f : files) add_entry(f, false);
    if (folders.empty() && files.empty()) {
        const std::string kind = filters_.empty() ? "files" : filters_.front().description;
        list_->add_child(std::make_unique<Label>("EmptyNote", "No folders and no " + kind + " here."))->set_autowrap(true);
    }
    // Otherwise a new folder could open at the scroll offset of the last one.
    scroll_->set_scroll_vertical(0);
}

void FileDialog::_on_entry_pressed(const std::string& name, bool is_folder) {
    if (is_folder) {
        // The name field is left alone, so a name typed for saving survives moving between
        // folders.
        set_current_dir((fs::path(dir_) / name).string());
    } else if (current_file() == name) {
        // The test is against the field, not the last press, so a name already typed or proposed
        // is confirmed by a single press.
        _confirm();
    } else {
        set_current_file(name);
    }
}

void FileDialog::_confirm() {
    std::string name = current_file();
    if (name.empty()) return;
    std::error_code ec;
    if (fs::is_directory(fs::path(dir_) / name, ec)) {
        set_current_dir((fs::path(dir_) / name).string());
        // Without this, the next confirm would look for the same name inside the folder just
        // opened.
        set_current_file("");
        return;
    }
    if (mode_ == FileMode::OPEN_FILE && !fs::is_regular_file(fs::path(dir_) / name, ec)) return;
    // With the first filter "*.combrite", "cave" becomes "cave.combrite" and "cave.txt" becomes
    // "cave.txt.combrite". A name that any filter admits, in whatever case, stays as typed.
    if (mode_ == FileMode::SAVE_FILE && !filters_.empty() && !_admits(name) && filters_[0].pattern.starts_with("*.")) {
        name += filters_[0].pattern.substr(1);
        set_current_file(name);
    }
    // Taken after the field is updated, so the check for an existing file sees the name with its
    // extension.
    const std::string path = current_path();
    if (mode_ == FileMode::SAVE_FILE && fs::exists(path, ec)) {
        replace_path_ = path;
        replace_dialog_->set_text("A file named \"" + name + "\" already exists. Replace it?");
        // Drawn as large as this dialog, and never wider.
        replace_dialog_->set_panel_scale(panel_scale());
        // A panel 400 wide gives a minimum width of 400, one 800 wide gives 500. Nothing is
        // emitted until this question is confirmed.
        replace_dialog_->popup_centered({std::min(500.0, panel()->size().x), 200});
        return;
    }
    _choose(path);
}

void FileDialog::_choose(const std::string& path) {
    // Calls the base version by name: the override would find the existing file again and repeat
    // the question.
    MessageDialog::_confirm();
    file_selected.emit(path);
}

}  // namespace combrite
