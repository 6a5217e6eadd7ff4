#pragma once
// A line task from a JSON file, entered as the input window enters it: every quantity
// becomes the text a user would type and goes through the window's own checks, and L and
// C of each element are taken from set 0 as the window reads them from a wizard's files.
#include <string>

#include "linetask.h"
#include "matrixcsvread.h"
#include "matrixpair.h"
#include "sweeprun.h"

namespace cli {

// The task file's quantities as typed texts, and its matrix sets.
struct TaskFile {
    std::string np1, len, nout, r0, r0freq, f;
    std::vector<std::array<std::string, 6>> conductors;  // RDC, RFREQ, VSR, VSI, VLR, VLI
    std::vector<std::array<std::string, 4>> elements;    // ZSR, ZSI, ZLR, ZLI, upper triangle row by row
    records::MatrixSets matrices;                        // set 0, or every set of a wizard's CSV
    std::string swept;                                   // the CSV's swept quantity, "" for matrices given
    std::string sweptKey;                                // its key, "" in a CSV written before the key
    const linetypes::SweptQuantity* quantity = nullptr;  // the wizard quantity it names; none when not known
};

// Reads the file. withTerminations: VS, VL, ZS and ZL are read; otherwise they are taken
// as 0 (the line alone). allSets: every set of a matrix CSV, for a sweep of its quantity;
// otherwise only the set named. False with a message for a file that is not such a task.
bool readTaskFile(const std::string& path, bool withTerminations, bool allSets, TaskFile& file,
                  std::string& message);

// The command's message for a matrix CSV at path that is no wizard's matrices.
std::string matrixCsvMessage(const std::string& path, exchange::MatrixCsvProblem problem);

// Enters the task as the input window does, its matrices mirrored as a run leaves them,
// and the matrix sets as the steps of a sweep of the wizard's sets take them. False with
// the window's message for a refused entry or a matrix value single precision cannot hold.
bool enterTask(const TaskFile& file, LineTask& task, std::vector<StepMatrices>& sets, std::string& message);

// A task file read and entered.
struct LoadedTask {
    TaskFile file;
    LineTask task;
    std::vector<StepMatrices> sets;  // every set of the file, in order
};

// readTaskFile, then enterTask: false with the message to refuse with.
bool loadTask(const std::string& path, bool withTerminations, bool allSets, LoadedTask& loaded,
              std::string& message);

// False with a message when LEN, R0 or an RDC is negative: such a line gives power, and
// its band or S-parameters model nothing real.
bool notNegative(const LineTask& task, const std::string& command, std::string& message);

}  // namespace cli
