#pragma once
// Numbers as text in the shortest form that reads back as the same value.
#include <string>

namespace exchange {

std::string shortest(double value);
std::string shortest(float value);

}  // namespace exchange
