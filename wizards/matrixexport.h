#pragma once
// Each wizard's last run as the export files take it: its inputs with units, the swept
// quantity with each set's value, and every set's matrices as the matrix files hold them.
#include <cstdint>
#include <vector>

#include "matrixrun.h"
#include "pcbwizard.h"
#include "ribboncl.h"
#include "wirerun.h"

exchange::MatrixRun pcbMatrixRun(const PcbTexts& texts, const PcbInputs& inputs, PcbSweep sweep,
                                 const std::vector<PcbSet>& sets);

exchange::MatrixRun ribbonMatrixRun(const ribbon::Input& in, ribbon::Sweep sweep,
                                    const std::vector<ribbon::Set>& sets);

exchange::MatrixRun wireMatrixRun(WireKind kind, const WireTable& wires, const WireMedium& medium,
                                  int16_t dynKind, const WirePasses& passes);
