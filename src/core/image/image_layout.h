#pragma once

// Byte offsets of the image. Image byte k lives at radio
// address k + 0x10.
namespace mzc::ImageLayout {

inline constexpr int channelRecords = 0; // 16 records of 16 bytes, channel 1 first
inline constexpr int channelRecordSize = 16;

// DTMF block and keys
inline constexpr int dtmfRate = 256;
inline constexpr int firstDigitTime = 257;
inline constexpr int firstDigitDelay = 258;
inline constexpr int starHashTone = 259;
inline constexpr int dKeySetting = 260;
inline constexpr int dtmfSideTone = 261;
inline constexpr int groupCallCode = 262;
inline constexpr int autoResetTimer = 263;
inline constexpr int pf1 = 269;
inline constexpr int pf2 = 270;
inline constexpr int idCode = 272; // 10 bytes
inline constexpr int idCodeWidth = 10;

// Function settings, PTT ID, VOX, start-up beep
inline constexpr int language = 287;
inline constexpr int timeOut = 288;
inline constexpr int timeOutWarn = 289;
inline constexpr int pttId = 290;
inline constexpr int constant00 = 291; // always 00
inline constexpr int squelchGrade = 292;
inline constexpr int batterySave = 293;
inline constexpr int beep = 294;
inline constexpr int cancelOperation = 295;
inline constexpr int receivedBannedVox = 296;
inline constexpr int voxFunction = 297;
inline constexpr int voxGbin = 298;
inline constexpr int voxDelayTime = 299;
inline constexpr int voxVolumeControl = 300;
inline constexpr int startupBeep = 302;
inline constexpr int launchStartCode = 304; // 16 bytes
inline constexpr int launchEndCode = 320;   // 16 bytes
inline constexpr int launchCodeWidth = 16;

// Scan settings
inline constexpr int priority = 336;
inline constexpr int preferredChannel = 337;
inline constexpr int retraceTimeA = 338;
inline constexpr int retraceTimeB = 339;
inline constexpr int returnChannel = 340;
inline constexpr int scanReceiveDelayTime = 341; // 2 bytes, low byte first
inline constexpr int scanLaunchDelayTime = 343;  // 2 bytes, low byte first
inline constexpr int scanBitmap = 366;           // 366: channels 8..1, 367: channels 16..9

// Power calibration (the calibration block is the 16 bytes from offset 368,
// radio address 0x0180), identification and band
inline constexpr int calibrationBlock = 368;
inline constexpr int txHightPower = 371;
inline constexpr int txLowPower = 376;
inline constexpr int firstModelIdentifier = 424; // "KPL48"
inline constexpr int model = 429;
inline constexpr int constantF8FF = 430;
inline constexpr int autoDialMemory = 496; // 8 x 16 bytes
inline constexpr int autoDialWidth = 16;
inline constexpr int testFrequencies = 624; // 16 x (rx, tx) x 4 bytes
inline constexpr int infoLine1 = 752;       // 32 bytes
inline constexpr int infoLine2 = 784;       // 32 bytes
inline constexpr int infoLineWidth = 32;
inline constexpr int secondModelIdentifier = 816; // "KPLR480"
inline constexpr int modelCopy = 828;
inline constexpr int fixedCode = 832; // "41736058"
inline constexpr int trailer = 840;   // eight 88 bytes

// decodeImage looks at nothing from here on.
inline constexpr int decodedEnd = 816;

} // namespace mzc::ImageLayout
