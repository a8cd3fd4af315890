// The Extra panel: a description and the ways to more levels beyond the campaign, the Vault,
// PasteButton (a level from the clipboard), CommunityButton (levels posted by players) and
// DailyButton (today's level, the same for every player) and RandomButton (a fresh level by
// size and difficulty, or by a friend's code).
#pragma once

#include "base/CalendarDate.hpp"
#include "menu/LevelMaking.hpp"
#include "menu/MenuPanel.hpp"
#include "services/VaultDownload.hpp"

namespace combrite {

class ExtraPanel : public MenuPanel {
public:
    static constexpr double BUTTON_WIDTH = 360.0;
    static constexpr double BUTTON_HEIGHT = 64.0;
    static constexpr const char* PASTE_TEXT = "◎ PASTE";
    // Also the caption before the first test of the clipboard: enabled only after one.
    static constexpr const char* NO_PASTE_TEXT = "◎ PASTE (No Valid Level)";
    static constexpr const char* VAULT_TEXT = "⬢ Vault";
    // While the vault is still downloading, and when its download failed (a reload fetches it again).
    static constexpr const char* VAULT_COMING_TEXT = "⬢ Vault (Loading…)";
    static constexpr const char* VAULT_FAILED_TEXT = "⬢ Vault (Reload Page)";

    ExtraPanel();

    Button& vault_button() const { return *vault_; }
    Button& paste_button() const { return *paste_; }
    Button& community_button() const { return *community_; }
    Button& daily_button() const { return *daily_; }
    Button& random_button() const { return *random_; }
    // The Daily button wears a check mark once today's level is done.
    void show_daily_done(bool done);
    // Makes the daily level of `date` off the main loop, the Daily button saying so meanwhile;
    // daily_made brings it. Nothing while one is being made.
    void make_daily(const CalendarDate& date);
    // The daily level made: its text and its date.
    Signal<const std::string&, const std::string&> daily_made;
    // Under the paste button: why the clipboard could not be read; "" hides the note.
    void show_paste_refusal(const std::string& why);
    Label& paste_note() const { return *paste_note_; }
    // Under the Daily button: the days in a row it was solved and the longest run; nothing
    // before the first.
    void show_daily_streak(int current, int longest);
    const std::string& daily_streak_text() const;

    void apply_theme(const AppTheme& theme) override;
    // The Vault button follows the vault's download (pressable once the levels are here), the
    // Daily button the making of the day's level.
    void on_process(double dt) override;

private:
    Label* desc_ = nullptr;
    Button* vault_ = nullptr;
    Button* paste_ = nullptr;
    Label* paste_note_ = nullptr;
    Button* community_ = nullptr;
    Button* daily_ = nullptr;
    Button* random_ = nullptr;
    Label* streak_ = nullptr;
    VaultDownload::State shown_vault_state_ = VaultDownload::State::HERE;
    bool daily_done_ = false;
    LevelMaking daily_making_;
};

}  // namespace combrite
