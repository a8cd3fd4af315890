// Where text sits inside its box, across and down.
#pragma once

namespace combrite {

enum class HorizontalAlignment { LEFT, CENTER, RIGHT };
enum class VerticalAlignment { TOP, CENTER, BOTTOM };

}  // namespace combrite
