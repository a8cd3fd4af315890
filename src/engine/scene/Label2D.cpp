// Board-space text laid out at its on-screen pixel size.
#include "scene/Label2D.hpp"

#include <algorithm>
#include <cmath>

#include "draw/FontBackend.hpp"
#include "draw/Painter.hpp"

namespace combrite {

void Label2D::set_text(std::string text) {
    if (text == text_) return;
    text_ = std::move(text);
    layout_valid_ = false;
    queue_redraw();
}

void Label2D::set_font_size(int size) {
    if (size == font_size_) return;
    font_size_ = size;
    layout_valid_ = false;
    queue_redraw();
}

void Label2D::set_font_color(const Color& color) {
    // Colour is applied only when drawing, so a change needs a redraw but keeps the layout.
    if (color == font_color_) return;
    font_color_ = color;
    queue_redraw();
}

// The box and the alignment are handed to draw_text and play no part in the layout, which stays
// valid here and in set_alignment.
void Label2D::set_box(const Rect2& box) {
    box_ = box;
    queue_redraw();
}

void Label2D::set_alignment(HorizontalAlignment h, VerticalAlignment v) {
    h_align_ = h;
    v_align_ = v;
    queue_redraw();
}

void Label2D::draw(Painter& painter) {
    FontBackend* fonts = FontBackend::current();
    if (!fonts || text_.empty() || font_size_ <= 0) return;
    const double screen_scale = painter.pixel_scale();
    if (screen_scale <= 0) return;
    // Font size 16 at scale 1.5 is laid out at 24 pixels. At scale 40 the 640 is clamped to 512,
    // and unit becomes 16 / 512, so the text still fills the same local size, only with less
    // detail.
    const int pixel_size = std::clamp(static_cast<int>(std::lround(font_size_ * screen_scale)), 1, 512);
    // The layout is also redone when the font backend's generation differs from the one it was
    // made with.
    if (!layout_valid_ || layout_.pixel_size != pixel_size || layout_.generation != fonts->generation()) {
        layout_ = fonts->layout(text_, pixel_size);
        layout_valid_ = true;
    }
    // Layout pixels back to local units: the text keeps its size in the node's space.
    const double unit = static_cast<double>(font_size_) / pixel_size;
    painter.draw_text(layout_, box_, h_align_, v_align_, unit, font_color_);
}

}  // namespace combrite
