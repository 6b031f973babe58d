#pragma once

namespace mzc {

// Functions of the two programmable side keys, positions of the key list (KeyFunctions).
struct KeySettings {
    int pf1 = 10; // instant cancel static noise
    int pf2 = 6;  // scan

    friend bool operator==(const KeySettings&, const KeySettings&) = default;
};

} // namespace mzc
