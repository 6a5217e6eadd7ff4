#include "computation.h"

#include "forminput.h"

void runLineAnalysis(forminput&) {}
