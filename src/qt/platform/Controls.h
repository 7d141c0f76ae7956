#pragma once
// The controls the windows are built from, placed at pixel positions as on the
// designer's grid, with fonts given in pixels.

#include <QColor>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QTabWidget>

#include <functional>

// Sets the pixel size, weight and (when valid) text colour of a control's font.
void SetFontStyle(QWidget* control, int pixelSize, bool bold = false, QColor color = QColor());

// Sets a tooltip that shows `text` exactly as it stands, never as markup.
void SetPlainToolTip(QWidget* control, const QString& text);

// A button of the additions' windows and strips: its object and accessible
// names, no press on Enter unless focused; with `keys`, their shortcut, named
// in its plain tooltip.
QPushButton* NamedButton(const QString& text, const QString& name, const QString& accessibleName,
                         const QKeySequence& keys = {});

// Sets a button's text and keeps its shortcut, which a new text takes away.
void SetButtonText(QAbstractButton* button, const QString& text);

// Puts new words on a button as NamedButton puts them: the text, the
// accessible name and, when it has a shortcut, the plain tooltip naming both.
void RenameButton(QPushButton* button, const QString& text, const QString& accessibleName);

// `text` of the windows' designs and steps (context "Forms") in the language
// on view; a text with no translation, such as one made of numbers, as it is.
QString FormWords(const QString& text);

// Escape closes `window`, an additions' window that is not a dialog, as it
// closes a dialog.
void CloseOnEscape(QWidget* window);

// A label that sizes itself to its text and shows it literally, never as markup.
// It remembers where the designer put it and with which text, and when the
// program last wrote it. It shows its text in the language on view and
// follows a change of language.
class TLabel : public QLabel {
    Q_OBJECT
  public:
    TLabel(QWidget* parent, int left, int top, const QString& text);
    void setText(const QString& text);
    // The text as the program wrote it, before translation.
    const QString& Source() const { return source_; }

    QPoint GivenPos() const { return givenPos_; }
    // The place and size of the design text in the label's font.
    QRect GivenRect() const;

    // The program's writes to all labels are numbered in order, so that a
    // reader can tell which labels were written after a moment; 0 while a label
    // shows its design text.
    quint64 WriteNumber() const { return writeNumber_; }
    // The number of the latest write to any label.
    static quint64 LatestWriteNumber();
    // Puts back a text as the program wrote it, together with the number of
    // the write that put it there.
    void Restore(const QString& source, quint64 writeNumber);

  protected:
    void changeEvent(QEvent* event) override;

  private:
    void Show();

    QPoint givenPos_;
    QString designText_;
    QString source_;
    quint64 writeNumber_ = 0;
};

// An edit field whose key-press handler may replace the typed character before
// the field takes it. Pasted text and the program's own writes are not filtered.
class TEdit : public QLineEdit {
    Q_OBJECT
  public:
    using KeyPressHandler = std::function<void(QObject* sender, QChar& key)>;
    TEdit(QWidget* parent, int left, int top, int width, int height, const QString& text);
    KeyPressHandler OnKeyPress;

  protected:
    void keyPressEvent(QKeyEvent* event) override;
};

// Makes Enter press `button` while it has the focus, as Space does; Enter
// without the focus on a button goes to the window's default button, if it has one.
void PressOnEnter(QAbstractButton* button);

// A push button. Enter and Space press it while it has the focus, which a
// dotted rectangle inside it shows. Its text follows a change of language.
class TButton : public QPushButton {
    Q_OBJECT
  public:
    TButton(QWidget* parent, int left, int top, int width, int height, const QString& text);

  protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

  private:
    QString source_;
};

// The picture button, used without a picture.
using TBitBtn = TButton;

// A bevel drawn as its top edge only: the fraction bars of the step windows.
class TBevel : public QFrame {
    Q_OBJECT
  public:
    TBevel(QWidget* parent, int left, int top, int width, int height);

  protected:
    void paintEvent(QPaintEvent* event) override;
};

// A group box without caption, framed by an etched line.
class TGroupBox : public QGroupBox {
    Q_OBJECT
  public:
    TGroupBox(QWidget* parent, int left, int top, int width, int height);

  protected:
    void paintEvent(QPaintEvent* event) override;
};

// A multi-line text box with a vertical scroll bar that lists the program's
// output. It holds its lines in a list and draws only those in view, so that a
// table of many thousand lines fills quickly; the selected lines can be copied.
// A line wider than the box is read whole by scrolling sideways: the scroll
// bar reaches the end of the widest line.
class TMemo : public QListView {
    Q_OBJECT
  public:
    TMemo(QWidget* parent, int left, int top, int width, int height);
    void AddLine(const QString& line);
    void AddLines(const QStringList& lines);
    const QStringList& Lines() const;
    void clear();

  protected:
    void keyPressEvent(QKeyEvent* event) override;

  private:
    class LineModel;
    class LineDelegate;
    LineModel* model_;
    LineDelegate* delegate_;
    bool scrollPending_ = false;
};

// Pages with tabs, their titles in the language on view.
class TTabbedNotebook : public QTabWidget {
    Q_OBJECT
  public:
    TTabbedNotebook(QWidget* parent, int left, int top, int width, int height);
    QWidget* AddPage(const QString& tabText);

  signals:
    // The titles are in another language now.
    void TitlesChanged();

  protected:
    void changeEvent(QEvent* event) override;

  private:
    QStringList sources_;
};
