// Modal dialogs confirmed and cancelled by mouse, touch and keys; the file dialog browsing a
// folder, choosing a file to open and a name to save under.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "gui/ConfirmationDialog.hpp"
#include "gui/FileDialog.hpp"
#include "gui/GuiInput.hpp"
#include "gui/MessageDialog.hpp"
#include "scene/CanvasLayer.hpp"
#include "sdl/HeadlessRunner.hpp"

namespace combrite {
namespace {

namespace fs = std::filesystem;

// Searches depth-first in child order, testing a child before its descendants, so the first match
// wins and the starting node itself is not considered. The result is null when no node has the
// name, and also when the matching node is not a Control.
Control* find_control(Node& node, std::string_view name) {
    for (const auto& child : node.children()) {
        if (child->name() == name) return dynamic_cast<Control*>(child.get());
        if (Control* found = find_control(*child, name)) return found;
    }
    return nullptr;
}

// Works in screen coordinates, as the injected clicks and taps do: a panel at {340, 160} of size
// {600, 400} gives {640, 360}. The rect must be current, so tests step the runner after opening a
// dialog and before aiming at one of its buttons.
Vec2 centre_of(const Control& c) {
    const Rect2 r = c.screen_rect();
    return r.position + r.size / 2.0;
}

class DialogTest : public ::testing::Test {
protected:
    // Must be declared before ui, whose initialiser already uses runner.root(); members are built
    // in order of declaration.
    HeadlessRunner runner{{1280, 720}};
    // A plain pointer for convenience: the tree owns the layer, since add_child takes the
    // unique_ptr.
    CanvasLayer* ui = runner.root().add_child(std::make_unique<CanvasLayer>("UI", 1));

    // Connects both signals before the popup, so that nothing emitted from then on is missed, and
    // steps once so that the dialog is laid out when the caller asks for rects. The tree owns the
    // dialog; the returned pointer merely refers to it.
    template <typename T>
    T* open(Vec2 min_size) {
        auto* dialog = ui->add_child(std::make_unique<T>());
        dialog->confirmed.connect([this] { ++confirmed; });
        dialog->canceled.connect([this] { ++canceled; });
        dialog->popup_centered(min_size);
        runner.step();
        return dialog;
    }
    // Press and release get a step of their own, so the touch spans two frames as a real one
    // would. Both use finger 0 at the same place.
    void tap(Vec2 at) {
        runner.inject(TouchEvent{0, true, at});
        runner.step();
        runner.inject(TouchEvent{0, false, at});
        runner.step();
    }

