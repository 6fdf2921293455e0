#pragma once

// Parses the command line, builds the scene and runs it headless or in a window.
int RunApp(int argc, char** argv);
