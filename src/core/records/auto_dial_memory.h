#pragma once

#include <QString>

namespace mzc {

class Prompter;

// Called when the edit of an auto-dial memory ended: a text longer than the
// radio keeps gets the warning (always in Chinese, critical icon). The text
// stays as typed; only its first 16 characters reach the radio.
void checkAutoDialMemoryLength(const QString& text, Prompter& prompter);

} // namespace mzc
