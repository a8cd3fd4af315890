// The vault where its levels come after the start (the browser page fetches them after its
// first frame): the Vault button says it is loading and cannot be pressed until they are here,
// says to reload the page when they did not come, and opens the vault once they are in.
#include <gtest/gtest.h>

#include "gui/Button.hpp"
#include "menu/AndroidMainMenu.hpp"
#include "menu/ExtraPanel.hpp"
#include "MenuSession.hpp"
#include "services/VaultDownload.hpp"

namespace combrite::test {
namespace {

struct VaultArrival : testing::Test {
    ~VaultArrival() override { VaultDownload::set_state(VaultDownload::State::HERE); }
};

TEST_F(VaultArrival, TheVaultButtonWaitsForTheLevelsAndSaysWhy) {
    MenuSession s;
    VaultDownload::set_state(VaultDownload::State::COMING);
    AndroidMainMenu& menu = s.open_menu();
    s.press(s.at(menu, {"MenuContainer", "ExtraButton"}));
    s.wait(0.4);
    Button& vault = menu.extra_panel().vault_button();
    EXPECT_EQ(vault.text(), ExtraPanel::VAULT_COMING_TEXT);
    EXPECT_TRUE(vault.is_disabled());
    s.press(vault);
    s.wait(0.4);
    EXPECT_EQ(menu.last_menu_state, "extra") << "no vault without its levels";

    VaultDownload::set_state(VaultDownload::State::FAILED);
    s.step();
    EXPECT_EQ(vault.text(), ExtraPanel::VAULT_FAILED_TEXT);
    EXPECT_TRUE(vault.is_disabled());

    VaultDownload::set_state(VaultDownload::State::HERE);
    s.step();
    EXPECT_EQ(vault.text(), ExtraPanel::VAULT_TEXT);
    EXPECT_FALSE(vault.is_disabled());
    s.press(vault);
    s.wait(0.4);
    EXPECT_EQ(menu.last_menu_state, "vault");
}

}  // namespace
}  // namespace combrite::test
