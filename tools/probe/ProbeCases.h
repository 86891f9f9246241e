// Files of probe commands with their expected answers: a command, a tab and the answer on each line.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

struct TProbeCase {
    std::string Command;
    std::string Answer;
};

// Throws std::runtime_error when the file cannot be read or holds no case.
std::vector<TProbeCase> ReadProbeCases(const std::filesystem::path& fileName);
