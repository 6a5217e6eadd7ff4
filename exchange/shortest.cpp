/*
 * Formats through std::to_chars, whose output does not depend on the locale.
 */
#include "shortest.h"

#include <charconv>

namespace exchange {

namespace {
template <class T>
std::string format(T value) {
    // The longest shortest-form double takes 24 characters, so 64 suffice.
    char buffer[64];
    const std::to_chars_result r = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, r.ptr);
}
}  // namespace

std::string shortest(double value) { return format(value); }
// Widening to double first would turn 0.1f into 0.10000000149011612 instead of 0.1.
std::string shortest(float value) { return format(value); }

}  // namespace exchange
