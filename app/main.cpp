// minekeep: the game's executable.
#include "Run.h"

int main(int argc, char** argv) { return minekeep::Run(argc, argv); }
