// A panel box (PANEL box style) whose children fill it inside the style's content margins.
// Like a Panel it stops the mouse.
#pragma once

#include "gui/Container.hpp"

namespace combrite {

class PanelContainer : public Container {
public:
    explicit PanelContainer(std::string name = {}) : Container(std::move(name)) { set_mouse_filter(MouseFilter::STOP); }
    void draw(Painter& painter) override;

protected:
    Vec2 _get_minimum_size() const override;
    void _layout_children() override;

private:
    const StyleBoxFlat& _style() const;
};

}  // namespace combrite
