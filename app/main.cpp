/*
 * Program entry: runs start-up first, then returns AppRun's result for the command-line arguments.
 */
#include "app/shell/AppStart.h"

int main(int argc, char* argv[])
{
    AppStartup();
    return AppRun(argc, argv);
}
