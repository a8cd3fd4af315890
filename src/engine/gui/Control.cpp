// Control layout (anchors, offsets, minimum sizes), overrides and shared drawing helpers.
#include "gui/Control.hpp"

#include <algorithm>
#include <cmath>
#include <utility>

#include "core/SceneTree.hpp"
#include "core/Screen.hpp"
#include "draw/FontBackend.hpp"
#include "draw/Painter.hpp"
#include "gui/GuiInput.hpp"
#include "scene/CanvasTransforms.hpp"

namespace combrite {

namespace {

// Trees waiting for layout, each by a control that was its top when it was marked.
std::vector<NodeHandle<Control>> g_pending_layouts;
// Above zero while flush_layouts runs, so a size() or position() read from inside a layout returns
// the current value instead of starting a nested flush.
int g_layout_depth = 0;

// Scales about the pivot, which stays at position + pivot: with position 10, pivot 5 and scale 2,
// local 0 lands at 5 and local 5 at 15.
Transform2D placement_of(Vec2 position, Vec2 pivot, Vec2 scale) {
    Transform2D t = Transform2D::make(position + pivot, 0.0, scale);
    t.origin = t.apply(-pivot);
    return t;
}

}  // namespace

Control::Control(std::string name) : Node(std::move(name)) {}

Control::~Control() = default;

Control* Control::parent_control() const { return dynamic_cast<Control*>(parent()); }

// Reads the parent's `size_` directly and so does not flush; set_position and set_size flush
// before calling it.
Vec2 Control::_parent_size() const {
    if (const Control* p = parent_control()) return p->size_;
    // Outside a tree a top control has no screen yet: it is laid out again when it enters one.
    return tree() ? tree()->service<Screen>().size() : Screen::DEFAULT_SIZE;
}

// Stores the result of a layout and leaves the offsets alone. `resized` is emitted after `size_`
// is written, so a handler sees the new size.
void Control::_set_rect(const Rect2& rect) {
    const bool resized_now = rect.size != size_;
    position_ = rect.position;
    size_ = rect.size;
    if (resized_now) {
        layout_dirty_ = true;  // its children are placed by its size
        queue_redraw();
        resized.emit();
    }
}

// Turns anchors and offsets into edges, then widens an axis that is shorter than its minimum. With
// a parent 200 wide, both anchors 0.5 and offsets -20 and 20, the span is 80 to 120; a minimum of
// 60 makes it 60 to 120 for BEGIN, 70 to 130 for BOTH and 80 to 140 for END.
void Control::_apply_anchors(Vec2 parent_size) {
    const Vec2 min = get_combined_minimum_size();
    auto span = [](double begin, double end, double minimum, GrowDirection grow) {
        const double missing = minimum - (end - begin);
        if (missing <= 0) return std::pair{begin, end};
        if (grow == GrowDirection::BEGIN) return std::pair{begin - missing, end};
        if (grow == GrowDirection::BOTH) return std::pair{begin - missing / 2, end + missing / 2};
        return std::pair{begin, end + missing};
    };
    const auto [left, right] = span(parent_size.x * anchors_[0] + offsets_[0],
                                    parent_size.x * anchors_[2] + offsets_[2], min.x, grow_h_);
    const auto [top, bottom] = span(parent_size.y * anchors_[1] + offsets_[1],
                                    parent_size.y * anchors_[3] + offsets_[3], min.y, grow_v_);
    _set_rect({{left, top}, {right - left, bottom - top}});
}

std::vector<Control*> Control::_layout_children_list() const {
    std::vector<Control*> list;
    for (const auto& child : children()) {
        auto* c = dynamic_cast<Control*>(child.get());
        if (c && c->visible_ && !c->leaving_) list.push_back(c);
    }
    return list;
}

void Control::_layout_children() {
    for (Control* c : _layout_children_list()) c->_apply_anchors(size_);
}

// Only the changed part of the tree: a child that merely moved keeps its own layout.
void Control::_layout_subtree() {
    // Cleared before the children are placed, so a change made meanwhile can set it again and is
    // not lost before the next round.
    layout_dirty_ = false;
    _layout_children();
    for (Control* c : _layout_children_list()) {
        // Tested only after placing, because _set_rect raises the flag on children whose size has
        // just changed.
        if (c->layout_dirty_) c->_layout_subtree();
    }
}

void Control::_fit_child_in_rect(Control& child, const Rect2& rect) { child._set_rect(rect); }

// Drops the cached minimum and sets the dirty flag on the whole path up to the topmost control,
// then queues that top. Siblings along the way keep their caches; the layout itself waits for
// flush_layouts.
void Control::_queue_layout() {
    // The minimum sizes of this control and of every container around it may have changed.
    Control* top = this;
    minimum_size_cache_.reset();
    layout_dirty_ = true;
    while (Control* p = top->parent_control()) {
        top = p;
        top->minimum_size_cache_.reset();
        top->layout_dirty_ = true;
    }
    // Tested after the walk, so the caches and flags on this path are renewed even when the top is
    // already queued.
    if (top->layout_queued_) return;
    top->layout_queued_ = true;
    // A handle, because the control may be destroyed before the flush, which skips handles that
    // give null.
    g_pending_layouts.push_back(top->handle_as<Control>(top));
}

// Runs at most eight rounds, so handlers that keep changing the layout cannot loop forever; what
// is still queued then waits for the next flush.
void Control::flush_layouts() {
    if (g_layout_depth > 0 || g_pending_layouts.empty()) return;
    ++g_layout_depth;
    // A change made during a layout (a resized handler, a wrapped label learning its width)
    // is laid out in the next round.
    for (int round = 0; round < 8 && !g_pending_layouts.empty(); ++round) {
        // The list is emptied before the work starts, because laying out may push new entries onto
        // it.
        const std::vector<NodeHandle<Control>> batch = std::exchange(g_pending_layouts, {});
        // Controls marked before they were added each name a top of their own; once added they
        // share one, which is laid out once a round however many of them were marked. Every
        // mark of the round is cleared first, so a change made while laying out (a wrapped
        // label learning its width) marks its top again for the next round.
        std::vector<Control*> tops;
        for (const NodeHandle<Control>& marked : batch) {
            Control* top = marked.get();
            if (!top) continue;
            // A control queued before it was added carries its own flag; left set, it would make
            // _queue_layout skip the control if it became a top again.
            top->layout_queued_ = false;
            while (Control* p = top->parent_control()) top = p;
            top->layout_queued_ = false;
            if (std::ranges::find(tops, top) == tops.end()) tops.push_back(top);
        }
        for (Control* top : tops) {
            // A hidden top leaves the queue with its dirty flag still set; set_visible queues it
            // again when it is shown.
            if (!top->visible_) continue;
            top->_apply_anchors(top->_parent_size());
            top->_layout_subtree();
        }
    }
    --g_layout_depth;
}

// Solves the anchor formula for the offsets: edge minus parent size times anchor. With a parent
// 200 wide, both horizontal anchors 0.5, width 40 and x = 30, the offsets become -70 and -30. The
// flush comes first because the current size goes into them.
void Control::set_position(Vec2 position) {
    flush_layouts();
    const Vec2 parent = _parent_size();
    offsets_[0] = position.x - parent.x * anchors_[0];
    offsets_[2] = position.x + size_.x - parent.x * anchors_[2];
    offsets_[1] = position.y - parent.y * anchors_[1];
    offsets_[3] = position.y + size_.y - parent.y * anchors_[3];
    _queue_layout();
}

// Leaves the left and top offsets alone. A size below the minimum is stored in the offsets as
// given, and _apply_anchors widens it in the grow direction.
void Control::set_size(Vec2 size) {
    flush_layouts();
    const Vec2 parent = _parent_size();
    offsets_[2] = position_.x + size.x - parent.x * anchors_[2];
    offsets_[3] = position_.y + size.y - parent.y * anchors_[3];
    _queue_layout();
}

void Control::set_anchor(Side side, double value) {
    // The order of Side (LEFT, TOP, RIGHT, BOTTOM) is the index order of `anchors_` and
    // `offsets_`, so the enumerators must not be rearranged.
    anchors_[static_cast<int>(side)] = value;
    _queue_layout();
}

void Control::set_offset(Side side, double value) {
    offsets_[static_cast<int>(side)] = value;
    _queue_layout();
}

void Control::set_anchors(double left, double top, double right, double bottom) {
    anchors_[0] = left, anchors_[1] = top, anchors_[2] = right, anchors_[3] = bottom;
    _queue_layout();
}

void Control::set_offsets(double left, double top, double right, double bottom) {
    offsets_[0] = left, offsets_[1] = top, offsets_[2] = right, offsets_[3] = bottom;
    _queue_layout();
}

void Control::set_grow_direction(GrowDirection horizontal, GrowDirection vertical) {
    grow_h_ = horizontal;
    grow_v_ = vertical;
    _queue_layout();
}

void Control::set_anchors_and_offsets_preset(LayoutPreset preset) {
    flush_layouts();
    const Vec2 min = get_combined_minimum_size();
    // Keeps the current size where it exceeds the minimum: with a minimum of 100, a control 80
    // wide gets 100 and one 120 wide keeps 120.
    const Vec2 s{std::max(size_.x, min.x), std::max(size_.y, min.y)};
    using G = GrowDirection;
    switch (preset) {
        case LayoutPreset::TOP_LEFT:
            // The anchors can be written directly, since the two setters that follow queue the
            // layout.
            anchors_[0] = anchors_[1] = anchors_[2] = anchors_[3] = 0;
            set_grow_direction(G::END, G::END);
            set_offsets(0, 0, s.x, s.y);
            break;
        case LayoutPreset::TOP_RIGHT:
            anchors_[0] = anchors_[2] = 1, anchors_[1] = anchors_[3] = 0;
            set_grow_direction(G::BEGIN, G::END);
            set_offsets(-s.x, 0, 0, s.y);
            break;
        case LayoutPreset::BOTTOM_LEFT:
            anchors_[0] = anchors_[2] = 0, anchors_[1] = anchors_[3] = 1;
            set_grow_direction(G::END, G::BEGIN);
            set_offsets(0, -s.y, s.x, 0);
            break;
        case LayoutPreset::BOTTOM_RIGHT:
            anchors_[0] = anchors_[1] = anchors_[2] = anchors_[3] = 1;
            set_grow_direction(G::BEGIN, G::BEGIN);
            // Negative offsets measure back from the anchored corner: a 100x40 control in an
            // 800x600 parent spans 700,560 to 800,600.
            set_offsets(-s.x, -s.y, 0, 0);
            break;
        case LayoutPreset::CENTER:
            anchors_[0] = anchors_[1] = anchors_[2] = anchors_[3] = 0.5;
            set_grow_direction(G::BOTH, G::BOTH);
            set_offsets(-s.x / 2, -s.y / 2, s.x / 2, s.y / 2);
            break;
        case LayoutPreset::FULL_RECT:
            anchors_[0] = anchors_[1] = 0, anchors_[2] = anchors_[3] = 1;
            set_grow_direction(G::END, G::END);
            set_offsets(0, 0, 0, 0);
            break;
    }
}

void Control::set_custom_minimum_size(Vec2 size) {
    custom_minimum_size_ = size;
    _queue_layout();
}

// The cached value lasts until _queue_layout runs on this control or a control below it, so a
// subclass must queue a layout whenever something its _get_minimum_size reads has changed.
Vec2 Control::get_combined_minimum_size() const {
    if (!minimum_size_cache_) {
        const Vec2 content = _get_minimum_size();
        minimum_size_cache_ = Vec2{std::max(content.x, custom_minimum_size_.x), std::max(content.y, custom_minimum_size_.y)};
    }
    return *minimum_size_cache_;
}

void Control::set_size_flags_horizontal(int flags) {
    size_flags_h_ = flags;
    _queue_layout();
}

void Control::set_size_flags_vertical(int flags) {
    size_flags_v_ = flags;
    _queue_layout();
}

void Control::set_visible(bool visible) {
    if (visible_ == visible) return;
    visible_ = visible;
    if (!visible && tree()) tree()->service<GuiInput>().forget(*this);
    // The parent is queued because its list of laid-out children changes. Changes made to this
    // control while hidden left its dirty flag set, so its children are placed once it is shown.
    if (Control* p = parent_control()) p->_queue_layout();
    else _queue_layout();
}

bool Control::is_visible_in_tree() const { return CanvasTransforms::visible_in_tree(*this); }

void Control::set_self_modulate(const Color& color) {
    self_modulate_ = color;
    queue_redraw();
}

Transform2D Control::screen_transform() const { return CanvasTransforms::screen_transform(*this); }

Rect2 Control::screen_rect() const { return screen_transform().bounds_of({{0, 0}, size()}); }

// Takes the point into local space, so scale and pivot count. The left and top edges are inside
// and the right and bottom ones outside, so neighbours do not both claim a shared edge.
bool Control::has_screen_point(Vec2 screen_point) const {
    const Vec2 local = screen_transform().inverse().apply(screen_point);
    const Vec2 s = size();
    return local.x >= 0 && local.y >= 0 && local.x < s.x && local.y < s.y;
}

bool Control::has_focus() const { return tree() && tree()->service<GuiInput>().focused() == this; }

void Control::grab_focus() {
    if (tree() && focus_mode_ != FocusMode::NONE) tree()->service<GuiInput>().set_focus(this);
}

void Control::release_focus() {
    // has_focus() is false outside a tree, so tree() is set here; the test also keeps this call
    // from clearing another control's focus.
    if (has_focus()) tree()->service<GuiInput>().set_focus(nullptr);
}

// Repeating the current state emits nothing, so the enter and exit signals alternate.
void Control::_set_hovered(bool hovered) {
    if (hovered_ == hovered) return;
    hovered_ = hovered;
    queue_redraw();
    if (hovered) mouse_entered.emit();
    else mouse_exited.emit();
}

bool Control::_gui_input(InputEvent&, Vec2) { return false; }

void Control::add_theme_stylebox_override(StyleSlot slot, const StyleBoxFlat& style) {
    stylebox_overrides_[slot] = style;
    queue_redraw();
    _queue_layout();  // content margins may have changed
}

// Unlike the box style and font size setters, this queues no layout, since a colour takes no room.
void Control::add_theme_color_override(ColorSlot slot, const Color& color) {
    color_overrides_[slot] = color;
    queue_redraw();
}

void Control::add_theme_font_size_override(FontSizeSlot slot, int size) {
    font_size_overrides_[slot] = size;
    queue_redraw();
    _queue_layout();
}

void Control::remove_theme_stylebox_override(StyleSlot slot) {
    stylebox_overrides_.erase(slot);
    queue_redraw();
    _queue_layout();
}

void Control::remove_theme_color_override(ColorSlot slot) {
    color_overrides_.erase(slot);
    queue_redraw();
}

void Control::remove_theme_font_size_override(FontSizeSlot slot) {
    font_size_overrides_.erase(slot);
    queue_redraw();
    _queue_layout();
}

// The pointer leads into the map and dangles once this slot's override is removed, so don't keep
// it.
const StyleBoxFlat* Control::get_theme_stylebox_override(StyleSlot slot) const {
    const auto it = stylebox_overrides_.find(slot);
    return it == stylebox_overrides_.end() ? nullptr : &it->second;
}

std::optional<Color> Control::get_theme_color_override(ColorSlot slot) const {
    const auto it = color_overrides_.find(slot);
    if (it == color_overrides_.end()) return std::nullopt;
    return it->second;
}

std::optional<int> Control::get_theme_font_size_override(FontSizeSlot slot) const {
    const auto it = font_size_overrides_.find(slot);
    if (it == font_size_overrides_.end()) return std::nullopt;
    return it->second;
}

// The result may be `fallback` itself, so a reference kept from a call that passed a temporary
// would dangle.
const StyleBoxFlat& Control::_stylebox(StyleSlot slot, const StyleBoxFlat& fallback) const {
    const StyleBoxFlat* style = get_theme_stylebox_override(slot);
    return style ? *style : fallback;
}

Color Control::_color(ColorSlot slot, const Color& fallback) const {
    return get_theme_color_override(slot).value_or(fallback);
}

int Control::_font_size() const { return get_theme_font_size_override(FontSizeSlot::FONT_SIZE).value_or(DEFAULT_FONT_SIZE); }

CanvasPlacement Control::canvas_placement() const {
    // `position_` is read directly below, so pending layouts must be finished first.
    flush_layouts();
    return {placement_of(position_, pivot_offset, scale), modulate, z_index, visible_};
}

bool Control::drawn_rect(Rect2& local_rect) const {
    local_rect = {{0, 0}, size_};
    return true;
}

// Call it once per draw, as a second call would multiply `self_modulate_` in again.
void Control::_begin_draw(Painter& painter) const { painter.set_modulate(painter.modulate() * self_modulate_); }

// Without a font backend the result is {0, 0} for every text.
Vec2 Control::measure_text(std::string_view text, int font_size) {
    FontBackend* fonts = FontBackend::current();
    if (!fonts || text.empty()) return {0.0, fonts ? fonts->measure(" ", font_size).y : 0.0};
    return fonts->measure(text, font_size);
}

void Control::_draw_text(Painter& painter, std::string_view text, int font_size, const Color& color, const Rect2& box,
                         HorizontalAlignment h, VerticalAlignment v) {
    FontBackend* fonts = FontBackend::current();
    if (!fonts || text.empty()) return;
    // The lower bound keeps the division in the draw call finite when the control is scaled to
    // zero.
    const double pixels_per_unit = std::max(painter.pixel_scale(), 1e-3);
    // Text is laid out in screen pixels and drawn at the inverse scale: font size 16 at 1.5 pixels
    // per unit is laid out at 24 and drawn at 1 / 1.5.
    const int pixel_size = std::max(1, static_cast<int>(std::lround(font_size * pixels_per_unit)));
    auto it = std::find_if(text_cache_.begin(), text_cache_.end(), [&](const TextCacheEntry& e) {
        // An entry from another font generation does not match, so its text is laid out afresh.
        return e.pixel_size == pixel_size && e.text == text && e.layout.generation == fonts->generation();
    });
    if (it == text_cache_.end()) {
        // Holds at most four layouts and drops the one inserted first; a hit does not move an
        // entry back.
        if (text_cache_.size() >= 4) text_cache_.erase(text_cache_.begin());
        text_cache_.push_back({std::string(text), pixel_size, fonts->layout(text, pixel_size)});
        it = text_cache_.end() - 1;
    }
    painter.draw_text(it->layout, box, h, v, 1.0 / pixels_per_unit, color);
}

void Control::on_ready() {
    ready_ = true;
    // Undoes on_exit, so a control that enters a tree again takes part in layout.
    leaving_ = false;
    tree()->service<GuiInput>().attach(*tree());
    Control* p = parent_control();
    if (!p) {
        // Only a top control follows the screen size; the others are reached through their
        // parents.
        screen_connection_ = tree()->service<Screen>().size_changed.connect(*this, [this](Vec2) { _queue_layout(); });
        tree()->service<GuiInput>().add_top(*this);
    }
    // A subtree entering at once is laid out once, from its top, when the top is ready.
    if (!p || p->ready_) _queue_layout();
}

void Control::on_exit() {
    ready_ = false;
    // Set before the parent is queued, so that _layout_children_list leaves this control out even
    // while it is still among the children.
    leaving_ = true;
    screen_connection_.disconnect();
    Control* p = parent_control();
    if (tree()) {
        tree()->service<GuiInput>().forget(*this);
        if (!p) tree()->service<GuiInput>().remove_top(*this);
    }
    if (p) p->_queue_layout();
}

}  // namespace combrite
