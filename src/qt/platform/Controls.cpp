// The controls call only Qt and each other. Their overrides (paintEvent,
// sizeHint, keyPressEvent) call Qt's base classes, whose names the graph's view
// and panel override too: a reader that matches calls by name alone sees a
// circle through graph/ here, but no call leaves this floor.
#include "platform/Controls.h"

#include <QAbstractListModel>
#include <QClipboard>
#include <QCoreApplication>
#include <QFontMetricsF>
#include <QHash>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QShortcut>
#include <QStyledItemDelegate>
#include <QTabBar>
#include <QTimer>

#include <algorithm>
#include <cmath>

namespace {

// The shadow of the three-dimensional lines; white is their light.
const QColor kShadow(128, 128, 128);

quint64 labelWrites = 0;

} // namespace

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
    escaped.replace(QLatin1Char('\n'), QLatin1String("<br>"));
    control->setToolTip(QLatin1String("<p style='white-space:pre-wrap'>") + escaped +
                        QLatin1String("</p>"));
}

QPushButton* NamedButton(const QString& text, const QString& name, const QString& accessibleName,
                         const QKeySequence& keys) {
    auto* button = new QPushButton;
    button->setObjectName(name);
    button->setAutoDefault(false);
    button->setShortcut(keys);
    RenameButton(button, text, accessibleName);
    return button;
}

void SetButtonText(QAbstractButton* button, const QString& text) {
    const QKeySequence keys = button->shortcut();
    button->setText(text);
    button->setShortcut(keys);
}

void RenameButton(QPushButton* button, const QString& text, const QString& accessibleName) {
    SetButtonText(button, text);
    button->setAccessibleName(accessibleName);
    const QKeySequence keys = button->shortcut();
    if (!keys.isEmpty())
        SetPlainToolTip(button,
                        accessibleName + " (" + keys.toString(QKeySequence::NativeText) + ")");
}

QString FormWords(const QString& text) {
    // A pasted NUL would end the text Qt looks up: such a text has no translation.
    if (text.contains(QChar::Null))
        return text;
    const QByteArray source = text.toUtf8();
    return QCoreApplication::translate("Forms", source.constData());
}

void CloseOnEscape(QWidget* window) {
    auto* keys = new QShortcut(QKeySequence(Qt::Key_Escape), window);
    keys->setObjectName(QStringLiteral("closeOnEscape"));
    QObject::connect(keys, &QShortcut::activated, window, &QWidget::close);
}

TLabel::TLabel(QWidget* parent, int left, int top, const QString& text)
    : QLabel(parent), givenPos_(left, top), designText_(text) {
    setTextFormat(Qt::PlainText);
    move(left, top);
    setText(text);
    writeNumber_ = 0;
}

QRect TLabel::GivenRect() const {
    return QRect(givenPos_, fontMetrics().size(Qt::TextSingleLine, FormWords(designText_)));
}

void TLabel::setText(const QString& text) {
    source_ = text;
    Show();
    writeNumber_ = ++labelWrites;
}

void TLabel::Restore(const QString& source, quint64 writeNumber) {
    setText(source);
    writeNumber_ = writeNumber;
}

void TLabel::Show() {
    QLabel::setText(FormWords(source_));
    adjustSize();
}

void TLabel::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange)
        Show();
    QLabel::changeEvent(event);
}

quint64 TLabel::LatestWriteNumber() {
    return labelWrites;
}

TEdit::TEdit(QWidget* parent, int left, int top, int width, int height, const QString& text)
    : QLineEdit(text, parent) {
    setGeometry(left, top, width, height);
    setCursorPosition(0);
}

void TEdit::keyPressEvent(QKeyEvent* event) {
    const bool command = event->modifiers() & (Qt::ControlModifier | Qt::AltModifier);
    if (!OnKeyPress || command || event->text().size() != 1) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    QChar key = event->text().at(0);
    OnKeyPress(this, key);
    if (key == event->text().at(0)) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    QKeyEvent mapped(event->type(), Qt::Key_unknown, event->modifiers(), QString(key),
                     event->isAutoRepeat(), event->count());
    QLineEdit::keyPressEvent(&mapped);
}

namespace {

// Presses the button it watches on Enter or keypad Enter without modifiers.
class TEnterPress : public QObject {
  public:
    using QObject::QObject;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress)
            return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
        if (!enter || (key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
            return false;
        static_cast<QAbstractButton*>(watched)->click();
        return true;
    }
};

} // namespace

void PressOnEnter(QAbstractButton* button) {
    button->installEventFilter(new TEnterPress(button));
}

TButton::TButton(QWidget* parent, int left, int top, int width, int height, const QString& text)
    : QPushButton(FormWords(text), parent), source_(text) {
    setGeometry(left, top, width, height);
    setAutoDefault(false);
    PressOnEnter(this);
}

