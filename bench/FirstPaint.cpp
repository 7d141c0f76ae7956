// Ends a Qt Widgets program as soon as its first window has been painted, so
// that its start can be timed from outside without changing the program. It is
// loaded either preloaded (LD_PRELOAD) or as the generic plugin
// "approxfirstpaint" (QT_PLUGIN_PATH=<the directory above generic/>,
// QT_QPA_GENERIC_PLUGINS=approxfirstpaint), which only Qt programs load.
// It writes "first paint" to the standard error and exits with status 0.

#include <QCoreApplication>
#include <QEvent>
#include <QGenericPlugin>
#include <QWidget>

#include <cstdio>
#include <cstdlib>

namespace {

// Sees every event of the application; the first paint event of a window
// queues the exit, which runs once that paint and its flush are done.
class FirstPaintWatcher : public QObject {
  public:
    bool eventFilter(QObject* receiver, QEvent* event) override {
        if (!seen_ && event->type() == QEvent::Paint && receiver->isWidgetType() &&
            static_cast<QWidget*>(receiver)->isWindow()) {
            seen_ = true;
            QMetaObject::invokeMethod(
                this,
                [] {
                    std::fputs("first paint\n", stderr);
                    std::_Exit(0);
                },
                Qt::QueuedConnection);
        }
        return false;
    }

  private:
    bool seen_ = false;
};

// Runs when the application object is made, or at once when a plugin loader
// loads this library into an application that already exists.
void WatchFirstPaint() {
    QCoreApplication::instance()->installEventFilter(new FirstPaintWatcher);
}
Q_COREAPP_STARTUP_FUNCTION(WatchFirstPaint)

} // namespace

// The generic plugin has nothing to create: loading the library was its work.
class FirstPaintPlugin : public QGenericPlugin {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QGenericPluginFactoryInterface_iid FILE "FirstPaint.json")
  public:
    QObject* create(const QString&, const QString&) override { return new QObject; }
};

#include "FirstPaint.moc"
