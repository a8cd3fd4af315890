// A modal file chooser over the whole file system, centred at 800 x 600 by default. It lists the
// current folder (folders first, then the files its filters admit); a tap on a folder opens it,
// a tap on a file chooses it and a second tap on it confirms; "Up" goes to the parent folder.
// OPEN_FILE confirms only an existing file; SAVE_FILE confirms the typed name (its extension
// added from the first filter when it has none), asking first before it replaces a file that
// exists. The path is announced with file_selected.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "gui/ConfirmationDialog.hpp"
#include "gui/LineEdit.hpp"
#include "gui/ScrollContainer.hpp"

namespace combrite {

class FileDialog : public ConfirmationDialog {
public:
    enum class FileMode { OPEN_FILE, SAVE_FILE };
    static constexpr Vec2 DEFAULT_SIZE{800.0, 600.0};

    explicit FileDialog(std::string name = "FileDialog");

    FileMode file_mode() const { return mode_; }
    void set_file_mode(FileMode mode);
    // "*.combrite" with its description, e.g. "Combrite Level Files".
    void add_filter(std::string pattern, std::string description);
    void clear_filters();
    // A folder by "res://", "user://" or ordinary path; shown and browsed as an absolute path.
    void set_current_dir(std::string_view path);
    const std::string& current_dir() const { return dir_; }
    // The file name proposed or chosen, without folder.
    void set_current_file(std::string name);
    std::string current_file() const { return file_edit_->text(); }
    std::string current_path() const;

    void popup_centered(Vec2 min_size = DEFAULT_SIZE);

    Signal<const std::string&> file_selected;

    // The folder's entries as listed: folders end in "/".
    std::vector<std::string> listed_entries() const;

protected:
    void _confirm() override;

private:
    struct Filter {
        std::string pattern, description;
    };
    bool _admits(const std::string& file_name) const;
    void _refresh();
    void _on_entry_pressed(const std::string& name, bool is_folder);
    void _choose(const std::string& path);

    FileMode mode_ = FileMode::OPEN_FILE;
    std::vector<Filter> filters_;
    std::string dir_;
    Label* path_label_ = nullptr;
    Label* filter_label_ = nullptr;
    ScrollContainer* scroll_ = nullptr;
    VBoxContainer* list_ = nullptr;
    LineEdit* file_edit_ = nullptr;
    ConfirmationDialog* replace_dialog_ = nullptr;
    std::string replace_path_;
    std::vector<std::unique_ptr<Node>> retired_;  // old entries, kept until their press handler returned
};

}  // namespace combrite
