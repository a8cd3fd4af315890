// A scripted session across screens: the menu screen first, then whatever screen it or the play
// screen puts in its place, in the play session's headless runner and fresh user folder.
#pragma once

#include <initializer_list>
#include <string>

#include "gui/Button.hpp"
#include "gui/GridContainer.hpp"
#include "gui/PanelContainer.hpp"
#include "loop/LoopState.hpp"
#include "menu/AndroidMainMenu.hpp"
#include "menu/CampaignPanel.hpp"
#include "menu/Main.hpp"
#include "menu/MenuColumn.hpp"
#include "menu/MenuPanel.hpp"
#include "PlaySession.hpp"
#include "services/SaveDocument.hpp"

namespace combrite::test {

class MenuSession : public PlaySession {
public:
    explicit MenuSession(Vec2i screen_size = {1280, 720}) : PlaySession(screen_size) {}
    // Screens go before the services and the audio server they use.
    ~MenuSession() {
        while (!runner.root().children().empty()) runner.root().remove_child(runner.root().children().back().get());
    }

    // A fresh menu screen, as the program starts it.
    AndroidMainMenu& open_menu() {
        runner.root().add_child(std::make_unique<Main>());
        step();
        return *menu();
    }

    // From the main column to the small vault's stats, as a player goes: Extra, Vault, Small.
    void go_to_small_vault() {
        AndroidMainMenu& m = *menu();
        press(at(m, {"MenuContainer", "ExtraButton"}));
        wait(0.4);
        press(at(m, {"ExtraPanel", "PanelBackground", "Column", "VaultButton"}));
        wait(0.4);
        press(at(m, {"VaultPanel", "PanelBackground", "Column", "SmallButton"}));
        wait(0.4);
    }

    // The current screen: the newest one not on its way out.
    Node* scene() {
        const auto& children = runner.root().children();
        for (auto it = children.rbegin(); it != children.rend(); ++it) {
            if (!(*it)->is_queued_for_deletion()) return it->get();
        }
        return nullptr;
    }
    AndroidMainMenu* menu() { return scene() ? Main::controller_of(*scene()) : nullptr; }
    GameManager* play() { return dynamic_cast<GameManager*>(scene()); }
    bool quit_requested() { return runner.tree().service<LoopState>().quit_requested(); }

    Button& button(Node& from, std::initializer_list<const char*> path) { return dynamic_cast<Button&>(at(from, path)); }

    // The campaign grid's button at a position counted from 1.
    Button& level_button(int position) {
        return dynamic_cast<Button&>(*menu()->campaign_panel().grid().find_child("Level" + std::to_string(position)));
    }
    // A level button's text with a title wrapped over lines joined again by spaces.
    std::string level_text(int position) {
        std::vector<std::string> lines;
        std::string text = level_button(position).text() + "\n";
        for (std::size_t at = 0, end; (end = text.find('\n', at)) != std::string::npos; at = end + 1) {
            lines.push_back(text.substr(at, end - at));
        }
        if (lines.size() < 3) return level_button(position).text();
        const bool done = lines.back().starts_with("✓");
        std::string title;
        for (std::size_t i = 1; i + (done ? 1 : 0) < lines.size(); ++i) title += (title.empty() ? "" : " ") + lines[i];
        return lines.front() + "\n" + title + (done ? "\n" + lines.back() : "");
    }
    // Visible outer panels and main column, by state name ("main" for the column).
    std::vector<std::string> visible() {
        std::vector<std::string> shown;
        if (menu()->main_column().is_visible()) shown.push_back("main");
        for (std::string_view state : AndroidMainMenu::MENU_STATES) {
            if (MenuPanel* p = menu()->panel(state); p && p->is_visible()) shown.emplace_back(state);
        }
        return shown;
    }

    // Marks every hidden cell of the play screen's level right and confirms, as a player who
    // knows the answer would; the level-complete overlay is then up.
    void finish_level() {
        step();  // the camera settles on the board a frame after the load
        GameManager& g = *play();
        std::vector<std::pair<Vec2i, bool>> hidden;
        for (HexCell* c : g.board().cells) {
            if (!c->revealed) hidden.emplace_back(c->coord, c->cell_type == CellType::FULL);
        }
        for (auto [coord, blue] : hidden) {
            click(blue ? MouseButton::LEFT : MouseButton::RIGHT, runner.viewport().world_to_screen(HexGrid::hex_to_pixel(coord)));
        }
        key(Key::ENTER);
        wait(1.5 + 0.05 * static_cast<double>(hidden.size()));  // the pops go one after another
    }
    Button& overlay_button(const char* name) {
        return button(play()->ui(), {"LevelCompleteOverlay", "Centre", "CompletePanel", "Column", name});
    }

    nlohmann::json save() const { return SaveDocument::read(); }
    void write_save(const nlohmann::json& document) const { user.write("save_data.json", document.dump()); }
};

}  // namespace combrite::test
