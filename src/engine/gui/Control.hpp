// A rectangle of the user interface. Its place comes from anchors (fractions of the parent's
// size, or of the screen for a control whose parent is no control) plus offsets in pixels,
// grown to its minimum size; a container parent places it instead, by its size flags. Pivot and
// scale transform the drawing and the hit area, not the layout. Visibility hides the subtree;
// `modulate` tints it (alpha multiplies down the tree), self_modulate only the control itself.
//
// Looks come from per-control overrides by slot: box styles (StyleSlot::NORMAL, HOVER, PRESSED,
// DISABLED, FOCUS, PANEL, ...), colours (ColorSlot::FONT_COLOR, FONT_HOVER_COLOR, ...) and font
// sizes (FontSizeSlot); each widget documents the slots it reads and falls back to a plain
// default look.
//
// Layout is batched but never stale: a change marks the topmost control above it, and the marked
// trees are laid out before anyone reads a position or size, before input reaches controls and
// before drawing (flush_layouts). Many changes in a row cost one layout, and a layout visits only
// the controls on the way to a change and those resized by it.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "core/Node.hpp"
#include "core/Signal.hpp"
#include "draw/StyleBoxFlat.hpp"
#include "draw/TextAlignment.hpp"
#include "draw/TextLayout.hpp"
#include "gui/ColorSlot.hpp"
#include "gui/FontSizeSlot.hpp"
#include "gui/StyleSlot.hpp"
#include "input/InputEvent.hpp"
#include "math/Color.hpp"
#include "math/Rect2.hpp"
#include "math/Vec2.hpp"
#include "scene/CanvasItem.hpp"

namespace combrite {

class Control : public Node, public CanvasItem {
public:
    enum class MouseFilter { STOP, PASS, IGNORE };
    enum class FocusMode { NONE, CLICK, ALL };
    enum class Side { LEFT, TOP, RIGHT, BOTTOM };
    enum class LayoutPreset { TOP_LEFT, TOP_RIGHT, BOTTOM_LEFT, BOTTOM_RIGHT, CENTER, FULL_RECT };
    // Which way a control grows when its anchored box is smaller than its minimum size.
    enum class GrowDirection { BEGIN, END, BOTH };
    // Size flags: how a container child uses the room it is given.
    static constexpr int SIZE_SHRINK_BEGIN = 0;
    static constexpr int SIZE_FILL = 1;
    static constexpr int SIZE_EXPAND = 2;
    static constexpr int SIZE_EXPAND_FILL = SIZE_FILL | SIZE_EXPAND;
    static constexpr int SIZE_SHRINK_CENTER = 4;
    static constexpr int SIZE_SHRINK_END = 8;

    explicit Control(std::string name = {});
    ~Control() override;

    // --- layout ---
    Vec2 position() const {  // top-left in the parent's space
        flush_layouts();
        return position_;
    }
    Vec2 size() const {
        flush_layouts();
        return size_;
    }
    Rect2 rect() const { return {position(), size()}; }
    // Lays out every control tree changed since the last call; a no-op while a layout runs.
    static void flush_layouts();
    // Moves the control keeping its size (the offsets follow).
    void set_position(Vec2 position);
    // Resizes it, never below the minimum size (the right and bottom offsets follow).
    void set_size(Vec2 size);

    double anchor(Side side) const { return anchors_[static_cast<int>(side)]; }
    double offset(Side side) const { return offsets_[static_cast<int>(side)]; }
    void set_anchor(Side side, double value);
    void set_offset(Side side, double value);
    void set_anchors(double left, double top, double right, double bottom);
    void set_offsets(double left, double top, double right, double bottom);
    GrowDirection grow_horizontal() const { return grow_h_; }
    GrowDirection grow_vertical() const { return grow_v_; }
    void set_grow_direction(GrowDirection horizontal, GrowDirection vertical);
    // Anchors of the preset, grow directions away from the anchored corner, and offsets that put the control at that corner or centre at its
    // minimum size (FULL_RECT: zero offsets, filling the parent).
    void set_anchors_and_offsets_preset(LayoutPreset preset);

    Vec2 custom_minimum_size() const { return custom_minimum_size_; }
    void set_custom_minimum_size(Vec2 size);
    // The larger of the custom minimum and what the content needs.
    Vec2 get_combined_minimum_size() const;

    int size_flags_horizontal() const { return size_flags_h_; }
    int size_flags_vertical() const { return size_flags_v_; }
    void set_size_flags_horizontal(int flags);
    void set_size_flags_vertical(int flags);
    double size_flags_stretch_ratio = 1.0;

    bool is_visible() const { return visible_; }
    void set_visible(bool visible);
    void show() { set_visible(true); }
    void hide() { set_visible(false); }
    // Visible itself and through every ancestor (controls, Node2D, layers).
    bool is_visible_in_tree() const;

    // Drawing transform about the pivot (local pixels); tweens may write these directly.
    Vec2 pivot_offset;
    Vec2 scale{1.0, 1.0};
    Color modulate;
    int z_index = 0;
    const Color& self_modulate() const { return self_modulate_; }
    void set_self_modulate(const Color& color);

    // Local pixels to screen pixels, through every ancestor and the camera.
    Transform2D screen_transform() const;
    // The control's rectangle on the screen (the bounding box when scaled).
    Rect2 screen_rect() const;
    bool has_screen_point(Vec2 screen_point) const;

