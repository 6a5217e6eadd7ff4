#pragma once
// Constants of a metal plate's absorption and reflection, shared by the solid and the
// double-layer shield: each is copper's value, scaled by the metal's σr and μr.
namespace shielding::platelaw {

constexpr double absorptionPerCm = 1.31;     // dB per cm per √(Hz) for copper, μr = 1
constexpr double planeWaveReflection = 168;  // plane-wave reflection of copper at 1 Hz, dB
constexpr double electricReflection = 354;   // electric near-field reflection, dB
constexpr double electricDistanceFactor = 0.394;
constexpr double magneticNear = 1.173;  // magnetic reflection: 1/(r·x) term
constexpr double magneticFar = 0.054;   // magnetic reflection: r·x term
constexpr double magneticConstant = 0.354;
constexpr double shieldImpedancePerRootHz = 1e-7 * 3.69;  // |Zs| of copper in Ω per √(Hz)
constexpr double freeSpaceImpedance = 377;                // Ω

}  // namespace shielding::platelaw
