// The Community panel and the paste button as a player meets them, against a stand-in community
// site on 127.0.0.1: listing, sorting, searching, paging with Load More, failures that change
// nothing, selecting and playing posts as packs across screens, the parse error dialog, and the
// paste button's state.
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdlib>

#include "CommunityServer.hpp"
#include "core/SceneTree.hpp"
#include "core/Screen.hpp"
#include "gui/CutLabel.hpp"
#include "gui/Label.hpp"
#include "gui/LineEdit.hpp"
#include "gui/MessageDialog.hpp"
#include "gui/ScrollContainer.hpp"
#include "jobs/ManualWorkRunner.hpp"
#include "menu/CommunityListItem.hpp"
#include "menu/CommunityPanel.hpp"
#include "menu/ExtraPanel.hpp"
#include "menu/MenuMetrics.hpp"
#include "MenuSession.hpp"
#include "play/PlayScreenUi.hpp"
#include "services/LevelPack.hpp"
#include "services/RedditLevelParser.hpp"
#include "sdl/CurlHttpTransport.hpp"

namespace combrite {
namespace {

using test::CommunityServer;
using test::MenuSession;
using Texts = std::vector<std::string>;

// The community address the settings read at their start.
struct SiteSetting {
    // The settings read the variable when they start, so this object must exist before the session
    // that creates them. An earlier value is overwritten, and the destructor removes the variable
    // instead of restoring what was there.
    explicit SiteSetting(const std::string& site) { setenv(GameSettings::COMMUNITY_URL_VARIABLE, site.c_str(), 1); }
    ~SiteSetting() { unsetenv(GameSettings::COMMUNITY_URL_VARIABLE); }
};

// Puts the given transport in the process-wide slot and empties the slot again at the end of the
// scope. It holds no ownership, so the transport must be declared before this object and outlive
// it.
struct CurrentTransport {
    explicit CurrentTransport(HttpTransport& transport) { HttpTransport::set_current(&transport); }
    ~CurrentTransport() { HttpTransport::set_current(nullptr); }
};

// The member is built before the constructor body runs and destroyed after the destructor body, so
// the global pointer is set only while the runner exists.
struct CurrentRunner {
    CurrentRunner() { WorkRunner::set_current(&runner); }
    ~CurrentRunner() { WorkRunner::set_current(nullptr); }
    ManualWorkRunner runner;
};

// A menu session whose community site is the stand-in; replies are read when the test says, so
// what the list shows while a page is on its way can be seen.
struct Browser {
    explicit Browser(const std::string& site_prefix = "") : site(server.site(site_prefix)) {}

    // The order of these members matters. The server comes first because its address fills the
    // site setting, and the setting, transport and runner must be in place before the session
    // starts. Destruction runs the other way, so the session goes while everything it uses still
    // exists.
    CommunityServer server;
    SiteSetting site;
    // Ten seconds is half the deadline in arrive(), so a request that hangs ends as a failed reply
    // before the helper gives up waiting.
    CurlHttpTransport transport{CurlHttpTransport::Limits{.timeout_ms = 10000}};
    CurrentTransport use_transport{transport};
    CurrentRunner reading;
    MenuSession s;

    // Valid only while the menu is the current screen. Once a level is playing, a test has to
    // check s.menu() for null before it uses these helpers again.
    AndroidMainMenu& menu() { return *s.menu(); }
    CommunityPanel& panel() { return s.menu()->community_panel(); }

    // Main column, Extra, Community: the newest page is asked for and arrives.
    void open_community() {
        s.open_menu();
        s.press(s.at(menu(), {"MenuContainer", "ExtraButton"}));
        s.wait(0.4);
        s.press(menu().extra_panel().community_button());
        // Entering the board has already sent the request, so the reply can be awaited here
        // without another press. A test that wants to see the time before the reply has to take
        // these steps itself.
        arrive();
        s.wait(0.4);
    }

    // Frames run until the client has a reply in reading; then the reading runs and one more
    // frame hands its answer to the menu.
    void arrive() {
        // Each turn gives the transport a chance to receive and then steps a frame, as the client
        // takes up a reply only while frames run. The deadline turns a reply that stays away into
        // a failed test instead of an endless loop.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (reading.runner.waiting() == 0 && std::chrono::steady_clock::now() < deadline) {
            transport.wait_for_reply(20);
            s.step();
        }
        // A fatal assertion in a helper leaves only the helper. The calling test goes on, so its
        // own checks will fail after this message too.
        ASSERT_GT(reading.runner.waiting(), 0u) << "no reply from the stand-in site";
        // The order is fixed: the queued reading produces the answer first, and the following
        // frame delivers it. Checked before that step, the list would still be the old one.
        reading.runner.run_all();
        s.step();
    }

