#pragma once
// The offscreen platform warns each time a window of fixed size is resized, as
// a step or showing and hiding the graph does; the figures should not drown in
// it. Every other message passes.

#include <QString>
#include <QtGlobal>

namespace QuietSizeHintsDetail {
inline QtMessageHandler Default = nullptr;

inline void Handle(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (!message.contains(QLatin1String("propagateSizeHints")))
        Default(type, context, message);
}
} // namespace QuietSizeHintsDetail

inline void QuietSizeHints() {
    QuietSizeHintsDetail::Default = qInstallMessageHandler(QuietSizeHintsDetail::Handle);
}
