/*
 * Keeps one lazily created instance of each results window in a function-local QPointer. A
 * QPointer becomes null when its window is deleted, so the next frmAdvResultsDoc or
 * frmAdvResultsSpd call builds a fresh window.
 */
#include "results/AdvResultsWindows.h"

#include <QPointer>

#include "results/AdvResultsDoc.h"
#include "results/AdvResultsSpd.h"

namespace {
QPointer<AdvResultsDocWindow> &DocInstance()
{
    static QPointer<AdvResultsDocWindow> w;
    return w;
}
QPointer<AdvResultsSpdWindow> &SpdInstance()
{
    static QPointer<AdvResultsSpdWindow> w;
    return w;
}
} // namespace

AdvResultsDocWindow *frmAdvResultsDoc()
{
    if (!DocInstance())
        DocInstance() = new AdvResultsDocWindow;
    return DocInstance();
}

AdvResultsSpdWindow *frmAdvResultsSpd()
{
    if (!SpdInstance())
        SpdInstance() = new AdvResultsSpdWindow;
    return SpdInstance();
}

bool AdvResultsDocExists() { return !DocInstance().isNull(); }
bool AdvResultsSpdExists() { return !SpdInstance().isNull(); }

void DestroyAdvResultsWindows()
{
    // Deleting a null pointer does nothing, so each line works whether or not that window exists.
    delete DocInstance().data();
    delete SpdInstance().data();
}
