#include "probe/ProbeCases.h"

#include <fstream>
#include <stdexcept>

std::vector<TProbeCase> ReadProbeCases(const std::filesystem::path& fileName) {
    std::vector<TProbeCase> cases;
    std::ifstream file(fileName);
    for (TProbeCase next; std::getline(file, next.Command, '\t') && std::getline(file, next.Answer);) {
        cases.push_back(next);
    }
    if (cases.empty()) {
        throw std::runtime_error("no cases could be read from " + fileName.string());
    }
    return cases;
}
