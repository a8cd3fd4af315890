// Transforms and tints inherited through the tree.
#include "core/Node2D.hpp"

namespace combrite {

namespace {
// Inheritance runs through the direct parent only, so a parent that is no Node2D ends the chain;
// the results are recomputed by recursion on each call and nothing is cached.
const Node2D* parent_2d(const Node2D& n) { return dynamic_cast<const Node2D*>(n.parent()); }
}  // namespace

Transform2D Node2D::global_transform() const {
    const Node2D* p = parent_2d(*this);
    return p ? p->global_transform() * local_transform() : local_transform();
}

Color Node2D::global_modulate() const {
    const Node2D* p = parent_2d(*this);
    return p ? p->global_modulate() * modulate : modulate;
}

bool Node2D::is_visible_in_tree() const {
    const Node2D* p = parent_2d(*this);
    return visible && (!p || p->is_visible_in_tree());
}

}  // namespace combrite
