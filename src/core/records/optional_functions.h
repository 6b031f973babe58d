#pragma once

#include <QString>
#include <array>

namespace mzc {

// The optional functions: DTMF, auto-dial memories, scan, VOX, PTT ID,
// power-on tone and the codes. List values are zero-based list positions.
struct OptionalFunctions {
    // VOX
    int voxFunction = 1;
    int voxGbin = 1;
    int voxDelayTime = 1;
    int voxVolumeControl = 1;
    int cancelOperation = 1;   // check box 0/1
    int receivedBannedVox = 1; // check box 0/1
    // Scan
    int priority = 0;         // 0 no, 1 fixed, 2 selected
    int preferredChannel = 1; // position n is channel n + 1
    int retraceTimeA = 1;     // 0 empty, k = 0.45 + 0.05 k s
    int retraceTimeB = 1;
    int returnChannel = 1;
    QString scanReceiveDelayTime; // box text as typed
    QString scanLaunchDelayTime;
    // DTMF
    int dtmfRate = 0;
    int firstDigitTime = 1;
    int firstDigitDelay = 0; // k = 100 + 50 k ms
    int starHashTone = 1;
    int dKeySetting = 1;
    int dtmfSideTone = 1;
    int groupCallCode = 0;
    int autoResetTimer = 0;
    std::array<QString, 8> autoDialMemory{QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"),
                                          QStringLiteral("4"), QStringLiteral("5"), QStringLiteral("6"),
                                          QStringLiteral("7"), QStringLiteral("8")};
    // PTT ID, power-on tone and codes
    int pttId = 1;
    int startupBeep = 1;
    QString launchStartCode = QStringLiteral("1");
    QString launchEndCode = QStringLiteral("2");
    QString idCode;

    friend bool operator==(const OptionalFunctions&, const OptionalFunctions&) = default;
};

} // namespace mzc
