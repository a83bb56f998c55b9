// The game's version string, shown by --help and in the log at start.
namespace snack {
const char* gameVersion() { return "0.1.0"; }
}  // namespace snack