    // Running totals for the whole test: reopening a dialog keeps its connections, so expectations
    // go on counting 1, 2, 3 instead of starting again.
    int confirmed = 0;
    int canceled = 0;
};

TEST_F(DialogTest, AMessageDialogIsCentredModalAndConfirmedByItsButtonOrEnter) {
    auto* below = ui->add_child(std::make_unique<Button>("Below", "Below"));
    below->set_position({0, 0});
    // Covers the whole screen, so a press that leaks through the dialog at any point would be
    // counted.
    below->set_size({1280, 720});
    int below_presses = 0;
    below->pressed.connect([&] { ++below_presses; });
    auto* dialog = open<MessageDialog>({600, 400});
    dialog->set_title("Clipboard Error");
    dialog->set_text("Failed to load level from clipboard.\n\nThe clipboard is empty.");
    runner.step();

    // Centred on 1280 x 720: (1280 - 600) / 2 = 340 and (720 - 400) / 2 = 160.
    EXPECT_EQ(dialog->panel()->screen_rect(), (Rect2{{340, 160}, {600, 400}}));
    runner.click({20, 20});  // on the backdrop, over the button below
    tap({20, 20});
    EXPECT_EQ(below_presses, 0) << "a press went past the modal dialog";
    EXPECT_TRUE(dialog->is_open());

    runner.click(centre_of(*dialog->ok_button()));
    EXPECT_EQ(confirmed, 1);
    EXPECT_FALSE(dialog->is_open());
    // The same point as before now has to reach the button, which shows that the earlier count of
    // 0 came from the dialog and not from a badly aimed click.
    runner.click({20, 20});
    EXPECT_EQ(below_presses, 1) << "the closed dialog still blocks";

    // Enter needs no position, so it may follow the popup at once. The tap further down reads the
    // button's rect and therefore has a step before it.
    dialog->popup_centered({600, 400});
    runner.key(Key::ENTER);
    EXPECT_EQ(confirmed, 2);
    dialog->popup_centered({600, 400});
    runner.step();
    tap(centre_of(*dialog->ok_button()));
    EXPECT_EQ(confirmed, 3);
    EXPECT_EQ(canceled, 0);
}

// Turns the usual order round: the popup is asked for while the dialog has no parent, hence no
// screen to be centred on. The request has to be remembered and take effect after add_child.
TEST_F(DialogTest, ADialogPoppedUpBeforeEnteringTheTreeIsModalOnceIn) {
    auto dialog = std::make_unique<MessageDialog>();
    dialog->popup_centered({300, 200});
    auto* shown = ui->add_child(std::move(dialog));
    runner.step();
    EXPECT_TRUE(GuiInput::has_modal(runner.tree()));
    // Centred as if opened in the tree: (1280 - 300) / 2 = 490 and (720 - 200) / 2 = 260.
    EXPECT_EQ(shown->panel()->screen_rect(), (Rect2{{490, 260}, {300, 200}}));
}

TEST_F(DialogTest, EscapeCancelsAMessageDialogWithoutConfirming) {
    auto* dialog = open<MessageDialog>({600, 400});
    runner.key(Key::ESCAPE);
    EXPECT_EQ(confirmed, 0);
    EXPECT_EQ(canceled, 1);
    EXPECT_FALSE(dialog->is_open());
    // Closing must also give up the modal state, or input would stay blocked with no dialog in
    // view.
    EXPECT_FALSE(GuiInput::has_modal(runner.tree()));
}

// Runs one dialog through five rounds: cancel by mouse, cancel by touch, confirm by mouse, confirm
// by key, cancel by key. That makes 2 confirmations and 3 cancellations in total.
TEST_F(DialogTest, AConfirmationDialogConfirmsOrCancelsByButtonsAndKeys) {
    auto* dialog = open<ConfirmationDialog>({400, 200});
    dialog->set_title("Quit");
    dialog->set_text("Really quit?");
    dialog->set_ok_button_text("Quit");
    dialog->set_cancel_button_text("Stay");
    runner.step();
    EXPECT_TRUE(GuiInput::has_modal(runner.tree()));
    EXPECT_EQ(dialog->cancel_button()->text(), "Stay");

    runner.click(centre_of(*dialog->cancel_button()));
    EXPECT_EQ(canceled, 1);
    dialog->popup_centered({400, 200});
    runner.step();
    tap(centre_of(*dialog->cancel_button()));
    EXPECT_EQ(canceled, 2);
    dialog->popup_centered({400, 200});
    runner.step();
    runner.click(centre_of(*dialog->ok_button()));
    EXPECT_EQ(confirmed, 1);
    dialog->popup_centered({400, 200});
    // The keypad's Enter is a key code of its own, so it needs a check apart from Key::ENTER.
    runner.key(Key::KP_ENTER);
    dialog->popup_centered({400, 200});
    runner.key(Key::ESCAPE);
    EXPECT_EQ(confirmed, 2);
    EXPECT_EQ(canceled, 3);
}

// Adds a real folder on disk to the dialog fixture. The files in it differ in the case of the
// extension, the extension itself, a leading dot and depth, so that a listing shows which of these
// the dialog lets through.
class FileDialogTest : public DialogTest {
protected:
    void SetUp() override {
        // The process id keeps test processes that run side by side out of each other's folder;
        // the remove_all that follows clears what an aborted run with the same id may have left.
        dir_ = fs::temp_directory_path() / ("combrite_test_dialog_" + std::to_string(::getpid()));
        fs::remove_all(dir_);
        fs::create_directories(dir_ / "sub");
        std::ofstream(dir_ / "a.combrite") << "A";
        std::ofstream(dir_ / "B.COMBRITE") << "B";
        std::ofstream(dir_ / "notes.txt") << "x";
        std::ofstream(dir_ / ".hidden.combrite") << "x";
        std::ofstream(dir_ / "sub" / "deep.combrite") << "x";
        // Resolves links in the temporary path, so that the paths the dialog reports can be
        // compared as plain strings. canonical needs an existing path, so this comes after the
        // folders are made.
        dir_ = fs::canonical(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }

    // Opens the dialog on the test folder with its default size. The three signals feed the shared
    // counters and chosen, so a second dialog in the same test adds to the same totals.
    FileDialog* open_file_dialog(FileDialog::FileMode mode) {
        auto* dialog = ui->add_child(std::make_unique<FileDialog>());
        dialog->set_file_mode(mode);
        dialog->add_filter("*.combrite", "Combrite Level Files");
        dialog->set_current_dir(dir_.string());
        dialog->confirmed.connect([this] { ++confirmed; });
        dialog->canceled.connect([this] { ++canceled; });
        dialog->file_selected.connect([this](const std::string& path) { chosen.push_back(path); });
        dialog->popup_centered();
        runner.step();
        return dialog;
    }

    fs::path dir_;
    // Full paths in the order they were selected; it stays empty as long as no choice was
    // confirmed.
    std::vector<std::string> chosen;
};

TEST_F(FileDialogTest, OpeningBrowsesFoldersAndChoosesAnExistingFileOnly) {
    auto* dialog = open_file_dialog(FileDialog::FileMode::OPEN_FILE);
    // The default size is 800 x 600, centred: (1280 - 800) / 2 = 240 and (720 - 600) / 2 = 60.
    EXPECT_EQ(dialog->panel()->screen_rect(), (Rect2{{240, 60}, {800, 600}}));
    // Folders come first and carry a slash. The filter ignores case, so B.COMBRITE is listed, and
    // its capital sorts before the small a; notes.txt and the dot file are left out.
    EXPECT_EQ(dialog->listed_entries(), (std::vector<std::string>{"sub/", "B.COMBRITE", "a.combrite"}));
    EXPECT_NE(find_control(*dialog, "FilterLabel"), nullptr);
    EXPECT_EQ(static_cast<Label*>(find_control(*dialog, "FilterLabel"))->text(), "Combrite Level Files (*.combrite)");

    // The row's control is named "sub" without the slash that the listing shows.
    tap(centre_of(*find_control(*dialog, "sub")));
    EXPECT_EQ(dialog->current_dir(), (dir_ / "sub").string());
    EXPECT_EQ(dialog->listed_entries(), std::vector<std::string>{"deep.combrite"});
    runner.click(centre_of(*find_control(*dialog, "UpButton")));
    EXPECT_EQ(dialog->current_dir(), dir_.string());

    runner.key(Key::ENTER);
    EXPECT_TRUE(dialog->is_open()) << "confirmed without a chosen file";
    runner.click(centre_of(*find_control(*dialog, "a.combrite")));
    // The first click selects the file without confirming, so chosen is still empty after it.
    EXPECT_EQ(dialog->current_file(), "a.combrite");
    EXPECT_TRUE(chosen.empty());
    runner.click(centre_of(*find_control(*dialog, "a.combrite")));  // a second tap confirms
    EXPECT_EQ(chosen, std::vector<std::string>{(dir_ / "a.combrite").string()});
    EXPECT_EQ(confirmed, 1);
    EXPECT_FALSE(dialog->is_open());
}

TEST_F(FileDialogTest, AFolderWithNothingToListSaysSo) {
    auto* dialog = open_file_dialog(FileDialog::FileMode::OPEN_FILE);
    // While there are entries the note is absent from the tree, not merely hidden.
    EXPECT_EQ(find_control(*dialog, "EmptyNote"), nullptr);
    // Made after the dialog opened, so set_current_dir has to read the disk afresh. The folder is
    // not empty: its one file fails the filter, which must count as nothing to list.
    fs::create_directories(dir_ / "empty");
    std::ofstream(dir_ / "empty" / "notes.txt") << "x";  // not of the filter's kind
    dialog->set_current_dir((dir_ / "empty").string());
    runner.step();
    EXPECT_TRUE(dialog->listed_entries().empty());
    auto* note = dynamic_cast<Label*>(find_control(*dialog, "EmptyNote"));
    ASSERT_NE(note, nullptr);
    // The sentence is built with the filter's description, without the pattern in brackets that
    // FilterLabel adds.
    EXPECT_EQ(note->text(), "No folders and no Combrite Level Files here.");
    EXPECT_TRUE(note->is_visible_in_tree());
}

TEST_F(FileDialogTest, TheWholeFileSystemCanBeBrowsedUpToItsRoot) {
    auto* dialog = open_file_dialog(FileDialog::FileMode::OPEN_FILE);
    // The bound of 64 ends the loop when the button stops climbing, so the check below fails
    // instead of the test hanging.
    for (int i = 0; i < 64 && dialog->current_dir() != "/"; ++i) {
        runner.click(centre_of(*find_control(*dialog, "UpButton")));
    }
    EXPECT_EQ(dialog->current_dir(), "/");
    const auto entries = dialog->listed_entries();
    EXPECT_NE(std::find(entries.begin(), entries.end(), "tmp/"), entries.end());
}

TEST_F(FileDialogTest, SavingProposesANameAndAddsTheExtensionToATypedOne) {
    auto* dialog = open_file_dialog(FileDialog::FileMode::SAVE_FILE);
    // With a name proposed, OK is enough: the name is joined to the current folder to form the
    // chosen path.
    dialog->set_current_file("new_level.combrite");
    runner.click(centre_of(*dialog->ok_button()));
    EXPECT_EQ(chosen, std::vector<std::string>{(dir_ / "new_level.combrite").string()});

    // Emptied so that the typed text is the whole name; "mine" has no extension and gains
    // ".combrite" from the filter.
    dialog->set_current_file("");
    dialog->popup_centered();
    runner.step();
    runner.inject(TextInputEvent{"mine"});  // the name field has the focus
    runner.step();
    runner.key(Key::ENTER);
    // Fatal on failure, since chosen[1] is read next.
    ASSERT_EQ(chosen.size(), 2u);
    EXPECT_EQ(chosen[1], (dir_ / "mine.combrite").string());
}

// Goes through the question twice: refused with Escape, then accepted with its button.
// file_selected may come only after the second.
TEST_F(FileDialogTest, SavingOverAnExistingFileAsksFirst) {
    auto* dialog = open_file_dialog(FileDialog::FileMode::SAVE_FILE);
    dialog->set_current_file("a.combrite");
    runner.key(Key::ENTER);
    auto* ask = static_cast<ConfirmationDialog*>(find_control(*dialog, "ReplaceDialog"));
    ASSERT_TRUE(ask->is_open());
    EXPECT_TRUE(chosen.empty());
    // Escape has to reach the question alone; if the file dialog saw it too, both would close.
    runner.key(Key::ESCAPE);  // keeps the file, back in the file dialog
    EXPECT_TRUE(dialog->is_open());
    EXPECT_TRUE(chosen.empty());
    // The question is the same object both times, so the pointer found earlier still serves.
    runner.key(Key::ENTER);
    runner.click(centre_of(*ask->ok_button()));
    EXPECT_EQ(chosen, std::vector<std::string>{(dir_ / "a.combrite").string()});
    EXPECT_FALSE(dialog->is_open());
}

// Leaves one dialog by its button and another by Escape, once with a file selected and once with a
// name proposed. Neither may reach chosen, and the shared counter ends at 2.
TEST_F(FileDialogTest, CancellingChoosesNothing) {
    auto* dialog = open_file_dialog(FileDialog::FileMode::OPEN_FILE);
    runner.click(centre_of(*find_control(*dialog, "a.combrite")));
    runner.click(centre_of(*dialog->cancel_button()));
    auto* second = open_file_dialog(FileDialog::FileMode::SAVE_FILE);
    second->set_current_file("x.combrite");
    runner.key(Key::ESCAPE);
    EXPECT_TRUE(chosen.empty());
    EXPECT_EQ(canceled, 2);
    EXPECT_EQ(confirmed, 0);
}

}  // namespace
}  // namespace combrite
