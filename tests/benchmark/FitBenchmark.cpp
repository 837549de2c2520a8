/*
 * Times one fit to the screen of a model of some fifty thousand triangles. A generated sphere
 * serves as both the model's surface and its collider, and the scene is set up before the clock
 * starts.
 */
#include "benchmark/Measures.h"
#include "platform/world/TriangleTree.h"
#include "support/Support.h"
#include "trophy/stage/Exhibit.h"
#include "trophy/stage/ScreenFit.h"

#include <numbers>

namespace velk::bench {
namespace {

/// Two triangles for each of `side` x `side` cells.
std::shared_ptr<const world::Mesh> sphere(quint32 side)
{
    std::vector<world::Vertex> vertices;
    std::vector<quint32> indices;
    for (quint32 row = 0; row <= side; ++row) {
        for (quint32 column = 0; column <= side; ++column) {
            const float down = std::numbers::pi_v<float> * float(row) / float(side);
            const float around = 2 * std::numbers::pi_v<float> * float(column) / float(side);
            vertices.push_back({.position = {std::sin(down) * std::cos(around), std::cos(down),
                                             std::sin(down) * std::sin(around)}});
            // Each row holds side + 1 vertices: for a side of 159, the vertex at row 1, column 2
            // is 162 and the one below it 322.
            const quint32 corner = row * (side + 1) + column;
            const quint32 below = corner + side + 1;
            // The last row and column only close the grid, so no cell starts there.
            if (row < side && column < side)
                indices.insert(indices.end(), {corner, corner + 1, below, corner + 1, below + 1, below});
        }
    }
    return std::make_shared<world::Mesh>(std::move(vertices), std::move(indices));
}

TEST(FitBench, FiftyThousandTriangles)
{
    world::World world;
    world::Camera camera;
    world::Node model;
    // 159 x 159 cells of two triangles make 50,562.
    const auto mesh = sphere(159);
    model.addSurface({mesh, {}});
    model.addCollider(std::make_shared<const world::TriangleTree>(*mesh));
    model.setLayer(world::Layer::Front);
    world.add(model);
    Exhibit exhibit;
    exhibit.place(model, {}, camera, {});
    exhibit.reveal({1, 1, 1});
    report("fit_ms", millisecondsOf([&] { fitToScreen(model, world, camera); }), "ms");
}

} // namespace
} // namespace velk::bench
