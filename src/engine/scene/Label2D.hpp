// Text in the node's space, aligned inside a box (position and size relative to the node). It is
// rasterised at its on-screen size, so it stays crisp at every zoom, and re-laid out only when
// its text, size or on-screen scale changes. The node's modulate tints it, alpha included.
#pragma once

#include <string>

#include "core/Node2D.hpp"
#include "draw/TextAlignment.hpp"
#include "draw/TextLayout.hpp"
#include "math/Color.hpp"
#include "math/Rect2.hpp"
#include "scene/CanvasItem.hpp"

namespace combrite {

class Label2D : public Node2D, public CanvasItem {
public:
    using Node2D::Node2D;

    const std::string& text() const { return text_; }
    void set_text(std::string text);
    int font_size() const { return font_size_; }
    void set_font_size(int size);
    const Color& font_color() const { return font_color_; }
    void set_font_color(const Color& color);
    // The box the text is aligned in; a zero size aligns about the box position.
    const Rect2& box() const { return box_; }
    void set_box(const Rect2& box);
    HorizontalAlignment horizontal_alignment() const { return h_align_; }
    VerticalAlignment vertical_alignment() const { return v_align_; }
    void set_alignment(HorizontalAlignment h, VerticalAlignment v);

    void draw(Painter& painter) override;

private:
    std::string text_;
    int font_size_ = 16;
    Color font_color_;
    Rect2 box_;
    HorizontalAlignment h_align_ = HorizontalAlignment::LEFT;
    VerticalAlignment v_align_ = VerticalAlignment::TOP;
    TextLayout layout_;
    bool layout_valid_ = false;
};

}  // namespace combrite
