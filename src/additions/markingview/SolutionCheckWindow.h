#pragma once
// "Проверить моё решение": beside each method window, a small window where the
// student types or pastes the numbers of a solution made by hand, one step a
// line, and reads line by line what is right and the first thing wrong. The
// problem is the one the method window's solution began with, as its record
// keeps it; the check runs on a private state and evaluator table
// (checker/) and changes nothing the windows show or keep.

#include <QDialog>

#include <string>

class QLabel;
class QPlainTextEdit;
class QPushButton;
class TStepForm;

class TSolutionCheckWindow : public QDialog {
    Q_OBJECT
  public:
    // For the method of the main window's page `page` (0 chord, 1 tangent,
    // 2 bisection, 3 iteration, 4 secants, 5 combined), shown in `window`.
    TSolutionCheckWindow(TStepForm* window, int page);

    QLabel* Hint;
    QPlainTextEdit* Lines;
    QPushButton* CheckButton;
    QPlainTextEdit* Result;
    QPushButton* CopyButton;
    QPushButton* SaveButton;
    QPushButton* CloseButton;

    // Judges the lines as they stand and shows the result.
    void Check();
    // The result to the clipboard.
    void CopyResult();
    // The result into a file the user chooses.
    void SaveResult();

  protected:
    void changeEvent(QEvent* event) override;

  private:
    // The window's words in the language on view.
    void ShowWords();
    // The result's text for the lines as they stand.
    std::string Judged() const;

    TStepForm* window_;
    int page_;
};

// Gives each method window the button "Проверить моё решение" in its strip.
void AttachSolutionChecks();

// The check window of `window`; null for a window without one.
TSolutionCheckWindow* SolutionCheckOf(const TStepForm* window);
