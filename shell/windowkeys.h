#pragma once
// The keys every window answers. Enter (Return, or Enter on the keypad) presses the window's one
// obvious action, the button that calculates or confirms, as a click does, with its checks and
// message boxes. Escape closes the windows that only show and can be opened again.

namespace shell {

// From now on, in every window that has such an action or may be closed so.
void installWindowKeys();

}  // namespace shell