    // The list as shown: an item's title, a button's caption.
    Texts list() {
        // The texts keep the order of the elements, so the Load More or Loading button appears in
        // its real place. Items are tried first, and an element that is neither an item nor a
        // button is left out.
        Texts shown;
        for (Control* element : panel().list_elements()) {
            if (auto* item = dynamic_cast<CommunityListItem*>(element)) shown.push_back(item->level()->title);
            else if (auto* button = dynamic_cast<Button*>(element)) shown.push_back(button->text());
        }
        return shown;
    }
    // Counts posts only, not the buttons between or after them. A post added behind the two of the
    // first page is therefore item 2, although Load More is also in the list.
    CommunityListItem& item(std::size_t i) { return *panel().items().at(i); }
    // A label of an item by name, or nullptr when the item has none.
    static Label* label(CommunityListItem& item, std::initializer_list<const char*> path) {
        // Margins and Row must exist in every item. From there a missing name turns the node into
        // nullptr, which is carried through the rest of the path, and the cast of nullptr gives
        // nullptr again. That lets a test ask for a label that should be absent.
        Node* node = item.find_child("Margins")->find_child("Row");
        for (const char* name : path) node = node ? node->find_child(name) : nullptr;
        return dynamic_cast<Label*>(node);
    }
    // The top width stands for the whole frame here. The item must carry its own panel style,
    // since the override is read directly.
    static int border(const CommunityListItem& item) { return item.get_theme_stylebox_override(StyleSlot::PANEL)->border_width_top; }
};

// Each channel may differ by less than 0.04, about 10 steps of 255, which leaves room for the
// rounding of a drawn pixel. Alpha is not compared. A mismatch adds its own failure with the drawn
// colour, because the caller's EXPECT_TRUE could only report false.
bool looks_like(Color drawn, Color expected) {
    const bool close = std::abs(drawn.r - expected.r) < 0.04 && std::abs(drawn.g - expected.g) < 0.04 &&
                       std::abs(drawn.b - expected.b) < 0.04;
    if (!close) ADD_FAILURE() << "drawn " << drawn.r << "," << drawn.g << "," << drawn.b;
    return close;
}

// Two posts and the button that ends the page. The page also carries a post without levels, which
// must not show up between them.
const Texts FIRST_PAGE = {"Three little ones", "An orchard of cells", "Load More..."};

TEST(CommunityBrowser, EnteringTheBoardListsTheNewestPostsThatHoldLevels) {
    Browser b;
    b.open_community();
    EXPECT_EQ(b.s.visible(), Texts{"community"});
    EXPECT_EQ(b.list(), FIRST_PAGE);
    // The skipped post leaves a trace in the log only, so this line is what tells a post that was
    // filtered out from one that did not arrive.
    EXPECT_TRUE(b.s.log.contains("Skipping post 'Any tips for togetherness?' - no valid levels found"));
    // The whole list of requests is compared, so a second fetch on opening would fail here as well
    // as a wrong address.
    EXPECT_EQ(b.server.requests(), Texts{"/z/uviravedizodud/new.json?limit=20"});

    CommunityListItem& pack = b.item(0);
    EXPECT_EQ(Browser::label(pack, {"Info", "TitleLabel"})->text(), "Three little ones");
    EXPECT_EQ(Browser::label(pack, {"Info", "AuthorLabel"})->text(), "by hexmaker");
    EXPECT_EQ(Browser::label(pack, {"Info", "PackLabel"})->text(), "📦 3 levels");
    EXPECT_EQ(Browser::label(pack, {"DifficultyLabel"})->text(), "Easy-Medium");
    EXPECT_EQ(Browser::label(pack, {"Stats", "UpvotesLabel"})->text(), "▲ 12");
    EXPECT_EQ(Browser::label(pack, {"Stats", "CommentsLabel"})->text(), "💬 4");
    CommunityListItem& single = b.item(1);
    EXPECT_EQ(Browser::label(single, {"Info", "PackLabel"}), nullptr) << "one level: no pack label";
    EXPECT_EQ(Browser::label(single, {"DifficultyLabel"})->text(), "Hard");
    EXPECT_TRUE(b.panel().play_button().is_disabled()) << "nothing selected yet";
    // The item is drawn: its frame is at least the minimum height, inside the panel.
    const Rect2 r = pack.screen_rect();
    // Half a pixel of slack allows for a frame placed on whole pixels.
    EXPECT_GE(r.size.y, b.s.scaler.percent_height(0.08) - 0.5);
    EXPECT_GT(r.size.x, 600.0);
}

TEST(CommunityBrowser, ThePanelsTextFollowsTheScreenAlsoAfterTheCampaignGridWasBuilt) {
    Browser b;
    b.s.open_menu();
    // The campaign is visited first on purpose: its grid has to be built before the Community
    // panel gets its texts, or the case in question would not arise.
    b.s.press(b.s.at(b.menu(), {"MenuContainer", "CampaignButton"}));
    b.s.wait(0.4);
    b.s.key(Key::ESCAPE);
    b.s.wait(0.7);
    b.s.press(b.s.at(b.menu(), {"MenuContainer", "ExtraButton"}));
    b.s.wait(0.4);
    b.s.press(b.menu().extra_panel().community_button());
    b.arrive();
    // The menu's size unit of this screen, not that of a scaler the grid once made for itself.
    EXPECT_EQ(b.panel().first_load_more_button()->get_theme_font_size_override(FontSizeSlot::FONT_SIZE),
              static_cast<int>(MenuPanel::BUTTON_FONT_SIZE * MenuMetrics::unit(b.s.runner.screen())));
    // Compares addresses, not values. A second scaler found in the tree would fail even if it gave
    // the same sizes at this moment.
    EXPECT_EQ(b.s.runner.tree().find_service<UIScaler>(), &b.s.scaler);
}

TEST(CommunityBrowser, NewTopAndSearchEachClearTheListAndAskForTheirListing) {
    Browser b;
    b.open_community();
    b.s.press(b.panel().top_button());
    // Checked between the press and arrive(). After the reply an uncleared list and a refilled one
    // could be harder to tell apart.
    EXPECT_TRUE(b.list().empty()) << "cleared at once, before the reply";
    b.arrive();
    EXPECT_EQ(b.list(), (Texts{"Best of all time", "Load More..."}));

    // The press gives the search box the focus, without which the typed text and Enter would go
    // elsewhere.
    b.s.press(b.panel().search_box());
    b.s.send(TextInputEvent{"big flower"});
    b.s.key(Key::ENTER);
    EXPECT_TRUE(b.list().empty());
    b.arrive();
    EXPECT_EQ(b.list(), (Texts{"A big flower", "Load More..."}));

    b.s.press(b.panel().new_button());
    b.arrive();
    EXPECT_EQ(b.list(), FIRST_PAGE);
    // The requests stand in the order of the presses. The space in the search words travels as
    // %20, and the last request carries no page token: a new listing starts from its first page,
    // whatever was shown before.
    EXPECT_EQ(b.server.requests(),
              (Texts{"/z/uviravedizodud/new.json?limit=20", "/z/uviravedizodud/top.json?limit=20&t=all",
                     "/z/uviravedizodud/search.json?q=big%20flower&restrict_sr=on&sort=new&limit=20",
                     "/z/uviravedizodud/new.json?limit=20"}));
}

TEST(CommunityBrowser, APageWithoutLevelPostsShowsOnlyLoadMore) {
    Browser b("/quiet");
    b.open_community();
    // A page without levels can still be followed by one that has some, so the button must remain
    // even when there is no post above it.
    EXPECT_EQ(b.list(), Texts{"Load More..."});
}

TEST(CommunityBrowser, LoadMoreShowsADisabledLoadingThenPagesOnAndStartsOverAfterTheLastPage) {
    Browser b;
    b.open_community();
    b.s.press(*b.panel().first_load_more_button());
    // The button changes in place: the posts stay and there is no extra element. Being disabled,
    // it cannot ask for the same page twice while the first request is under way.
    EXPECT_EQ(b.list(), (Texts{"Three little ones", "An orchard of cells", "Loading..."}));
    auto* loading = dynamic_cast<Button*>(b.panel().list_elements().back());
    EXPECT_TRUE(loading->is_disabled());
    b.arrive();
    EXPECT_EQ(b.list(), (Texts{"Three little ones", "An orchard of cells", "From the second page", "Load More..."}));
    // The second page's token is null: the next Load More brings the first page again.
    b.s.press(*b.panel().first_load_more_button());
    b.arrive();
    // New pages are appended and posts are not compared with those already listed, so starting
    // over shows the first page's titles a second time.
    EXPECT_EQ(b.list(), (Texts{"Three little ones", "An orchard of cells", "From the second page", "Three little ones",
                               "An orchard of cells", "Load More..."}));
    // The second request carries the token from the first reply, t3_new2. The third has none,
    // since the second page ended the listing, and so equals the first.
    EXPECT_EQ(b.server.requests(), (Texts{"/z/uviravedizodud/new.json?limit=20",
                                          "/z/uviravedizodud/new.json?limit=20&after=t3_new2",
                                          "/z/uviravedizodud/new.json?limit=20"}));
}

TEST(CommunityBrowser, AFailedPageIsLoggedAndChangesNothingInTheList) {
    struct Case {
        std::string prefix, logged;
    };
    for (const Case& c : {Case{"/busy", "Failed to load community levels: HTTP error: 429"},
                          Case{"/broken", "Failed to load community levels: Failed to parse JSON"}}) {
        // Each case needs a browser of its own, because the address is read once at the start. It
        // is gone at the end of the round, before the next one sets the variable again.
        Browser b(c.prefix);
        b.open_community();
        EXPECT_TRUE(b.s.log.contains(c.logged)) << c.prefix;
        // Not even a Load More button appears: the list gets its button from a page that was read,
        // and none was.
        EXPECT_TRUE(b.list().empty()) << c.prefix;
    }
    // With posts listed, a Load More that finds the site gone leaves them and its disabled button.
    Browser b;
    b.open_community();
    // Closed only after the first page has arrived, so that the failure meets a list with posts in
    // it.
    b.server.close();
    b.s.press(*b.panel().first_load_more_button());
    // A failed request also ends as work in the runner, so the same helper serves for replies and
    // for failures.
    b.arrive();
    EXPECT_TRUE(b.s.log.contains("Failed to load community levels: Request failed"));
    EXPECT_EQ(b.list(), (Texts{"Three little ones", "An orchard of cells", "Loading..."}));
    EXPECT_TRUE(dynamic_cast<Button*>(b.panel().list_elements().back())->is_disabled());
}

TEST(CommunityBrowser, WhileAPageIsOnItsWayThePanelSaysLoading) {
    Browser b("/held");
    b.s.open_menu();
    // These steps are written out because open_community() would wait for a reply that the site
    // holds back until release_held().
    b.s.press(b.s.at(b.menu(), {"MenuContainer", "ExtraButton"}));
    b.s.wait(0.4);
    b.s.press(b.menu().extra_panel().community_button());
    b.s.wait(0.4);
    EXPECT_TRUE(b.panel().status_shown());
    EXPECT_EQ(b.panel().status_text(), "Loading...");
    EXPECT_FALSE(b.panel().retry_button().is_visible());
    b.server.release_held();
    b.arrive();
    EXPECT_FALSE(b.panel().status_shown()) << "the page came";
    EXPECT_EQ(b.list(), FIRST_PAGE);
    // Load More says it on its own button: no second "Loading..." above the list.
    b.s.press(*b.panel().first_load_more_button());
    EXPECT_FALSE(b.panel().status_shown());
    // Takes in the page that the last press asked for, so the test does not end with a request
    // still under way.
    b.arrive();
}

TEST(CommunityBrowser, AFailureSaysWhatFailedAboveTheListWithARetryThatAsksAgain) {
    struct Case {
        std::string prefix, line;
    };
    // The three sites differ in what a second try brings: "/busy" and "/broken" fail again, while
    // "/flaky" fails once and then answers with the first page.
    for (const Case& c : {Case{"/busy", "Could not reach the community board: it is busy and asks for a pause (HTTP 429)"},
                          Case{"/broken", "Could not reach the community board: its reply was not a list of posts"},
                          Case{"/flaky", "Could not reach the community board: it is busy and asks for a pause (HTTP 429)"}}) {
        Browser b(c.prefix);
        b.open_community();
        EXPECT_TRUE(b.panel().status_shown()) << c.prefix;
        EXPECT_EQ(b.panel().status_text(), c.line);
        ASSERT_TRUE(b.panel().retry_button().is_visible_in_tree()) << c.prefix;
        b.s.press(b.panel().retry_button());
        b.arrive();
        // One request from opening the board and one from Retry. Front and back being equal shows
        // that Retry repeats the address instead of moving on to another page.
        EXPECT_EQ(b.server.requests().size(), 2u) << "Retry asks for the same page again";
        EXPECT_EQ(b.server.requests().front(), b.server.requests().back());
        if (c.prefix == "/flaky") {
            EXPECT_EQ(b.list(), FIRST_PAGE) << "the second try is answered";
            EXPECT_FALSE(b.panel().status_shown());
        } else {
            EXPECT_EQ(b.panel().status_text(), c.line) << "failed again, and says so again";
        }
    }
    // A site that is gone refuses the connection.
    Browser b;
    // Closed before the board is opened, so the very first connection fails. The panel must then
    // name the network as the cause and not a reply from the site.
    b.server.close();
    b.open_community();
    EXPECT_EQ(b.panel().status_text(),
              "Could not reach the community board: the connection was refused or there is no network");
    EXPECT_TRUE(b.list().empty());
}

TEST(CommunityBrowser, APostWhoseLevelDoesNotReadSaysSoAndOkReturnsToTheBoard) {
    Browser b;
    b.open_community();
    auto broken = std::make_shared<LevelData>();
    broken->title = "Half a level";
    broken->selftext = "    Combrite level v1\n    Half\n";
    // The text list is filled, so the panel sees a post with one level and starts it. The fault
    // comes to light only when the play screen reads the text. With an empty list the panel would
    // show its own dialog instead.
    broken->level_texts = {"Combrite level v1\nHalf\n"};
    b.panel().add_item(broken);
    b.s.step();
    b.s.press(b.item(2).cover());
    b.s.press(b.panel().play_button());
    b.s.step();
    ASSERT_NE(b.s.play(), nullptr);
    PlayScreenUi& ui = b.s.play()->ui();
    ASSERT_TRUE(ui.is_clipboard_error_open());
    EXPECT_EQ(ui.load_error_title(), "This post's level could not be read");
    // The text has two lines, the header and "Half", and the line break at the end does not count
    // as a third. Hence "got 2" against the five that are needed.
    EXPECT_TRUE(ui.clipboard_error_text().starts_with("Invalid level format - need at least 5 lines, got 2")) << ui.clipboard_error_text();
    b.s.step();  // the play screen shows in the frame after its build
    b.s.key(Key::ENTER);
    b.s.step();
    ASSERT_NE(b.s.menu(), nullptr);
    EXPECT_EQ(b.s.visible(), Texts{"community"});
}

TEST(CommunityBrowser, APostOfThreeLevelsPlaysAsAPackAndTheWayBackShowsAnEmptyCommunityPanel) {
    Browser b;
    b.open_community();
    // A copy, not a reference: the items go away with the menu when play starts, and the texts are
    // compared until the end of the test.
    const Texts pack = b.item(0).level()->level_texts;
    ASSERT_EQ(pack.size(), 3u);

    // A first tap selects, a tap elsewhere moves the selection, a second tap on it plays.
    b.s.press(b.item(0).cover());
    EXPECT_EQ(Browser::border(b.item(0)), 3);
    EXPECT_EQ(b.item(0).get_theme_stylebox_override(StyleSlot::PANEL)->border_color, b.s.theme.COLOR_ACCENT_PRIMARY());
    EXPECT_FALSE(b.panel().play_button().is_disabled());
    // As drawn: the selected item's top edge in the accent colour, the other's in the frame colour.
    const FrameImage frame = b.s.runner.render();
    const auto top_edge = [&](CommunityListItem& item) {
        const Rect2 r = item.screen_rect();
        // The middle of the first pixel row lies on the frame, clear of the rounded corners. That
        // holds for the normal width of 2 as well as for the selected width of 3.
        return frame.pixel(static_cast<int>(r.position.x + r.size.x / 2), static_cast<int>(r.position.y));
    };
    EXPECT_TRUE(looks_like(top_edge(b.item(0)), b.s.theme.COLOR_ACCENT_PRIMARY()));
    EXPECT_TRUE(looks_like(top_edge(b.item(1)), b.s.theme.COLOR_ACCENT_SECONDARY()));
    b.s.press(b.item(1).cover());
    EXPECT_EQ(Browser::border(b.item(0)), 2);
    EXPECT_EQ(Browser::border(b.item(1)), 3);
    // The menu holds the very same level object as the item, so this compares identity and not
    // just equal titles.
    EXPECT_EQ(b.menu().selected_community_level, b.item(1).level());
    // Item 1 was selected in between, so this press only moves the selection back. The next one
    // hits an item already selected and plays it.
    b.s.press(b.item(0).cover());
    EXPECT_EQ(b.s.play(), nullptr);
    b.s.press(b.item(0).cover());
    b.s.step();
    ASSERT_NE(b.s.play(), nullptr);

    EXPECT_EQ(b.s.save()["current_level_pack"], pack);
    EXPECT_EQ(b.s.save()["current_pack_index"], 0);
    EXPECT_EQ(b.s.save()["last_menu_state"], "community");
    const Texts titles = {"Pack A", "Pack B", "Pack C"};
    // Entry i is the caption after level i is finished: after the first of three it offers 2/3,
    // after the second 3/3. The last entry is empty because no level follows.
    const Texts next = {"Next Level (2/3)", "Next Level (3/3)", ""};
    for (std::size_t i = 0; i < 3; ++i) {
        // Asked for anew in every round, as the press on Next Level at the end of the round may
        // put another screen in its place.
        GameManager& game = *b.s.play();
        EXPECT_TRUE(game.launch().is_level_pack);
        EXPECT_EQ(game.launch().pack_total_count, 3);
        EXPECT_EQ(game.current_level_data.at("title"), titles[i]);
        b.s.finish_level();
        ASSERT_EQ(game.ui().next_level_shown(), !next[i].empty()) << i;
        if (next[i].empty()) break;
        EXPECT_EQ(game.ui().next_level_text(), next[i]);
        b.s.press(b.s.overlay_button("NextLevelButton"));
        b.s.step();
        // The saved index is that of the level left behind, not of the one now open: 0 after the
        // first press, 1 after the second. The third level leaves the loop before this check.
        EXPECT_EQ(b.s.save()["current_pack_index"], i) << "the position just completed";
        EXPECT_EQ(b.s.save()["current_level_pack"], pack);
    }
    b.s.press(b.s.overlay_button("MainMenuButton"));
    b.s.step();
    ASSERT_NE(b.s.menu(), nullptr);
    EXPECT_EQ(b.s.visible(), Texts{"community"});
    EXPECT_TRUE(b.list().empty()) << "not fetched on the way back";
    EXPECT_TRUE(b.panel().play_button().is_disabled());
    EXPECT_EQ(b.menu().selected_community_level, nullptr);
    // The selection is gone but the pack is still known, so the two must not be treated as one
    // state. The single request below shows that the empty list was not filled again.
    EXPECT_EQ(b.menu().current_level_pack, pack);
    EXPECT_EQ(b.server.requests().size(), 1u);
}

TEST(CommunityBrowser, AFingerDraggedOverTheItemsScrollsTheListAndSelectsNothing) {
    Browser b("/flood");
    b.open_community();
    // Twenty items make the list longer than its panel. With fewer there might be no 200 pixels to
    // scroll.
    ASSERT_EQ(b.panel().items().size(), 20u);
    ScrollContainer& scroll = b.panel().level_scroll();
    const Rect2 r = b.item(1).screen_rect();
    const Vec2 start = r.position + r.size / 2.0;
    b.s.touch(0, start);
    // Ten moves of 20 pixels upwards add up to 200, and the finger is lifted at the last position.
    // The list must have followed by the same distance, within one pixel.
    for (int step = 1; step <= 10; ++step) b.s.drag(0, start - Vec2{0, 20.0 * step});
    b.s.touch(0, start - Vec2{0, 200}, false);
    EXPECT_NEAR(scroll.scroll_vertical(), 200.0, 1.0);
    EXPECT_EQ(b.menu().selected_community_level, nullptr);
    EXPECT_TRUE(b.panel().play_button().is_disabled());
    // A tap, in contrast, selects the item under it.
    b.s.touch(0, start);
    b.s.touch(0, start, false);
    EXPECT_NE(b.menu().selected_community_level, nullptr);
}

TEST(CommunityBrowser, ASingleLevelPostPlaysAsAPackOfOneWithoutNextLevel) {
    Browser b;
    b.open_community();
    b.s.press(b.item(1).cover());
    b.s.press(b.panel().play_button());
    b.s.step();
    ASSERT_NE(b.s.play(), nullptr);
    EXPECT_EQ(b.s.play()->launch().pack_total_count, 1);
    // The title comes from the level text. The post around it is called "An orchard of cells".
    EXPECT_EQ(b.s.play()->current_level_data.at("title"), "Orchard");
    EXPECT_EQ(b.s.save()["current_level_pack"].size(), 1u);
    b.s.finish_level();
    EXPECT_FALSE(b.s.play()->ui().next_level_shown());
}

TEST(CommunityBrowser, ASelectedPostWithoutLevelsShowsTheParseErrorDialog) {
    Browser b;
    b.open_community();
    auto empty = std::make_shared<LevelData>();
    empty->title = "Only words";
    empty->selftext = "No level in here.";
    // The level texts are left empty, so pressing Play ends in the panel's dialog and no play
    // screen is built.
    b.panel().add_item(empty);
    b.s.step();
    b.s.press(b.item(2).cover());
    b.s.press(b.panel().play_button());
    MessageDialog* dialog = b.panel().parse_error_dialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->is_open());
    EXPECT_EQ(dialog->title(), "Parse Error");
    EXPECT_EQ(dialog->text(), "No valid Combrite levels found in this post.");
    EXPECT_TRUE(b.s.log.contains("No valid levels found in post"));
    EXPECT_EQ(b.s.play(), nullptr);
    b.s.key(Key::ENTER);
    b.s.step();
    // The panel gives up the dialog once it is confirmed, so the pointer taken above must not be
    // used after the Enter key.
    EXPECT_EQ(b.panel().parse_error_dialog(), nullptr);
    EXPECT_EQ(b.s.visible(), Texts{"community"});
}

