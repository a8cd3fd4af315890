// Checks what a player sees of a screen at one size: every visible control and label lies on
// the screen and clear of the others, every button is tall enough for a finger, every text large
// enough to read, and main buttons no larger than their share of the screen; an open dialog is
// all that is seen. Controls inside a
// scrolling area count where they are shown whole; the rest of its content is scrolled away.
#pragma once

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "core/Screen.hpp"
#include "gui/Button.hpp"
#include "gui/HSlider.hpp"
#include "gui/Label.hpp"
#include "gui/LineEdit.hpp"
#include "gui/MessageDialog.hpp"
#include "gui/ScrollContainer.hpp"
#include "math/Vec2i.hpp"
#include "presentation/ScreenDensity.hpp"

namespace combrite::test {

// A phone's browser while this lives: a display scale of device pixels per CSS pixel, touch, and
// sizes in CSS pixels. `css_size` is the page's size; the screen is that times the scale.
struct BrowserPhone {
    Vec2i css_size;
    double pixel_ratio;

    Vec2i screen_size() const {
        return {static_cast<int>(css_size.x * pixel_ratio), static_cast<int>(css_size.y * pixel_ratio)};
    }
    ScreenDensity density() const {
        const Vec2i s = screen_size();
        return ScreenDensity::of({double(s.x), double(s.y)}, pixel_ratio, true, true);
    }
    // Makes the session's screen this phone's (after the session set its own defaults).
    void apply(Screen& screen) const {
        screen.set_display_scale(pixel_ratio);
        screen.set_feature("mobile", true);
        screen.set_feature("css_pixels", true);
    }
    static void reset(Screen& screen) {
        screen.set_display_scale(1.0);
        screen.set_feature("mobile", false);
        screen.set_feature("css_pixels", false);
    }
};

// The phones a browser test plays on, upright and turned: every tap target must reach 44 CSS px.
inline const BrowserPhone BROWSER_PHONES[] = {{{360, 640}, 3.0},   {{640, 360}, 3.0},  {{412, 915}, 2.625},
                                              {{915, 412}, 2.625}, {{390, 844}, 3.0},  {{844, 390}, 3.0}};
constexpr double FINGER_CSS_PX = 44.0;

class LayoutCheck {
public:
    static constexpr double TOLERANCE = 0.5;

    // An open dialog covers everything else with its backdrop: then only the dialog is seen.
    LayoutCheck(Node& root, ScreenDensity density) : density_(density) {
        MessageDialog* dialog = _open_dialog(root);
        _collect(dialog ? static_cast<Node&>(*dialog) : root, nullptr);
    }

    // Buttons that count as main buttons: at most 12% of the shorter side (or a finger high).
    void main_buttons(std::vector<const Control*> buttons) { main_ = std::move(buttons); }

    // One line per fault found; empty when the screen is fine.
    std::vector<std::string> problems() const {
        std::vector<std::string> found;
        const Vec2 screen = density_.size;
        for (const Item& item : items_) {
            const Rect2& r = item.rect;
            if (r.position.x < -TOLERANCE || r.position.y < -TOLERANCE || r.position.x + r.size.x > screen.x + TOLERANCE ||
                r.position.y + r.size.y > screen.y + TOLERANCE) {
                found.push_back(_name(item) + " is off the screen at " + _text(r));
            }
            if (dynamic_cast<const Button*>(item.control) && r.size.y < density_.touch_px() - TOLERANCE) {
                found.push_back(_name(item) + " is " + std::to_string(r.size.y) + " px high, below a finger's " +
                                std::to_string(density_.touch_px()));
            }
            if (item.font_px > 0 && item.font_px < density_.min_text_px() - TOLERANCE) {
                found.push_back(_name(item) + " has text of " + std::to_string(item.font_px) + " px, below " +
                                std::to_string(density_.min_text_px()));
            }
        }
        for (const Control* main : main_) {
            const double h = main->screen_rect().size.y;
            // On a screen too small for both, the finger's size wins over the share.
            if (main->is_visible_in_tree() && h > std::max(density_.max_main_button_px(), density_.touch_px()) + TOLERANCE) {
                found.push_back(main->name() + " is " + std::to_string(h) + " px high, above 12% of the shorter side");
            }
        }
        for (std::size_t i = 0; i < items_.size(); ++i) {
            for (std::size_t j = i + 1; j < items_.size(); ++j) {
                if (_related(items_[i].control, items_[j].control)) continue;
                if (_overlap(items_[i].rect, items_[j].rect) > 1.0) {
                    found.push_back(_name(items_[i]) + " overlaps " + _name(items_[j]));
                }
            }
        }
        return found;
    }

