#pragma once
// For timing start-up: the application quits as soon as `window` has been
// painted for the first time (scripts/bench.sh times whole runs of the
// program and of a bare Qt window this way).
class QWidget;

namespace Platform {
void QuitWhenFirstPainted(QWidget *window);
}
