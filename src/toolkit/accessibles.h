#pragma once

class QWidget;

namespace tk {

// Makes assistive technology see the classic controls for what they are: a form as a frame, a
// label as a label tied to the control it names, and a label the keyboard can reach as a link
// whose action clicks it.
void useClassicAccessibles();

// Whether a modal box holds the input that would go to the widget's window. While a box is open
// the window under it takes none, from any source: its controls' accessible actions neither act
// nor are offered.
bool heldByABox(const QWidget* widget);

}  // namespace tk