    std::size_t checked() const { return items_.size(); }

private:
    struct Item {
        const Control* control;
        Rect2 rect;
        double font_px;  // 0 for controls without text
    };

    void _collect(Node& node, const ScrollContainer* scroll) {
        if (auto* control = dynamic_cast<Control*>(&node)) {
            if (!control->is_visible_in_tree() || control->is_queued_for_deletion()) return;
            // A backdrop over the whole screen is what lies behind an overlay, not a control on it.
            if (_covers_screen(control->screen_rect())) {
                for (const auto& child : node.children()) _collect(*child, scroll);
                return;
            }
            if (auto* area = dynamic_cast<ScrollContainer*>(control)) {
                items_.push_back({area, area->screen_rect(), 0});
                scroll = area;
            } else if (_is_leaf(*control)) {
                const Rect2 r = control->screen_rect();
                if (!scroll || _inside(r, scroll->screen_rect())) items_.push_back({control, r, _font_px(*control)});
            }
        }
        for (const auto& child : node.children()) _collect(*child, scroll);
    }

    // The innermost open dialog: one asked over another (a replace question over a save) covers it.
    static MessageDialog* _open_dialog(Node& node) {
        for (const auto& child : node.children()) {
            if (MessageDialog* found = _open_dialog(*child)) return found;
        }
        auto* dialog = dynamic_cast<MessageDialog*>(&node);
        return dialog && dialog->is_visible_in_tree() ? dialog : nullptr;
    }

    bool _covers_screen(const Rect2& r) const {
        return r.position.x <= TOLERANCE && r.position.y <= TOLERANCE && r.size.x >= density_.size.x - TOLERANCE &&
               r.size.y >= density_.size.y - TOLERANCE;
    }

    static bool _is_leaf(const Control& c) {
        if (auto* label = dynamic_cast<const Label*>(&c)) return !label->text().empty();
        return dynamic_cast<const Button*>(&c) || dynamic_cast<const HSlider*>(&c) || dynamic_cast<const LineEdit*>(&c);
    }

    static double _font_px(const Control& c) {
        const bool has_text = (dynamic_cast<const Label*>(&c)) ||
                              (dynamic_cast<const Button*>(&c) && !dynamic_cast<const Button&>(c).text().empty());
        if (!has_text) return 0;
        const int size = c.get_theme_font_size_override(FontSizeSlot::FONT_SIZE).value_or(Control::DEFAULT_FONT_SIZE);
        const double drawn = c.size().y > 0 ? c.screen_rect().size.y / c.size().y : 1.0;
        return size * drawn;
    }

    // A flat button without a caption is a tap area laid over its parent's content.
    static bool _is_tap_area(const Control* c) {
        const auto* button = dynamic_cast<const Button*>(c);
        return button && button->is_flat() && button->text().empty();
    }

    static bool _related(const Control* a, const Control* b) {
        if (_is_tap_area(a) && _within(b, a->parent())) return true;
        if (_is_tap_area(b) && _within(a, b->parent())) return true;
        for (const Node* n = a; n; n = n->parent()) {
            if (n == b) return true;
        }
        for (const Node* n = b; n; n = n->parent()) {
            if (n == a) return true;
        }
        return false;
    }

    static bool _within(const Node* node, const Node* ancestor) {
        for (const Node* n = node; n; n = n->parent()) {
            if (n == ancestor) return true;
        }
        return false;
    }

    static bool _inside(const Rect2& r, const Rect2& outer) {
        return r.position.x >= outer.position.x - TOLERANCE && r.position.y >= outer.position.y - TOLERANCE &&
               r.position.x + r.size.x <= outer.position.x + outer.size.x + TOLERANCE &&
               r.position.y + r.size.y <= outer.position.y + outer.size.y + TOLERANCE;
    }

    static double _overlap(const Rect2& a, const Rect2& b) {
        const double w = std::min(a.position.x + a.size.x, b.position.x + b.size.x) - std::max(a.position.x, b.position.x);
        const double h = std::min(a.position.y + a.size.y, b.position.y + b.size.y) - std::max(a.position.y, b.position.y);
        return w > 0 && h > 0 ? w * h : 0.0;
    }

    static std::string _text(const Rect2& r) {
        std::ostringstream out;
        out << "(" << r.position.x << ", " << r.position.y << ") " << r.size.x << "x" << r.size.y;
        return out.str();
    }
    static std::string _name(const Item& item) {
        const Node* parent = item.control->parent();
        return (parent ? parent->name() + "/" : std::string()) + item.control->name();
    }

    ScreenDensity density_;
    std::vector<Item> items_;
    std::vector<const Control*> main_;
};

}  // namespace combrite::test
