// Children in rows of `columns` cells, left to right then down. A column is as wide as its widest
// child, a row as tall as its tallest; columns (rows) holding a child that expands horizontally
// (vertically) share the room left over.
#pragma once

#include "gui/Container.hpp"

namespace combrite {

class GridContainer : public Container {
public:
    using Container::Container;

    int columns() const { return columns_; }
    void set_columns(int columns);
    double h_separation() const { return h_separation_; }
    double v_separation() const { return v_separation_; }
    void set_separation(double horizontal, double vertical);

protected:
    Vec2 _get_minimum_size() const override;
    void _layout_children() override;

private:
    struct Tracks {
        std::vector<double> widths, heights;
        std::vector<bool> expand_columns, expand_rows;
    };
    Tracks _tracks() const;

    int columns_ = 1;
    double h_separation_ = 4.0;
    double v_separation_ = 4.0;
};

}  // namespace combrite
