// The layout previewer: one layout built with the engine's reader, drawn headless at the design
// size with every node's outline and name over it, saved as a PNG (docs/tools.md).
#pragma once

#include <ostream>

namespace snack::previewer {

// Returns 0 when the picture was written, 1 when the layout could not be built or the picture
// not written (the engine's log lines say why), 2 for a bad command line.
int previewMain(int argc, const char* const* argv, std::ostream& out, std::ostream& err);

}  // namespace snack::previewer
