// Counted events to task progress.
#include "game/core/TaskReporter.h"

#include "game/core/TaskCatalogue.h"

void TaskReporter::Report(TaskEvent event, float value) {
    TaskCatalogue::Report(event, value);
}
