#pragma once
// What a wizard's check or run came to, as a code: the computations return it, and only the
// message table (wizardmessages) turns it into the box the user sees.
namespace wizard {

enum class Code {
    ok,
    cancelled,     // the user stopped the run: nothing to say
    singular,      // an inversion met a singular matrix
    unreasonable,  // an entry or a result the formulas cannot take
    fileError,     // a matrix file could not be written
    // The printed-circuit-board wizard's checks, in the order it makes them.
    pcbFewLands,            // N is 0 or 1
    pcbRefBeyondN,          // the reference number exceeds N
    pcbIncomplete,          // an entry is empty
    pcbSpacingNotPositive,  // the spacing is not above 0
    pcbTooLarge,            // Ns·N beyond the working matrices' limit
    // The ribbon-cable wizard's.
    ribbonMissing,    // an entry is empty
    ribbonOverlap,    // neighbouring insulations overlap
    ribbonWireCount,  // N of 0 or 1, or IREF above N
    ribbonTooLarge,   // N·NF beyond the point-matching limit
    // The wire wizard's, met as the medium and the wires are entered.
    wireMissing,         // an entry box of the medium or of a wire is empty
    wireMissingClosing,  // the last wire's box is empty as the computing button closes it
    wireOverlap,         // a wire overlaps an earlier one or the reference
    wireOutsideShield,   // a wire reaches the shield or lies beyond it
    // The ground-plane wizard's; the first and the last come with a text of their own
    // (Solution::refusal) that names the entry and its range, or the impedances in reach.
    planeEntry,          // an entry empty, not a number, or outside its range
    planeOutsidePlanes,  // stripline lands that reach a plane
    planeNoGapToSweep,   // a gap sweep of a single land
    planeTarget,         // a target impedance the synthesis cannot give
};

}  // namespace wizard
