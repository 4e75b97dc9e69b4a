/*
 * Turns the command line into one packing run and its outcome into an exit status: 2 for too few
 * arguments, 1 for a failure.
 */
#include <cstdio>
#include <exception>

#include "tools/pack/packer.h"

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "Usage: tandor-pack ASSETS OUTPUT [GENERATED...]\n");
        return 2;
    }
    try {
        tandor::pack::Pack(argv[1], {argv + 3, argv + argc}, argv[2]);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "tandor-pack: %s\n", error.what());
        return 1;
    }
}
