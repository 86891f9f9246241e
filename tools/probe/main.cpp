// morvandel-probe: answers each line of standard input with one line. The commands are described in Probe.h.
#include <iostream>
#include <string>

#include "probe/Probe.h"

int main() {
    for (std::string command; std::getline(std::cin, command);) {
        std::cout << AnswerCommand(command) << std::endl;
    }
}
