// A polygon made ready once fills exactly as the same polygon filled from its points, under
// every transform a scene gives it.
#include <gtest/gtest.h>

#include <numbers>

#include "draw/DrawList.hpp"
#include "draw/Painter.hpp"
#include "draw/PolygonMesh.hpp"
#include "draw/StrokeMesh.hpp"

using namespace combrite;

namespace {

// Draws each shape twice, once straight from its points and once from a mesh prepared beforehand,
// and compares the two draw lists. Both drawings use the same transform and tint, and the lists
// must agree in vertex count, vertex order and indices, with positions within 1e-3 and red and
// alpha exact. PolygonMesh has to manage this under any of the transforms listed, while StrokeMesh
// is drawn only where fits accepts the transform.
void expect_same(const DrawList& a, const DrawList& b, const char* what) {
    // A fatal check, because the loop indexes both lists by the size of the first.
    ASSERT_EQ(a.vertices.size(), b.vertices.size()) << what;
    for (std::size_t i = 0; i < a.vertices.size(); ++i) {
        EXPECT_NEAR(a.vertices[i].x, b.vertices[i].x, 1e-3) << what << " vertex " << i;
        EXPECT_NEAR(a.vertices[i].y, b.vertices[i].y, 1e-3) << what << " vertex " << i;
        EXPECT_EQ(a.vertices[i].a, b.vertices[i].a) << what << " vertex " << i;
        EXPECT_EQ(a.vertices[i].r, b.vertices[i].r) << what << " vertex " << i;
    }
    EXPECT_EQ(a.indices, b.indices) << what;
}

TEST(PolygonMesh, FillsAsThePointsDoUnderMovesTurnsZoomsMirrorsAndSkews) {
    // A hexagon, a concave arrow, and an outline with a repeated point.
    const std::vector<std::vector<Vec2>> shapes = {
        {{0, -24}, {20.8, -12}, {20.8, 12}, {0, 24}, {-20.8, 12}, {-20.8, -12}},
        {{0, 0}, {30, 15}, {0, 30}, {10, 15}},
        {{0, 0}, {10, 0}, {10, 0}, {10, 10}, {0, 10}}};
    struct Case {
        const char* what;
        Transform2D transform;
    };
    const double a = std::numbers::pi / 5;
    // The negative x scale of the mirrored case reverses the direction in which the points run
    // round the outline. The stretched and skewed cases do not keep angles, so edge blending
    // cannot simply be scaled along with the shape.
    const Case cases[] = {
        {"identity", {}},
        {"moved and zoomed", Transform2D::make({640, 360}, 0.0, {0.8, 0.8})},
        {"turned", Transform2D::make({100, 50}, a, {2.5, 2.5})},
        {"mirrored", Transform2D::make({10, 10}, a, {-1.5, 1.5})},
        {"stretched", Transform2D::make({0, 0}, 0.0, {3.0, 0.5})},
        {"skewed", {{1, 0}, {0.7, 1}, {5, 5}}},
    };
    for (const auto& shape : shapes) {
        const PolygonMesh mesh(shape);
        for (const Case& c : cases) {
            for (bool antialiased : {true, false}) {
                DrawList from_points, from_mesh;
                Painter(from_points, c.transform, {1, 1, 1, 0.5}).fill_polygon(shape, {0.2, 0.4, 0.6, 1}, antialiased);
                Painter(from_mesh, c.transform, {1, 1, 1, 0.5}).fill_mesh(mesh, {0.2, 0.4, 0.6, 1}, antialiased);
                // Two empty lists would compare as equal, so the test first makes sure something
                // was drawn.
                ASSERT_FALSE(from_points.vertices.empty()) << c.what;
                expect_same(from_points, from_mesh, c.what);
            }
        }
    }
}

TEST(PolygonMesh, NothingIsDrawnForAShapeWithoutAreaOrAZeroScale) {
    const std::vector<Vec2> line = {{0, 0}, {10, 10}, {20, 20}};
    const std::vector<Vec2> square = {{0, 0}, {10, 0}, {10, 10}, {0, 10}};
    DrawList out;
    Painter(out).fill_mesh(PolygonMesh(line), {1, 1, 1, 1});
    // A zero scale squeezes the square into one point, and such a transform has no inverse. Both
    // calls write to the same list, so the checks below cover the two together.
    Painter(out, Transform2D::make({}, 0.0, {0.0, 0.0})).fill_mesh(PolygonMesh(square), {1, 1, 1, 1});
    EXPECT_TRUE(out.vertices.empty());
    EXPECT_TRUE(out.indices.empty());
}

}  // namespace

TEST(StrokeMesh, AStripStrokedOnceIsDrawnAsAFreshStrokeWhereverItIsMovedAndIsStrokedAgainWhenTurnedOrZoomed) {
    // An open zigzag, a closed hexagon outline, and a hairline thinner than a pixel.
    struct Strip {
        std::vector<Vec2> points;
        double width;
        bool closed;
    };
    // At the build zoom of 1.5 the hairline is 0.4 * 1.5 = 0.6 of a pixel wide.
    const Strip strips[] = {
        {{{0, 0}, {30, 20}, {60, 0}, {90, 25}}, 4.0, false},
        {{{0, -24}, {20.8, -12}, {20.8, 12}, {0, 24}, {-20.8, 12}, {-20.8, -12}}, 3.0, true},
        {{{0, 0}, {50, 10}}, 0.4, false},
    };
    // The panned case differs from this in its origin alone, so the kept stroke still fits. The
    // other two change the zoom from 1.5 to 2 or the turn from 0.3 to 0.5.
    const Transform2D built = Transform2D::make({100, 80}, 0.3, {1.5, 1.5});
    struct Case {
        const char* what;
        Transform2D transform;
        bool fits;
    };
    const Case cases[] = {
        {"panned", Transform2D::make({612, -40}, 0.3, {1.5, 1.5}), true},
        {"zoomed", Transform2D::make({100, 80}, 0.3, {2.0, 2.0}), false},
        {"turned", Transform2D::make({100, 80}, 0.5, {1.5, 1.5}), false},
    };
    for (const Strip& strip : strips) {
        const StrokeMesh mesh(strip.points, strip.width, strip.closed, built);
        for (const Case& c : cases) {
            EXPECT_EQ(mesh.fits(c.transform), c.fits) << c.what;
            // A mesh that does not fit is not drawn here; its caller has to build a new one for
            // the new transform.
            if (!c.fits) continue;
            DrawList fresh, kept;
            Painter(fresh, c.transform, {1, 1, 1, 0.5}).stroke_polyline(strip.points, strip.width, {0.2, 0.4, 0.6, 1},
                                                                        strip.closed);
            Painter(kept, c.transform, {1, 1, 1, 0.5}).draw_stroke(mesh, {0.2, 0.4, 0.6, 1});
            ASSERT_FALSE(fresh.vertices.empty()) << c.what;
            expect_same(fresh, kept, c.what);
        }
    }
}
