#pragma once

#include <functional>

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

// Does an accessible action's work from the event loop, so that the caller has its answer before
// anything the work opens, and only if no box has come to hold the widget's window meanwhile.
void actLater(QWidget* widget, std::function<void()> work);

}  // namespace tk
