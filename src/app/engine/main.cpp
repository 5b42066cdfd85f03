#include <exception>
#include <iostream>
#include <string>
#include <vector>

#include "app/engine/CommandLine.h"
#include "app/engine/ProtocolSession.h"

// Without arguments the program speaks UCI, UCCI or XBoard's protocol on stdin and stdout; with
// arguments it runs one command and exits.
int main(int argc, char** argv) {
    try {
        if (argc <= 1) {
            engine_cli::ProtocolSession session(std::cin, std::cout);
            session.run();
            return engine_cli::CommandLine::EXIT_OK;
        }
        const std::vector<std::string> words(argv + 1, argv + argc);
        return engine_cli::CommandLine::run(words, std::cout, std::cerr);
    } catch (const std::exception& error) {
        std::cerr << "xiangqi-engine: " << error.what() << '\n';
        return engine_cli::CommandLine::EXIT_BAD_INPUT;
    }
}
