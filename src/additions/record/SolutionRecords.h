#pragma once
// Keeps the whole solution of each method window and hands it out: the buttons
// "Копировать", "Сохранить…" and "Печать…" in the window's strip, and Ctrl+C.
// The function table window gets "Сохранить…" for its rows.

#include "record/SolutionRecord.h"

// Follows the method windows and adds the buttons; called once after the
// windows are created.
void AttachSolutionRecords();

// The record of the solution shown in `window` (the tangent method's two
// windows share one); nullptr for a window that keeps none.
const TSolutionRecord* SolutionRecordOf(const TStepForm* window);

// Recording is on from the start; switched off, the windows are not followed.
void SetSolutionRecording(bool on);
