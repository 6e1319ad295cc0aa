#pragma once
// The shell's side of the sin windows' requests (sins/pattern/ShellServices.h).

// Hands the shell's services to the sin windows; done before the first sin
// window is made, and again harmlessly.
void InstallShellServices();
