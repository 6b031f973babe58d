#pragma once

namespace mzc {

// The dialogs were designed in twips; at the usual 96 dots per inch a pixel is 15 twips.
constexpr int twips(int value) { return value / 15; }

} // namespace mzc
