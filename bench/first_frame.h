#pragma once

class QWidget;

// Prints the steady clock in nanoseconds once window's first frame has been painted, then ends
// the event loop.
void reportFirstFrame(QWidget& window);
