#pragma once
// What a run of tosspan-sim printed, for the tests of its commands: the exit status, the text,
// and its lines read as JSON objects (run and play print one a line).
#include <cstdio>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <vector>

#include <nlohmann/json.hpp>

namespace sim_test {

struct Result {
    int status = -1;
    std::string out;
    std::vector<nlohmann::json> lines;
};

// Runs a shell command line and reads its standard output.
inline Result Run(const std::string& command) {
    Result r;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return r;
    char buffer[4096];
    while (size_t n = fread(buffer, 1, sizeof buffer, pipe)) r.out.append(buffer, n);
    r.status = WEXITSTATUS(pclose(pipe));
    std::istringstream in(r.out);
    for (std::string line; std::getline(in, line);) r.lines.push_back(nlohmann::json::parse(line));
    return r;
}

// The lines of one event, in order.
inline std::vector<nlohmann::json> Events(const Result& r, const std::string& name) {
    std::vector<nlohmann::json> found;
    for (const auto& l : r.lines)
        if (l.contains("event") && l["event"] == name) found.push_back(l);
    return found;
}

}  // namespace sim_test