TEST(CommunityBrowser, AThemeChangeKeepsTheSelectedFrameAndRoundsTheOthers) {
    Browser b;
    b.open_community();
    b.s.press(b.item(0).cover());
    // Switches to whichever theme is not active, so that a real change happens whatever the
    // session starts with.
    b.s.settings->set_theme(b.s.settings->theme == ThemeMode::DARK ? ThemeMode::LIGHT : ThemeMode::DARK);
    b.s.step();
    // In menu units: the list is not drawn scaled.
    const auto px = [&](int units) { return static_cast<int>(std::lround(units * MenuMetrics::unit(b.s.runner.screen()))); };
    EXPECT_EQ(Browser::border(b.item(0)), px(CommunityListItem::SELECTED_BORDER));
    EXPECT_EQ(b.item(0).get_theme_stylebox_override(StyleSlot::PANEL)->border_color, b.s.theme.COLOR_ACCENT_PRIMARY());
    const StyleBoxFlat& other = *b.item(1).get_theme_stylebox_override(StyleSlot::PANEL);
    EXPECT_EQ(other.border_width_left, px(CommunityListItem::NORMAL_BORDER));
    EXPECT_EQ(other.corner_radius_top_left, px(CommunityListItem::THEMED_CORNER_RADIUS));
    EXPECT_EQ(other.bg_color, b.s.theme.COLOR_BG_MEDIUM());
}

