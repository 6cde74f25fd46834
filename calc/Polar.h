// Polar conversion of the engine, also used to draw arrows: magnitude and direction of a vector.
#pragma once

namespace lix {

// Polar conversion: magnitude and direction in degrees, direction in [-90, 270).
// Throws ArithmeticFault for a non-finite operand.
void sPolDeg(double x, double y, double& magnitude, double& direction);

} // namespace lix