    // --- input ---
    MouseFilter mouse_filter() const { return mouse_filter_; }
    void set_mouse_filter(MouseFilter filter) { mouse_filter_ = filter; }
    FocusMode focus_mode() const { return focus_mode_; }
    void set_focus_mode(FocusMode mode) { focus_mode_ = mode; }
    bool has_focus() const;
    void grab_focus();
    void release_focus();
    bool is_hovered() const { return hovered_; }

    Signal<> mouse_entered;
    Signal<> mouse_exited;
    Signal<> resized;

    // --- look ---
    void add_theme_stylebox_override(StyleSlot slot, const StyleBoxFlat& style);
    void add_theme_color_override(ColorSlot slot, const Color& color);
    void add_theme_font_size_override(FontSizeSlot slot, int size);
    void remove_theme_stylebox_override(StyleSlot slot);
    void remove_theme_color_override(ColorSlot slot);
    void remove_theme_font_size_override(FontSizeSlot slot);
    // The override, else nothing.
    const StyleBoxFlat* get_theme_stylebox_override(StyleSlot slot) const;
    std::optional<Color> get_theme_color_override(ColorSlot slot) const;
    std::optional<int> get_theme_font_size_override(FontSizeSlot slot) const;

    // Width of the widest line and height of all lines; an empty text is one line high.
    static Vec2 measure_text(std::string_view text, int font_size);

    static constexpr int DEFAULT_FONT_SIZE = 16;
    static constexpr Color DEFAULT_FONT_COLOR{0.875, 0.875, 0.875, 1.0};

    // --- CanvasItem ---
    CanvasPlacement canvas_placement() const override;
    bool drawn_rect(Rect2& local_rect) const override;
    bool is_control() const override { return true; }
    void draw(Painter&) override {}

    // --- for the GUI layer (GuiInput) and subclasses ---
    // Handles an event whose pointer position (if any) is given in local pixels; true when used.
    virtual bool _gui_input(InputEvent& event, Vec2 local_point);
    // A descendant took a pointer press; a scrolling ancestor may take over the gesture later.
    virtual void _descendant_pressed(const InputEvent&, Vec2 /*local_point*/) {}
    // A descendant's captured drag moved; true takes the gesture away from it.
    virtual bool _descendant_dragged(const InputEvent&, Vec2 /*local_point*/) { return false; }
    // The press this control captured was taken away or abandoned: forget it without acting.
    virtual void _press_cancelled() {}
    void _set_hovered(bool hovered);
    virtual void _focus_changed(bool /*focused*/) {}

    // The parent when it is a control, else nullptr (the control is then laid out on the screen).
    Control* parent_control() const;

    void on_ready() override;
    void on_exit() override;

protected:
    // What the content needs, without the custom minimum.
    virtual Vec2 _get_minimum_size() const { return {}; }
    // Containers place their children here; the base lays them out by their anchors.
    virtual void _layout_children();
    // Call after anything that changes the minimum size or the layout of this control.
    void _queue_layout();
    // A container uses this to give a child its rectangle.
    static void _fit_child_in_rect(Control& child, const Rect2& rect);
    // Children that take part in layout: visible controls not on their way out.
    std::vector<Control*> _layout_children_list() const;

    // A box style override or the given default.
    const StyleBoxFlat& _stylebox(StyleSlot slot, const StyleBoxFlat& fallback) const;
    Color _color(ColorSlot slot, const Color& fallback) const;
    int _font_size() const;

    // Text drawn crisp at its on-screen size, laid out again only when text, size or scale change.
    void _draw_text(Painter& painter, std::string_view text, int font_size, const Color& color, const Rect2& box,
                    HorizontalAlignment h, VerticalAlignment v);
    // Applies self_modulate on top of the painter's tint.
    void _begin_draw(Painter& painter) const;

private:
    void _apply_anchors(Vec2 parent_size);
    void _layout_subtree();
    Vec2 _parent_size() const;
    void _set_rect(const Rect2& rect);

    Vec2 position_;
    Vec2 size_;
    double anchors_[4] = {0, 0, 0, 0};
    double offsets_[4] = {0, 0, 0, 0};
    Vec2 custom_minimum_size_;
    int size_flags_h_ = SIZE_FILL;
    int size_flags_v_ = SIZE_FILL;
    GrowDirection grow_h_ = GrowDirection::END;
    GrowDirection grow_v_ = GrowDirection::END;
    bool visible_ = true;
    bool ready_ = false;
    bool leaving_ = false;
    bool hovered_ = false;
    bool layout_queued_ = false;
    // Its children must be placed again: it changed, one of them did, or it was resized.
    bool layout_dirty_ = true;
    mutable std::optional<Vec2> minimum_size_cache_;
    Color self_modulate_;
    MouseFilter mouse_filter_ = MouseFilter::STOP;
    FocusMode focus_mode_ = FocusMode::NONE;
    std::map<StyleSlot, StyleBoxFlat> stylebox_overrides_;
    std::map<ColorSlot, Color> color_overrides_;
    std::map<FontSizeSlot, int> font_size_overrides_;
    Connection screen_connection_;

    struct TextCacheEntry {
        std::string text;
        int pixel_size = 0;
        TextLayout layout;
    };
    std::vector<TextCacheEntry> text_cache_;
};

}  // namespace combrite
