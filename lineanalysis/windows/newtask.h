#pragma once

// "新任务": the input and results windows are discarded with all their data and the
// input window is created anew and shown. Wizard windows are not affected.
void startNewTask();
