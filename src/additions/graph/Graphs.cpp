#include "graph/Graphs.h"

#include "graph/GraphPanel.h"
#include "graph/GraphView.h"
#include "graph/MethodGraphs.h"
#include "stepwindows/BisectionWindow.h"
#include "stepwindows/ChordWindow.h"
#include "stepwindows/CombinedWindow.h"
#include "stepwindows/IterationWindow.h"
#include "stepwindows/SecantWindow.h"
#include "stepwindows/TangentStartWindow.h"
#include "stepwindows/TangentWindow.h"

#include <QCoreApplication>
#include <QGraphicsScene>
#include <QLabel>
#include <QPainter>

void AttachGraphs() {
    // Each panel belongs to its window from then on.
    for (TStepForm* window :
         std::initializer_list<TStepForm*>{Form2, MetodKas, MetodKas2, MetodDel, MetodIter,
                                           MetodSek, MetodKomb})
        new TGraphPanel(window, GeometryOf(window));
}

std::unique_ptr<TGeometry> GeometryOf(const TStepForm* window) {
    if (window == Form2)
        return std::make_unique<TChordGraph>(Form2);
    if (window == MetodKas)
        return std::make_unique<TTangentStartGraph>(MetodKas);
    if (window == MetodKas2)
        return std::make_unique<TTangentGraph>(MetodKas2);
    if (window == MetodDel)
        return std::make_unique<TBisectionGraph>(MetodDel);
    if (window == MetodIter)
        return std::make_unique<TIterationGraph>(MetodIter);
    if (window == MetodSek)
        return std::make_unique<TSecantGraph>(MetodSek);
    if (window == MetodKomb)
        return std::make_unique<TCombinedGraph>(MetodKomb);
    return nullptr;
}

QImage GraphImage(const TGraphPicture& picture, QSize size, qreal scale) {
    // A view shown nowhere: it is laid out as on screen, and the chart's
    // layout is settled before each drawing, since it waits for the event loop.
    TGraphView view;
    view.setAttribute(Qt::WA_DontShowOnScreen);
    view.resize(size);
    view.show();
    const auto settle = [&view] {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    };
    settle();
    view.Show(picture);
    // The ticks follow the plot's size, and the plot the ticks' labels.
    settle();
    view.Fit();
    settle();
    // The chart's scene drawn at the image's scale, then the note over it.
    QImage image(size * scale, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    view.scene()->render(&painter, QRectF(image.rect()), view.sceneRect());
    painter.scale(scale, scale);
    for (QLabel* note : view.findChildren<QLabel*>(QString(), Qt::FindDirectChildrenOnly))
        if (note->isVisible())
            note->render(&painter, note->pos());
    return image;
}