// A title too long for one line wraps inside its item: the item grows, and the author line
// stands below the title's last line, on a phone upright and turned and on a desktop.
TEST(CommunityBrowser, ALongTitleWrapsWithinItsItemAndPushesTheAuthorDown) {
    for (Vec2i size : {Vec2i{1080, 1920}, Vec2i{1920, 1080}, Vec2i{1280, 720}, Vec2i{360, 640}}) {
        SCOPED_TRACE(testing::Message() << size.x << "x" << size.y);
        // A plain session is enough here: the post is added by hand, so no reply from the site is
        // needed.
        MenuSession s(size);
        AndroidMainMenu& menu = s.open_menu();
        menu.show_state_at_once("community");
        auto post = std::make_shared<LevelData>();
        post->title = "A level whose title runs on and on, far longer than any list item is wide, so that it "
                      "has to wrap over several lines before the author is named";
        post->author = "someone";
        post->difficulty = "Hard";
        post->level_texts = {"a"};
        menu.community_panel().add_item(post);
        s.step(3);
        CommunityListItem& item = *menu.community_panel().items().at(0);
        // The cast to a reference throws if the title is another kind of label, since only
        // CutLabel can tell its wrapped lines.
        auto& title = dynamic_cast<CutLabel&>(*Browser::label(item, {"Info", "TitleLabel"}));
        Label& author = *Browser::label(item, {"Info", "AuthorLabel"});
        const std::size_t lines = title.shown_lines().size();
        EXPECT_GE(lines, 2u) << "the title is long enough to wrap";
        // An empty text has no width but still the height of one line. Without a font size of its
        // own the label is measured at 16.
        const double line_height = Control::measure_text("", title.get_theme_font_size_override(FontSizeSlot::FONT_SIZE).value_or(16)).y;
        const Rect2 t = title.screen_rect(), a = author.screen_rect(), whole = item.screen_rect();
        // The needed height is lines times line height, with half a pixel of slack: three lines of
        // 20 pixels require at least 59.5.
        EXPECT_GE(t.size.y + 0.5, static_cast<double>(lines) * line_height) << "every line of the title has room";
        EXPECT_GE(a.position.y + 0.5, t.end().y) << "the author line stands below the title";
        EXPECT_LE(a.end().y, whole.end().y + 0.5) << "the author line stays inside the item";
        EXPECT_LE(t.end().x, whole.end().x + 0.5);
    }
}

