// The control: a window includes the floors below it, so a failure of the
// probes above is the floor's doing and not a broken probe.
#include "evaluator/Evaluator.h"
#include "platform/Controls.h"
#include "stepwindows/StepWindow.h"