void TButton::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange)
        setText(FormWords(source_));
    QPushButton::changeEvent(event);
}

void TButton::paintEvent(QPaintEvent* event) {
    QPushButton::paintEvent(event);
    if (!hasFocus())
        return;
    QPainter painter(this);
    painter.setPen(QPen(palette().color(QPalette::ButtonText), 1, Qt::DotLine));
    painter.drawRect(rect().adjusted(4, 4, -5, -5));
}

TBevel::TBevel(QWidget* parent, int left, int top, int width, int height) : QFrame(parent) {
    setGeometry(left, top, width, height);
}

void TBevel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setPen(kShadow);
    painter.drawLine(0, 0, width() - 1, 0);
    painter.setPen(Qt::white);
    painter.drawLine(0, 1, width() - 1, 1);
}

TGroupBox::TGroupBox(QWidget* parent, int left, int top, int width, int height)
    : QGroupBox(parent) {
    setGeometry(left, top, width, height);
}

void TGroupBox::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QRect frame = rect().adjusted(0, 0, -2, -2);
    painter.setPen(Qt::white);
    painter.drawRect(frame.translated(1, 1));
    painter.setPen(kShadow);
    painter.drawRect(frame);
}

class TMemo::LineModel : public QAbstractListModel {
  public:
    using QAbstractListModel::QAbstractListModel;

    int rowCount(const QModelIndex& parent) const override {
        return parent.isValid() ? 0 : static_cast<int>(lines_.size());
    }

    QVariant data(const QModelIndex& index, int role) const override {
        if (role != Qt::DisplayRole || !index.isValid())
            return {};
        return lines_.at(index.row());
    }

    void Append(const QStringList& lines) {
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

// Lines share one size, so that many thousand of them lay out at once. That
// size is as wide as the widest line, which the memo measures as lines come, so
// that the horizontal scroll bar reaches the end of every line.
class TMemo::LineDelegate : public QStyledItemDelegate {
  public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        QSize size = QStyledItemDelegate::sizeHint(option, index);
        // The margins the style puts around a line's text.
        const int margins =
            size.width() - option.fontMetrics.horizontalAdvance(index.data().toString());
        size.setWidth(std::max(size.width(), WidestText + margins));
        return size;
    }

    int WidestText = 0;
};

TMemo::TMemo(QWidget* parent, int left, int top, int width, int height)
    : QListView(parent), model_(new LineModel(this)), delegate_(new LineDelegate(this)) {
    setGeometry(left, top, width, height);
    setModel(model_);
    setItemDelegate(delegate_);
    setUniformItemSizes(true);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
}

void TMemo::AddLine(const QString& line) {
    AddLines({line});
}

void TMemo::AddLines(const QStringList& lines) {
    // A line's width as the sum of its characters' advances: measuring each
    // line whole would cost more than making it. The pixel added covers
    // kerning and rounding.
    const QFontMetricsF metrics(font());
    QHash<QChar, qreal> advances;
    int widest = delegate_->WidestText;
    for (const QString& line : lines) {
        qreal width = 0;
        for (const QChar ch : line) {
            auto known = advances.constFind(ch);
            if (known == advances.constEnd())
                known = advances.insert(ch, metrics.horizontalAdvance(ch));
            width += *known;
        }
        widest = std::max(widest, static_cast<int>(std::ceil(width)) + 1);
    }
    const bool wider = widest > delegate_->WidestText;
    delegate_->WidestText = widest;
    model_->Append(lines);
    // The shared size of the lines laid out before is out of date.
    if (wider)
        emit delegate_->sizeHintChanged(QModelIndex());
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
    delegate_->WidestText = 0;
}

void TMemo::keyPressEvent(QKeyEvent* event) {
    if (!event->matches(QKeySequence::Copy)) {
        QListView::keyPressEvent(event);
        return;
    }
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
    // Every tab fits the window's width in one row, as on the designer's grid.
    setUsesScrollButtons(false);
    setElideMode(Qt::ElideNone);
    tabBar()->setStyleSheet("QTabBar::tab { padding: 4px 6px; }");
}

QWidget* TTabbedNotebook::AddPage(const QString& tabText) {
    auto* page = new QWidget;
    // The page takes the window's colour, not the style's pale pane.
    page->setAutoFillBackground(true);
    addTab(page, FormWords(tabText));
    sources_ << tabText;
    return page;
}

void TTabbedNotebook::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) {
        for (int i = 0; i < sources_.size(); ++i)
            setTabText(i, FormWords(sources_.at(i)));
        emit TitlesChanged();
    }
    QTabWidget::changeEvent(event);
}