TEST(PasteButton, ItsStateAndCaptionFollowTheClipboardWhenExtraOpens) {
    struct Case {
        const char* what;
        std::string clipboard;
        bool valid;
    };
    const Case cases[] = {
        {"a valid level", "Combrite level v1\nT\nA\n\n\nx.\n", true},
        {"the header and only four lines", "Combrite level v1\nT\nA\n\n", false},
        {"the header indented by four spaces", "    Combrite level v1\nT\nA\nI\n\nx.\n", true},
        {"an empty clipboard", "", false},
    };
    for (const Case& c : cases) {
        MenuSession s;
        s.clipboard.set_text(c.clipboard);
        AndroidMainMenu& menu = s.open_menu();
        Button& paste = menu.extra_panel().paste_button();
        // The button starts out disabled, so until Extra is opened it offers nothing that has not
        // been tested.
        EXPECT_TRUE(paste.is_disabled()) << "before the first test of the clipboard";
        s.press(s.at(menu, {"MenuContainer", "ExtraButton"}));
        s.wait(0.4);
        EXPECT_EQ(paste.is_disabled(), !c.valid) << c.what;
        EXPECT_EQ(paste.text(), c.valid ? "◎ PASTE" : "◎ PASTE (No Valid Level)") << c.what;
    }
}

