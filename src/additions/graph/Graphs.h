#pragma once
// The graphs beside the method windows, and the pictures of them that are
// handed out with a solution.

#include "graph/GraphPicture.h"

#include <QImage>
#include <QSize>

#include <memory>

class TGeometry;
class TStepForm;

// Gives every method window its graph panel and the button that shows or
// hides it. Called once the windows exist.
void AttachGraphs();

// A geometry of its own that reads `window` after each step, as its panel's
// does; nullptr for a window without a graph.
std::unique_ptr<TGeometry> GeometryOf(const TStepForm* window);

// `picture` drawn as a graph panel of `size` draws it, whether a panel is on
// view or not, at `scale` pixels of the image per pixel of the panel.
QImage GraphImage(const TGraphPicture& picture, QSize size, qreal scale);
