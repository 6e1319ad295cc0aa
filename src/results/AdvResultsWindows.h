#pragma once
// The two month-by-month results windows, one instance each, created hidden
// on first use and reused.
class AdvResultsDocWindow;
class AdvResultsSpdWindow;

AdvResultsDocWindow *frmAdvResultsDoc();
AdvResultsSpdWindow *frmAdvResultsSpd();
// True once the window has been created.
bool AdvResultsDocExists();
bool AdvResultsSpdExists();
// Destroys both windows (program end, and between tests).
void DestroyAdvResultsWindows();
