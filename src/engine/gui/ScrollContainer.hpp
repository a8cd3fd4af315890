// A vertically scrolling view of its children (each as wide as the view, as tall as it needs),
// clipped to its rectangle. Scrolls by the wheel, by dragging the scrollbar on the right, and by
// a touch drag: a touch that moves more than DRAG_THRESHOLD is taken away from the item it began
// on, while a tap still reaches the item. The offset is kept in pixels and only clamped when
// the content changes, so appending or removing items does not move what is shown.
#pragma once

#include "gui/Container.hpp"

namespace combrite {

class ScrollContainer : public Container {
public:
    explicit ScrollContainer(std::string name = {});

    double scroll_vertical() const {
        flush_layouts();
        return scroll_;
    }
    void set_scroll_vertical(double offset);
    // The largest offset: content height less the view's height, at least 0.
    double max_scroll_vertical() const;
    double content_height() const {
        flush_layouts();
        return content_height_;
    }

    static constexpr double DRAG_THRESHOLD = 10.0;
    static constexpr double SCROLLBAR_WIDTH = 12.0;

    void draw(Painter& painter) override;
    bool clips_children(Rect2& local_rect) const override;
    bool _gui_input(InputEvent& event, Vec2 local_point) override;
    void _descendant_pressed(const InputEvent& event, Vec2 local_point) override;
    bool _descendant_dragged(const InputEvent& event, Vec2 local_point) override;
    void _press_cancelled() override;

protected:
    Vec2 _get_minimum_size() const override;
    void _layout_children() override;

private:
    bool _scrollable() const { return content_height_ > size().y + 0.5; }
    Rect2 _grabber_rect() const;
    double _wheel_step() const;

    double scroll_ = 0.0;
    double content_height_ = 0.0;
    enum class Gesture { NONE, TOUCH_CANDIDATE, TOUCH_DRAG, SCROLLBAR } gesture_ = Gesture::NONE;
    Vec2 press_point_;
    double press_scroll_ = 0.0;
};

}  // namespace combrite
