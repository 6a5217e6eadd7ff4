#pragma once
// Enter (Return, or Enter on the keypad) in a window presses its one obvious action: the
// button that calculates or confirms, as a click does, with its checks and message boxes.

namespace shell {

// Enter in every window that has such an action, from now on.
void installEnterKey();

}  // namespace shell
