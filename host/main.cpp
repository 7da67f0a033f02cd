/*
 * Passes the command line to host::runHost and returns its result as the exit code.
 */
#include "host/HostMain.h"

int main(int argc, char** argv) { return host::runHost(argc, argv); }
