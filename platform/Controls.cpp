/*
 * Wraps Qt widgets so each is built with a parent and a pixel position, as the windows lay them
 * out. TLabel sizes itself to each new text, and TEdit lets an OnKeyPress callback replace a typed
 * character. TMemo shows a growing list of lines through a private string-list model that it
 * appends to, scrolls to the end and copies from. SetFontStyle and SetPlainToolTip style any
 * widget.
 */
#include "platform/Controls.h"

#include <QAbstractListModel>
#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QTabBar>
#include <QTimer>

#include <algorithm>

// An invalid color, such as a default QColor, leaves the palette alone. A valid one is set for the
// window, button and text roles, so labels, buttons and edits all take it. Labels are resized
// because their size depends on the font.
void SetFontStyle(QWidget* control, int pixelSize, bool bold, QColor color) {
    QFont font = control->font();
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    control->setFont(font);
    if (color.isValid()) {
        QPalette palette = control->palette();
        palette.setColor(QPalette::WindowText, color);
        palette.setColor(QPalette::ButtonText, color);
        palette.setColor(QPalette::Text, color);
        control->setPalette(palette);
    }
    if (auto* label = qobject_cast<QLabel*>(control))
        label->adjustSize();
}

void SetPlainToolTip(QWidget* control, const QString& text) {
    // A tooltip has no text format of its own: Qt guesses markup from the text.
    // Escaped text inside a paragraph is always read as markup that shows it literally.
    if (text.isEmpty()) {
        control->setToolTip(QString());
        return;
    }
    QString escaped = text.toHtmlEscaped();
    // Newlines become <br> so multi-line text keeps its lines inside the markup.
    escaped.replace(QLatin1Char('\n'), QLatin1String("<br>"));
    control->setToolTip(QLatin1String("<p style='white-space:pre-wrap'>") + escaped +
                        QLatin1String("</p>"));
}

TLabel::TLabel(QWidget* parent, int left, int top, const QString& text) : QLabel(parent) {
    move(left, top);
    setText(text);
}

// This hides QLabel::setText rather than overriding it, since that slot is not virtual, so only
// calls made through a TLabel resize the label.
void TLabel::setText(const QString& text) {
    QLabel::setText(text);
    adjustSize();
}

TEdit::TEdit(QWidget* parent, int left, int top, int width, int height, const QString& text)
    : QLineEdit(text, parent) {
    setGeometry(left, top, width, height);
    setCursorPosition(0);
}

void TEdit::keyPressEvent(QKeyEvent* event) {
    const bool command = event->modifiers() & (Qt::ControlModifier | Qt::AltModifier);
    // Keys pass straight through when there is no callback, when Ctrl or Alt is held, or when the
    // event's text is not one character, as for arrows or function keys.
    if (!OnKeyPress || command || event->text().size() != 1) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    QChar key = event->text().at(0);
    OnKeyPress(this, key);
    // If the callback changed the character, for instance ',' to '.', a copy of the event carrying
    // the new text is sent instead, so the edit inserts '.'.
    if (key == event->text().at(0)) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    QKeyEvent mapped(event->type(), Qt::Key_unknown, event->modifiers(), QString(key),
                     event->isAutoRepeat(), event->count());
    QLineEdit::keyPressEvent(&mapped);
}

TButton::TButton(QWidget* parent, int left, int top, int width, int height, const QString& text)
    : QPushButton(text, parent) {
    setGeometry(left, top, width, height);
    // Without auto-default a focused button does not become the dialog's default, and only an
    // explicit setDefault makes Enter press it.
    setAutoDefault(false);
}

TBevel::TBevel(QWidget* parent, int left, int top, int width, int height) : QFrame(parent) {
    setGeometry(left, top, width, height);
}

// Draws only a grey line with a white line under it along the top edge, whatever the height.
void TBevel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setPen(QColor(128, 128, 128));
    painter.drawLine(0, 0, width() - 1, 0);
    painter.setPen(Qt::white);
    painter.drawLine(0, 1, width() - 1, 1);
}

TGroupBox::TGroupBox(QWidget* parent, int left, int top, int width, int height)
    : QGroupBox(parent) {
    setGeometry(left, top, width, height);
}

class TMemo::LineModel : public QAbstractListModel {
  public:
    using QAbstractListModel::QAbstractListModel;

    int rowCount(const QModelIndex& parent) const override {
        // A flat list: only the invisible root has rows.
        return parent.isValid() ? 0 : static_cast<int>(lines_.size());
    }

    QVariant data(const QModelIndex& index, int role) const override {
        if (role != Qt::DisplayRole || !index.isValid())
            return {};
        return lines_.at(index.row());
    }

    void Append(const QStringList& lines) {
        // Nothing is announced for an empty batch, since beginInsertRows needs last not below
        // first. Example: with 3 lines, adding 2 announces rows 3 to 4.
        if (lines.isEmpty())
            return;
        const int first = static_cast<int>(lines_.size());
        beginInsertRows(QModelIndex(), first, first + static_cast<int>(lines.size()) - 1);
        lines_ += lines;
        endInsertRows();
    }

    void Clear() {
        beginResetModel();
        lines_.clear();
        endResetModel();
    }

    const QStringList& Lines() const { return lines_; }

  private:
    QStringList lines_;
};

TMemo::TMemo(QWidget* parent, int left, int top, int width, int height)
    : QListView(parent), model_(new LineModel(this)) {
    setGeometry(left, top, width, height);
    setModel(model_);
    // Uniform sizes spare the view from measuring each row as lines pile up. The list cannot be
    // edited, but its rows can be selected for copying.
    setUniformItemSizes(true);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
}

void TMemo::AddLine(const QString& line) {
    AddLines({line});
}

void TMemo::AddLines(const QStringList& lines) {
    model_->Append(lines);
    // Like a text box whose caret follows the added lines, the view shows the
    // last of them, once it has laid out the new rows; one scroll serves all the
    // lines added before it.
    if (scrollPending_)
        return;
    scrollPending_ = true;
    QTimer::singleShot(0, this, [this] {
        scrollPending_ = false;
        scrollToBottom();
    });
}

const QStringList& TMemo::Lines() const {
    return model_->Lines();
}

void TMemo::clear() {
    model_->Clear();
}

void TMemo::keyPressEvent(QKeyEvent* event) {
    if (!event->matches(QKeySequence::Copy)) {
        QListView::keyPressEvent(event);
        return;
    }
    // Selected rows come in selection order, so they are sorted into list order before being
    // joined with newlines.
    QModelIndexList selected = selectionModel()->selectedRows();
    std::sort(selected.begin(), selected.end());
    QStringList text;
    for (const QModelIndex& index : selected)
        text << Lines().at(index.row());
    QGuiApplication::clipboard()->setText(text.join(QLatin1Char('\n')));
}

TTabbedNotebook::TTabbedNotebook(QWidget* parent, int left, int top, int width, int height)
    : QTabWidget(parent) {
    setGeometry(left, top, width, height);
    // All four tabs fit the window's width in one row, as on the designer's grid.
    setUsesScrollButtons(false);
    setElideMode(Qt::ElideNone);
    tabBar()->setStyleSheet("QTabBar::tab { padding: 4px 6px; }");
}

QWidget* TTabbedNotebook::AddPage(const QString& tabText) {
    // The page has no parent until addTab takes it, and callers fill the returned page with their
    // controls.
    auto* page = new QWidget;
    addTab(page, tabText);
    return page;
}
