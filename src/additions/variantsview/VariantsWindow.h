#pragma once
// "Варианты заданий": the teacher's window, opened from the main window's
// strip. It makes a set of exercise variants (variants/) for the methods, kind,
// tolerance and seed chosen, shows them with their keys, opens one in the main
// window to show its solution, and saves the tasks and the keys as PDF, the
// set as Moodle XML for a quiz and as CSV. The choices are remembered.

#include "variants/Variants.h"

#include <QWidget>

class QCheckBox;
class QComboBox;
class QFormLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QTableWidget;

class TVariantsWindow : public QWidget {
    Q_OBJECT
  public:
    explicit TVariantsWindow(QWidget* parent = nullptr);

    const TVariantSet& Set() const { return set_; }

    // Makes the set for the choices on view.
    void Make();
    // Fills the main window's page of variant `index` and brings it up.
    void Open(int index);

    // The files, as they are saved.
    QString TasksHtml() const;
    QString KeysHtml() const;
    QByteArray MoodleXml() const;
    QString CsvText() const;

    QCheckBox* MethodBoxes[4];
    QComboBox* KindBox;
    QSpinBox* CountBox;
    QLineEdit* ToleranceEdit;
    QSpinBox* SeedBox;
    QPushButton* MakeButton;
    QLabel* Note;
    QTableWidget* Table;
    QPushButton* OpenButton;
    QPushButton* TasksButton;
    QPushButton* KeysButton;
    QPushButton* MoodleButton;
    QPushButton* CsvButton;

  protected:
    void changeEvent(QEvent* event) override;

  private:
    // Puts every text of the window in the language on view.
    void Retranslate();
    // Shows the set made last: the note and the table with its keys.
    void ShowSet();
    TVariantRequest Request() const;
    void Remember() const;
    void SaveTasks();
    void SaveKeys();
    void SaveMoodle();
    void SaveCsv();

    TVariantSet set_;
    bool made_ = false;
    // What kept the last set from being made (a text of the window), or none.
    const char* problem_ = nullptr;
    QLabel* methodsLabel_;
    QFormLayout* choices_;
};

// Puts the button that opens the window into the main window's strip.
void AttachVariants();

// The window, made when first opened.
TVariantsWindow* VariantsWindow();
