/*
 * Creates one graph panel for each method window, pairing it with the geometry that reads that
 * window's steps. Nothing is kept here, so a second call adds a second panel to each window.
 */
#include "graph/Graphs.h"

#include "graph/GraphPanel.h"
#include "graph/MethodGraphs.h"
#include "methods/ChordWindow.h"
#include "methods/TangentStartWindow.h"
#include "methods/TangentWindow.h"
#include "methods/BisectionWindow.h"
#include "methods/IterationWindow.h"

#include <memory>

void AttachGraphs() {
    // Each panel belongs to its window from then on.
    new TGraphPanel(Form2, std::make_unique<TChordGraph>(Form2));
    new TGraphPanel(MetodKas, std::make_unique<TTangentStartGraph>(MetodKas));
    new TGraphPanel(MetodKas2, std::make_unique<TTangentGraph>(MetodKas2));
    new TGraphPanel(MetodDel, std::make_unique<TBisectionGraph>(MetodDel));
    new TGraphPanel(MetodIter, std::make_unique<TIterationGraph>(MetodIter));
}
