// The system clipboard through SDL keeps the text it is given.
#include <gtest/gtest.h>

#include "sdl/SdlClipboard.hpp"

namespace combrite {
namespace {

TEST(SdlClipboardTest, GivesBackTheTextSetOnIt) {
    SdlClipboard clipboard;
    clipboard.set_text("Combrite level v1\n\xE2\x98\xBE title");
    EXPECT_EQ(clipboard.get_text(), "Combrite level v1\n\xE2\x98\xBE title");
    clipboard.set_text("");
    EXPECT_EQ(clipboard.get_text(), "");
}

}  // namespace
}  // namespace combrite
