#pragma once

namespace tk {

// Makes assistive technology see the classic controls for what they are: a form as a frame, a
// label as a label tied to the control it names, a label the keyboard can reach as a link whose
// action clicks it, and a push button whose action presses it.
void useClassicAccessibles();

}  // namespace tk
