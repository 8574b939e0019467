/*
 * Passes the two folders to `RenderRecipes` and exits with 2 for a wrong argument count, 1 for an
 * exception and 0 otherwise.
 */
#include <exception>
#include <iostream>

#include "sound/studio.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: frelbix-sounds RECIPE_FOLDER OUTPUT_FOLDER\n";
        return 2;
    }
    try {
        frelbix::sound::RenderRecipes(argv[1], argv[2]);
    } catch (const std::exception& error) {
        std::cerr << "frelbix-sounds: " << error.what() << '\n';
        return 1;
    }
    return 0;
}
