#pragma once

#include "core/doctor/doctor_check.h"
#include "core/doctor/system_roots.h"
#include "core/doctor/wake_up_probe.h"
#include "core/link/serial_port_list.h"

#include <QString>

namespace mzc {

struct DoctorOptions {
    SystemRoots roots;
    DoctorUser user = DoctorUser::current();
    int wakeUpTimeoutMs = wakeUpAnswerTimeoutMs;
};

// The connection doctor: checks a port in order and says, in the interface
// language, what it found and what to do. The checks and their result codes:
// clang-format off
//   check          what it looks at                    result codes
//   device         the device exists                   ok | device-missing | bad-port-name
//   usb-identity   maker, product, serial, the chip    ok | not-usb | unknown-chip | counterfeit-sensitive
//   permission     the user may open it                ok | permission-denied | login-again
//   holder         no other program has it open        ok | held-by-process
//   brltty         the braille driver leaves it alone  ok | brltty
//   modem-manager  the modem manager leaves it alone   ok | modem-manager
//   wake-up        the radio answers the wake-up       ok | no-answer | wrong-answer | not-this-model |
//                                                      cannot-open
// clang-format on
// A check that cannot run after an earlier failure is reported as skipped.
DoctorReport diagnosePort(const QString& portText, const DoctorOptions& options = {});

// The USB cables among the present ports (/dev/ttyUSB*, /dev/ttyACM*), each
// diagnosed in turn; with none, one failed "device" check with the code no-cable.
DoctorReport diagnosePresentCables(const QList<SerialPortEntry>& present, const DoctorOptions& options = {});

} // namespace mzc
