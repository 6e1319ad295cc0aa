/*
 * Holds the one services pointer that Shell returns and SetShellServices replaces.
 */
#include "sins/pattern/ShellServices.h"

namespace {

ShellServices *g_services = nullptr;

} // namespace

ShellServices *Shell()
{
    return g_services;
}

void SetShellServices(ShellServices *services)
{
    g_services = services;
}
