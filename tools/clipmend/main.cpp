/*
 * Passes the command line, less the program's name, to RunClipmend.
 */
#include "tools/clipmend/clipmend.h"

int main(int argc, char** argv) { return RunClipmend({argv + 1, argv + argc}); }
