#pragma once

namespace window {

// The rules as "?" shows them, lines broken by LF CR pairs, ending in a credit line.
extern const char* const kHelpText;

}  // namespace window
