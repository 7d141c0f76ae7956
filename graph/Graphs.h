#pragma once
// The graphs beside the method windows.

// Gives every method window its graph panel and the button that shows or
// hides it. Called once the windows exist.
void AttachGraphs();
