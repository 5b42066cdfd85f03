#include <cstdio>
#include <iostream>
#include "engine/Engine.h"
int main(int argc, char** argv) {
    ChineseChessAIAPI::Engine e;
    e.setBoard(argc > 1 ? argv[1] : "rnbakabnr/9/1c5c1/p1p1p1p1p/9/9/P1P1P1P1P/1C5C1/9/RNBAKABNR w - - 0 1", 0);
    if (argc > 2 && std::string(argv[2]) == "perft") {
        for (int d = 1; d <= std::atoi(argv[3]); ++d) std::cout << d << " " << e.perft(d) << std::endl;
        return 0;
    }
    e.setLogSink([](const std::string& l) { std::cout << l << std::endl; });
    e.searchPosition(argc > 2 ? std::atoi(argv[2]) : 6, "");
}
