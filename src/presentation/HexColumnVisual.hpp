// The drawn line marker: a wedge pointing along its line, its upright number behind it in the
// theme's text colour, and a hint line along its cells that the player switches on and off.
#pragma once

#include <array>

#include "model/HexColumn.hpp"
#include "presentation/AppTheme.hpp"
#include "scene/ClickArea.hpp"
#include "scene/Label2D.hpp"
#include "scene/Line2D.hpp"
#include "scene/Polygon2D.hpp"

namespace combrite {

class HexColumnVisual : public HexColumn {
public:
    static constexpr double COLUMN_WIDTH = 29.0;
    static constexpr double COLUMN_HEIGHT = 35.0;
    static constexpr double LINE_START = 29.0;
    // The hint line ends this far past the last cell of its line: one cell pitch, no further.
    static constexpr double LINE_PAST_LAST_CELL = 50.0;
    // A mid blue, opaque: the wedge stands out 3:1 from the dark and from the light background.
    static constexpr Color COLOR_BACKGROUND{0.3, 0.5, 0.8, 1.0};
    static constexpr int LABEL_FONT_SIZE = 20;
    // The number stands upright at least this far behind the marker's centre, away from its
    // wedge; a wide number on a turned marker stands further back, clear of the wedge.
    static constexpr double NUMBER_DISTANCE = 10.0;
    static constexpr Color HINT_LINE_COLOR{0.25, 0.55, 1.0, 0.55};
    static constexpr double HINT_LINE_WIDTH = 4.0;

    // Unrotated, the wedge hangs below the centre and narrows downward.
    static constexpr std::array<Vec2, 4> WEDGE{{{-COLUMN_WIDTH / 1.5, COLUMN_HEIGHT / 10},
                                                {COLUMN_WIDTH / 1.5, COLUMN_HEIGHT / 10},
                                                {COLUMN_WIDTH / 2.5, COLUMN_HEIGHT * 0.9},
                                                {-COLUMN_WIDTH / 2.5, COLUMN_HEIGHT * 0.9}}};

    // Makes the drawn parts the marker template supplies; `theme` gives the number's colour.
    explicit HexColumnVisual(AppTheme& theme);

    Polygon2D* polygon;
    Label2D* label;
    Line2D* hint_line;
    ClickArea* click_area = nullptr;  // made at start-up
    bool line_visible = false;
    bool is_faded = false;

    void on_ready() override;
    void update_display() override;
    void toggle_hint_line();
    void hide_hint_line();
    void fade_hint();
    void unfade_hint();
    void _on_theme_changed(ThemeMode theme);
    // The centre of the number, in the board's space, at its font size or at `font_size`.
    Vec2 number_centre() const;
    Vec2 number_centre(int font_size) const;
    // Sizes the number and moves it to stay clear of the wedge.
    void set_number_font_size(int font_size);

private:
    void _setup_visual();
    void _setup_hint_line();
    double _line_length() const;
    double _number_distance(int font_size) const;
    void _fade_to(double alpha, double duration);

    AppTheme& theme_;
};

}  // namespace combrite
