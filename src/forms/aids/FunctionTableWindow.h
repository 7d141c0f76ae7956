#pragma once
// The function table: the values of the current page's function from a start
// to an end with a fixed step, one row per x.

#include "platform/Controls.h"
#include "platform/QtPlatform.h"

#include <string>

class TGet_ab : public TForm {
    Q_OBJECT
  public:
    TGet_ab();

    TLabel* Label4;
    TLabel* Label1;
    TEdit* Edit1;
    TLabel* Label2;
    TEdit* Edit2;
    TLabel* Label3;
    TEdit* Edit3;
    TButton* Button1;
    TMemo* Memo1;
    TButton* OKBtn;

    // Makes the table.
    void Button1Click();

  private:
    // The current page's function text.
    static std::string FunctionText();
    // Lists the rows while x <= end; a table that could never end stops with a
    // last line that says why. Rows reach the memo in batches.
    void MakeRows(const std::string& function, double start, double end, double step);
    // Appends the rows collected so far to the memo.
    void Flush(QStringList& batch);

    // Set while a table is being made: events are processed between batches.
    bool making_ = false;
};

extern TGet_ab* Get_ab;