// A browser that may not read the clipboard: the panel says so in words under the button, and
// the words go once the clipboard can be read again.
TEST(PasteButton, AClipboardTheBrowserMayNotReadIsSaidUnderTheButton) {
    MenuSession s;
    s.clipboard.refuse("The browser did not allow reading the clipboard.");
    AndroidMainMenu& menu = s.open_menu();
    s.press(s.at(menu, {"MenuContainer", "ExtraButton"}));
    s.wait(0.4);
    const Label& note = menu.extra_panel().paste_note();
    EXPECT_TRUE(menu.extra_panel().paste_button().is_disabled());
    EXPECT_TRUE(note.is_visible_in_tree());
    EXPECT_EQ(note.text(), "The browser did not allow reading the clipboard.");
    // Screen y grows downwards, so the larger value means that the note starts lower than the
    // button.
    EXPECT_GT(note.screen_rect().position.y, menu.extra_panel().paste_button().screen_rect().position.y);

    s.clipboard.refuse("");
    s.clipboard.set_text("Combrite level v1\nT\nA\n\n\nx.\n");
    // The clipboard is tested when Extra opens, so the panel has to be left and entered again
    // before the new content shows.
    s.key(Key::ESCAPE);
    s.wait(0.7);
    s.press(s.at(*s.menu(), {"MenuContainer", "ExtraButton"}));
    s.wait(0.4);
    EXPECT_FALSE(menu.extra_panel().paste_note().is_visible_in_tree());
    EXPECT_FALSE(menu.extra_panel().paste_button().is_disabled());
}

