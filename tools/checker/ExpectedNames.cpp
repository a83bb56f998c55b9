// Reading the list of names the code looks up.
#include "tools/checker/ExpectedNames.h"

#include <fstream>
#include <map>
#include <set>
#include <sstream>

namespace snack::checker {

namespace {
// Reads the expected list, one entry per line: a kind, a path, then group words followed by names.
// readExpectations() loads the file and parseExpectations() splits it, while parseLine() and
// readNames() test the words against the table below. A bad line becomes a fault and is left out,
// and the lines after it are still read. A new kind or group must be added to this table, or lines
// that use it are not understood.
const std::map<std::string, std::set<std::string>>& groupsByKind() {
    static const std::map<std::string, std::set<std::string>> groups{
        {"layout", {"widgets", "nodes", "timelines"}},
        {"skeleton", {"animations"}},
        {"armature", {"animations"}},
        {"file", {}}};
    return groups;
}

// One line's words after KIND and PATH: a group word, then its names.
bool readNames(std::istringstream& words, const std::set<std::string>& groups, Expectation& out,
               std::string& fault) {
    std::string group, word;
    // A group holds until the next group word: "widgets A B timelines open" gives widgets A,
    // widgets B and timelines open.
    while (words >> word) {
        if (groups.count(word)) {
            group = word;
        } else if (group.empty()) {
            fault = "'" + word + "' is not a group of a " + out.kind + " line";
            return false;
        } else {
            out.names.emplace_back(group, word);
        }
    }
    return true;
}

bool parseLine(const std::string& text, Expectation& out, std::string& fault) {
    // Without a '#', find() gives npos and the whole line is kept.
    std::istringstream words(text.substr(0, text.find('#')));
    if (!(words >> out.kind)) return false;  // blank or comment
    const auto kind = groupsByKind().find(out.kind);
    if (kind == groupsByKind().end()) {
        fault = "unknown kind '" + out.kind + "' (layout, skeleton, armature or file)";
        return false;
    }
    if (!(words >> out.path)) {
        fault = "a " + out.kind + " line needs a path";
        return false;
    }
    return readNames(words, kind->second, out, fault);
}
}  // namespace

std::vector<Expectation> parseExpectations(const std::string& text, const std::string& file,
                                           Faults& faults) {
    std::vector<Expectation> all;
    std::istringstream lines(text);
    std::string line;
    // Blank and comment lines count too, so the number is the line's place in the file.
    for (int number = 1; std::getline(lines, line); ++number) {
        Expectation expectation{number, {}, {}, {}};
        std::string fault;
        // False with an empty fault means there was nothing on the line to read.
        if (parseLine(line, expectation, fault)) {
            all.push_back(std::move(expectation));
        } else if (!fault.empty()) {
            faults.add(file, "line " + std::to_string(number), fault);
        }
    }
    return all;
}

std::vector<Expectation> readExpectations(const std::string& file, Faults& faults) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        // An unreadable list gives one fault and no entries, and the caller can go on.
        faults.add(file, "", "cannot be read");
        return {};
    }
    std::ostringstream text;
    text << in.rdbuf();
    return parseExpectations(text.str(), file, faults);
}

}  // namespace snack::checker
