#pragma once

#include <QString>
#include <array>

namespace mzc {

// One pair of test frequencies, texts exactly as the grid shows them ("" or "ddd.ddddd").
struct TestFrequencyPair {
    QString rxFrequency;
    QString txFrequency;

    friend bool operator==(const TestFrequencyPair&, const TestFrequencyPair&) = default;
};

struct TestFrequencies {
    std::array<TestFrequencyPair, 16> pairs{}; // pair 1 first

    friend bool operator==(const TestFrequencies&, const TestFrequencies&) = default;
};

} // namespace mzc
