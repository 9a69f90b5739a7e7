#pragma once
// Lays out the root canvases in which something changed (see Object::MarkLayoutChanged) once a frame, before
// drawing: each object's rectangle is written again from its parent's (an object may have changed parent), fitters
// size their objects and groups place their children, the horizontal axis over the whole tree first and then the
// vertical one. Call Run(root) after building a popup to read its sizes at once; it lays the tree out in any case.

namespace engine {
class Object;
} // namespace engine

namespace engine::ui {

class LayoutPass {
public:
    static void Run();
    // Only the tree under `root`.
    static void Run(Object& root);
};

} // namespace engine::ui
