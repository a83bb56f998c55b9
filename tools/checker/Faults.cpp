// Collecting fault lines in the order they were found, each once.
#include "tools/checker/Faults.h"

namespace snack::checker {

void Faults::add(const std::string& file, const std::string& place, const std::string& fault) {
    addLine(place.empty() ? file + ": " + fault : file + ": " + place + ": " + fault);
}

void Faults::addLine(const std::string& line) {
    if (seen_.insert(line).second) lines_.push_back(line);
}

}  // namespace snack::checker
