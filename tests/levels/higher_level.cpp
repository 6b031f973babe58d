// Compiled with the include root of the values level only: the radio link is a
// higher level, so its header must not be found.
#include "core/link/transport.h"

int main() { return 0; }