TEST(PasteButton, APasteStartsTheClipboardsLevelAndAClipboardGoneBadIsRefused) {
    MenuSession s;
    s.clipboard.set_text("Combrite level v1\nFrom the clipboard\nMe\n\n\nx.\n");
    AndroidMainMenu& menu = s.open_menu();
    s.press(s.at(menu, {"MenuContainer", "ExtraButton"}));
    s.wait(0.4);
    Button& paste = menu.extra_panel().paste_button();
    // The clipboard changes while the panel is open: the button does not notice until pressed.
    s.clipboard.set_text("not a level");
    EXPECT_FALSE(paste.is_disabled());
    // The press tests the clipboard again before anything starts. That is why no play screen
    // appears and why the button falls back to its disabled state and caption.
    s.press(paste);
    s.step();
    EXPECT_EQ(s.play(), nullptr);
    EXPECT_TRUE(paste.is_disabled());
    EXPECT_EQ(paste.text(), "◎ PASTE (No Valid Level)");

    s.clipboard.set_text("Combrite level v1\nFrom the clipboard\nMe\n\n\nx.\n");
    s.key(Key::ESCAPE);
    s.wait(0.7);
    s.press(s.at(*s.menu(), {"MenuContainer", "ExtraButton"}));
    s.wait(0.4);
    s.press(s.menu()->extra_panel().paste_button());
    s.step();
    ASSERT_NE(s.play(), nullptr);
    EXPECT_EQ(s.play()->current_level_data.at("title"), "From the clipboard");
    // The saved state names the panel the level was started from, which is extra here and
    // community for a post.
    EXPECT_EQ(s.save()["last_menu_state"], "extra");
}

