#pragma once
class forminput;

// The input window's final "确定": checks the element entry, runs the nine-step
// analysis of the task, writes the result file and shows the results window.
void runLineAnalysis(forminput& input);
