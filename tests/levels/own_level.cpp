// Compiled with the include root of the values level only: a header of its own
// level is found.
#include "core/records/state_snapshot.h"

int main() { return mzc::StateSnapshot{} == mzc::StateSnapshot{} ? 0 : 1; }