// Posts that hold far more than a level: a flood of small levels, one huge level text, and bytes
// that grow when they are made valid text. Playing them never costs the progress or the settings.
TEST(CommunityBrowser, PostsTooLargeForTheSaveNeverCostTheProgressOrTheSettings) {
    Browser b("/quiet");  // a page without level posts: the list holds only the posts below
    // Written before the menu opens, together with settings that differ from each other in kind,
    // so that a loss of either part of the save would show at the end.
    b.s.write_save({{"level_progress", {{"tutorial1.combrite", true}, {"simple1.combrite", true}}}});
    b.s.settings->set_music_volume(0.3);
    b.s.settings->set_theme(ThemeMode::DARK);
    b.open_community();

    const auto post = [&](const std::string& title, std::string body) {
        auto level = std::make_shared<LevelData>();
        level->title = title;
        level->selftext = std::move(body);
        // The same parser that reads real posts fills the texts, so the limits are met by what it
        // returns and not by a list made up for the test.
        level->level_texts = RedditLevelParser::parse_reddit_post(level->selftext);
        b.panel().add_item(level);
    };
    std::string flood = "A flood of levels\n***\n";
    // Each round adds 44 bytes, about 4.4 million in all. Every level is tiny, so it is the number
    // of levels that passes the limit and not the size of one.
    for (int i = 0; i < 100000; ++i) flood += "Combrite level v1\nFlood level\nMe\n\n\nX+o.\n***\n";
    post("Huge level", "Combrite level v1\nHuge\nMe\n\n\n" + std::string(4900000, 'o'));
    // The byte 0xff cannot occur in UTF-8. Replaced by U+FFFD, which takes three bytes, two
    // million of them would grow to six million.
    post("Invalid bytes", "Combrite level v1\n" + std::string(2000000, '\xff'));
    post("Flood", flood);
    b.s.step();

    for (std::size_t i : {0u, 1u}) {  // each one level too large to read: nothing to play
        b.s.press(b.item(i).cover());
        b.s.press(b.panel().play_button());
        ASSERT_NE(b.panel().parse_error_dialog(), nullptr) << i;
        // The dialog has to be closed before the next round, whose presses are meant for the list
        // behind it.
        b.s.key(Key::ENTER);
        b.s.step();
    }
    b.s.press(b.item(2).cover());
    b.s.press(b.panel().play_button());
    b.s.step();
    ASSERT_NE(b.s.play(), nullptr);
    EXPECT_EQ(b.s.play()->launch().pack_total_count, static_cast<int>(LevelPack::MAX_LEVELS));
    // The count limit strikes first: 100 levels of at most 44 bytes stay below 4,400 bytes, far
    // from the limit for the whole pack.
    EXPECT_TRUE(b.s.log.contains("Pack cut to 100 of 100000 levels: a pack keeps at most 100 levels of at most "
                                 "65536 bytes each, 1048576 bytes in all"));
    EXPECT_LT(b.s.user.read("save_data.json").size(), LevelPack::MAX_STORED_BYTES);

    // The program ends and starts again.
    while (!b.s.runner.root().children().empty()) {
        b.s.runner.root().remove_child(b.s.runner.root().children().back().get());
    }
    // The settings are read again from the saved data, so the checks below see what reached the
    // disk and not what was still in memory.
    b.s.start_settings_again();
    EXPECT_DOUBLE_EQ(b.s.settings->music_volume, 0.3);
    EXPECT_EQ(b.s.settings->theme, ThemeMode::DARK);
    AndroidMainMenu& menu = b.s.open_menu();
    b.s.press(b.s.at(menu, {"MenuContainer", "CampaignButton"}));
    b.s.wait(0.4);
    EXPECT_TRUE(b.s.level_text(1).ends_with("✓"));
    EXPECT_TRUE(b.s.level_text(2).ends_with("✓"));
    // Level 3 being open follows from the two finished levels before it, so the progress is not
    // only kept but still has its effect.
    EXPECT_FALSE(b.s.level_button(3).is_disabled());
    EXPECT_EQ(menu.current_level_pack.size(), LevelPack::MAX_LEVELS);
}

}  // namespace
}  // namespace combrite
