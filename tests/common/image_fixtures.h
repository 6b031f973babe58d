#pragma once

// Helpers shared by the codec, project-file, state-document and command-line tests
// (and the codec benchmark): the start-up image built by hand from the layout tables
// of the image layout (not by encodeImage), random editing states, and a state
// comparison that names the first field that differs.

#include "core/editor/editing_state.h"
#include "core/records/state_snapshot.h"
#include "core/image/image_codec.h"

#include <QByteArray>
#include <QRandomGenerator>
#include <QString>
#include <QStringList>

namespace mzc::test {

// The 848 bytes the layout gives for the start-up state, offset by offset.
inline QByteArray startupImageBytes() {
    QByteArray b(848, char(0xFF));
    const auto put = [&b](int offset, std::initializer_list<int> bytes) {
        for (int v : bytes) {
            b[offset++] = static_cast<char>(v);
        }
    };
    // 0..255: sixteen empty channel records: twelve FF, then F8 F0 FC FF.
    for (int n = 0; n < 16; ++n) {
        put(16 * n + 12, {0xF8, 0xF0, 0xFC, 0xFF});
    }
    // 256..263 DTMF: rate 0, first digit time 1, first digit delay 100 ms = 0A,
    // star/hash 1, D key 1, side tone 1, group call off 00, auto reset 0.
    put(256, {0x00, 0x01, 0x0A, 0x01, 0x01, 0x01, 0x00, 0x00});
    // 264..268 FF; 269 PF1 10, 270 PF2 6; 271 FF; 272..281 empty ID code; 282..286 FF.
    put(269, {0x0A, 0x06});
    // 287 language 1, 288 time-out index 1 stored as 2, 289 warn 1, 290 PTT ID 1,
    // 291 constant 00, 292 squelch 1, 293 battery save 1, 294 beep 1, 295 cancel 1,
    // 296 received banned VOX 1, 297 VOX 1, 298 gain 1, 299 delay 1, 300 volume 1,
    // 301 FF, 302 start-up beep 1 = FF, 303 FF.
    put(287, {0x01, 0x02, 0x01, 0x01, 0x00, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0xFF, 0xFF,
              0xFF});
    // 304..319 launch start code "1", 320..335 launch end code "2".
    put(304, {0x31});
    put(320, {0x32});
    // 336 priority 0, 337 preferred channel 1, 338/339 retrace 1, 340 return 1,
    // 341..344 both delays empty = 0.
    put(336, {0x00, 0x01, 0x01, 0x01, 0x01, 0x00, 0x00, 0x00, 0x00});
    // 345..365 FF; 366..367 scan bitmap 00 00.
    put(366, {0x00, 0x00});
    // 368..370 FF, 371 high power 208, 372..375 FF, 376 low power 92, 377..423 FF.
    put(371, {208});
    put(376, {92});
    // 424..428 KPL48, 429 band 0 code 33, 430..431 F8 FF.
    put(424, {0x4B, 0x50, 0x4C, 0x34, 0x38, 0x33, 0xF8, 0xFF});
    // 432..495 FF; 496..623 auto-dial memories "1".."8".
    for (int k = 0; k < 8; ++k) {
        put(496 + 16 * k, {0x31 + k});
    }
    // 624..751 empty test frequencies, 752..815 empty embedded lines: FF.
    // 816..822 KPLR480, 823..827 FF, 828 band code, 829..831 FF, 832..839 41736058,
    // 840..847 eight 88.
    put(816, {0x4B, 0x50, 0x4C, 0x52, 0x34, 0x38, 0x30});
    put(828, {0x33});
    put(832, {0x34, 0x31, 0x37, 0x33, 0x36, 0x30, 0x35, 0x38});
    put(840, {0x88, 0x88, 0x88, 0x88, 0x88, 0x88, 0x88, 0x88});
    return b;
}

// The state document of the start-up state, written out by hand.
inline QByteArray startupDocument() {
    QByteArray d = "{\n  \"format\": \"mzc216-state\",\n  \"version\": 1,\n  \"channels\": [\n";
    for (int n = 0; n < 16; ++n) {
        d += "    {\n"
             "      \"rxFrequency\": \"\",\n"
             "      \"txFrequency\": \"\",\n"
             "      \"rxQtDqt\": \"\",\n"
             "      \"txQtDqt\": \"\",\n"
             "      \"power\": null,\n"
             "      \"forbid\": null,\n"
             "      \"bandwidth\": null,\n"
             "      \"scan\": null\n"
             "    }";
        d += n < 15 ? ",\n" : "\n";
    }
    d += "  ],\n"
         "  \"functionSettings\": {\n"
         "    \"model\": 0,\n"
         "    \"language\": 1,\n"
         "    \"timeOut\": 1,\n"
         "    \"timeOutWarn\": 1,\n"
         "    \"squelchGrade\": 1,\n"
         "    \"batterySave\": 1,\n"
         "    \"beep\": 1\n"
         "  },\n"
         "  \"optionalFunctions\": {\n"
         "    \"voxFunction\": 1,\n"
         "    \"voxGbin\": 1,\n"
         "    \"voxDelayTime\": 1,\n"
         "    \"voxVolumeControl\": 1,\n"
         "    \"cancelOperation\": 1,\n"
         "    \"receivedBannedVox\": 1,\n"
         "    \"priority\": 0,\n"
         "    \"preferredChannel\": 1,\n"
         "    \"retraceTimeA\": 1,\n"
         "    \"retraceTimeB\": 1,\n"
         "    \"returnChannel\": 1,\n"
         "    \"scanReceiveDelayTime\": \"\",\n"
         "    \"scanLaunchDelayTime\": \"\",\n"
         "    \"dtmfRate\": 0,\n"
         "    \"firstDigitTime\": 1,\n"
         "    \"firstDigitDelay\": 0,\n"
         "    \"starHashTone\": 1,\n"
         "    \"dKeySetting\": 1,\n"
         "    \"dtmfSideTone\": 1,\n"
         "    \"groupCallCode\": 0,\n"
         "    \"autoResetTimer\": 0,\n"
         "    \"autoDialMemory\": [\n"
         "      \"1\",\n      \"2\",\n      \"3\",\n      \"4\",\n      \"5\",\n      \"6\",\n      \"7\",\n"
         "      \"8\"\n"
         "    ],\n"
         "    \"pttId\": 1,\n"
         "    \"startupBeep\": 1,\n"
         "    \"launchStartCode\": \"1\",\n"
         "    \"launchEndCode\": \"2\",\n"
         "    \"idCode\": \"\"\n"
         "  },\n"
         "  \"keySettings\": {\n"
         "    \"pf1\": 10,\n"
         "    \"pf2\": 6\n"
         "  },\n"
         "  \"embeddedInfo\": {\n"
         "    \"infoLine1\": \"\",\n"
         "    \"infoLine2\": \"\"\n"
         "  },\n"
         "  \"testFrequencies\": [\n";
    for (int n = 0; n < 16; ++n) {
        d += "    {\n"
             "      \"rxFrequency\": \"\",\n"
             "      \"txFrequency\": \"\"\n"
             "    }";
        d += n < 15 ? ",\n" : "\n";
    }
    d += "  ],\n"
         "  \"powerCalibration\": {\n"
         "    \"txHightPower\": 208,\n"
         "    \"txLowPower\": 92\n"
         "  }\n"
         "}\n";
    return d;
}

// Puts an image's values into a live editing state the way a read or an open
// does: the calibration lock cleared, the values decoded over what the state holds.
inline void decodeInto(QByteArrayView image, EditingState& state) {
    state.setCalibrationUnlocked(false);
    state.restore(decodeImage(image, state.snapshot()));
}
inline void decodeInto(const CodeplugImage& image, EditingState& state) {
    state.setCalibrationUnlocked(false);
    state.restore(decodeImage(image, state.snapshot()));
}

// ---- random states ----

class StateGenerator {
public:
    explicit StateGenerator(quint32 seed)
        : rng_(seed) {}

    int below(int n) { return static_cast<int>(rng_.bounded(n)); }
    bool chance(int percent) { return below(100) < percent; }

    QString frequency(bool allowHexDigits = false) {
        QString t;
        for (int i = 0; i < 9; ++i) {
            if (i == 3) {
                t += u'.';
            } else if (allowHexDigits && chance(10)) {
                t += QChar(u'A' + below(6));
            } else {
                t += QChar(u'0' + below(10));
            }
        }
        return t;
    }

    // A signalling text in the forms the editor makes (and decoding makes).
    Signalling signalling() {
        switch (below(5)) {
        case 0:
            return Signalling::off();
        case 1: {
            const int v = 670 + below(2541 - 670 + 1);
            return Signalling::fromCode(QStringLiteral("%1.%2").arg(v / 10).arg(v % 10));
        }
        case 2: {
            const int v = below(65536);
            if ((v >> 12) == 2 || (v >> 12) == 0xA) {
                return Signalling::fromCode(QStringLiteral("88.5"));
            }
            const QString digits = QString::number(v);
            return Signalling::fromCode(digits.left(digits.size() - 1) + u'.' + digits.right(1));
        }
        default: {
            const int code = below(512);
            return Signalling::fromCode(QStringLiteral("D%1%2")
                                            .arg(code, 3, 8, QLatin1Char('0'))
                                            .arg(QChar(chance(50) ? u'N' : u'I')));
        }
        }
    }

    // A text of at most `width` bytes in the image, from ASCII, DTMF or Chinese characters.
    QString text(int width, bool dtmfOnly = false) {
        static const QString dtmf = QStringLiteral("0123456789ABCD*#");
        static const QString chinese = QStringLiteral("中文频道扫描发射接收对讲机");
        QString t;
        int bytes = 0;
        const int target = below(width + 1);
        while (bytes < target) {
            if (dtmfOnly) {
                t += dtmf[below(static_cast<int>(dtmf.size()))];
                ++bytes;
            } else if (chance(25) && bytes + 2 <= target) {
                t += chinese[below(static_cast<int>(chinese.size()))];
                bytes += 2;
            } else {
                t += QChar(0x20 + below(0x5F)); // printable ASCII
                ++bytes;
            }
        }
        return t;
    }

    // Fills every field with a random value that the image keeps exactly.
    void fill(StateSnapshot& state) {
        std::array<ChannelRow, 16> rows{};
        for (auto& row : rows) {
            if (chance(25)) {
                continue; // not in use, option positions 0
            }
            row.rxFrequency = frequency(chance(5));
            row.txFrequency = chance(15) ? QString() : frequency(chance(5));
            row.rxQtDqt = signalling();
            row.txQtDqt =
                row.txFrequency.isEmpty() ? (chance(50) ? Signalling::empty() : signalling()) : signalling();
            // Off and empty both store FFFF; with no TX frequency it reads back as empty.
            if (row.txFrequency.isEmpty() && row.txQtDqt.isOff()) {
                row.txQtDqt = Signalling::empty();
            }
            for (auto& o : row.optionIndex) {
                o = static_cast<qint16>(below(2));
            }
        }
        state.channels = rows;
        FunctionSettings& f = state.functionSettings;
        f.model = below(7);
        f.confirmedModelIndex = f.model;
        f.language = below(3);
        f.timeOut = below(41) - 1;
        f.timeOutWarn = below(11);
        f.squelchGrade = below(10);
        f.batterySave = below(2);
        f.beep = below(2);
        OptionalFunctions& o = state.optionalFunctions;
        o.voxFunction = below(2);
        o.voxGbin = below(11);
        o.voxDelayTime = below(6);
        o.voxVolumeControl = below(2);
        o.cancelOperation = below(2);
        o.receivedBannedVox = below(2);
        o.priority = below(3);
        o.preferredChannel = below(16);
        o.retraceTimeA = below(92);
        o.retraceTimeB = below(92);
        o.returnChannel = below(4);
        // 0 is written as the empty box: a stored 0 leaves an empty box empty.
        const auto delay = [this] {
            const int v = below(301);
            return v == 0 ? QString() : QString::number(v);
        };
        o.scanReceiveDelayTime = delay();
        o.scanLaunchDelayTime = delay();
        o.dtmfRate = below(4);
        o.firstDigitTime = below(4);
        o.firstDigitDelay = below(19);
        o.starHashTone = below(4);
        o.dKeySetting = below(17);
        o.dtmfSideTone = below(2);
        o.groupCallCode = below(7);
        o.autoResetTimer = below(16);
        for (auto& m : o.autoDialMemory) {
            m = text(16, true);
        }
        o.pttId = below(3);
        o.startupBeep = below(2);
        o.launchStartCode = text(16, chance(70));
        o.launchEndCode = text(16, chance(70));
        o.idCode = text(10, chance(70));
        state.keySettings.pf1 = below(12);
        state.keySettings.pf2 = below(12);
        state.embeddedInfo.infoLine1 = text(32);
        state.embeddedInfo.infoLine2 = text(32);
        for (auto& p : state.testFrequencies.pairs) {
            p.rxFrequency = chance(40) ? QString() : frequency(chance(5));
            p.txFrequency = chance(40) ? QString() : frequency(chance(5));
        }
        state.powerCalibration.txHightPower = below(256);
        state.powerCalibration.txLowPower = below(256);
    }

    QByteArray bytes(int length) {
        QByteArray b(length, '\0');
        for (int i = 0; i < length; ++i) {
            b[i] = static_cast<char>(below(256));
        }
        return b;
    }

    // Random bytes biased towards the values the fields accept, so that decoding
    // takes every path (FF fields, small list values, band codes, GBK pairs).
    QByteArray imageLike(int length) {
        static const int interesting[] = {0x00, 0x01, 0x02, 0x05, 0x0A, 0x0F, 0x10, 0x1F, 0x28,
                                          0x29, 0x2D, 0x30, 0x31, 0x33, 0x36, 0x37, 0x3A, 0x5B,
                                          0x5C, 0x64, 0x65, 0x80, 0xA8, 0xA9, 0xD6, 0xD0, 0xFE,
                                          0xFF, 0x01, 0x21, 0x43, 0x53, 0x63, 0x73};
        QByteArray b(length, '\0');
        for (int i = 0; i < length; ++i) {
            const int r = below(100);
            b[i] = static_cast<char>(r < 40   ? 0xFF
                                     : r < 75 ? interesting[below(std::size(interesting))]
                                              : below(256));
        }
        return b;
    }

    QRandomGenerator& rng() { return rng_; }

private:
    QRandomGenerator rng_;
};

// The first difference between two states, or an empty text when they are equal
// (the calibration lock is not compared, nor the option positions of a channel not in
// use on both sides, which no cell shows and neither the image nor the document holds).
inline QString firstDifference(const StateSnapshot& a, const StateSnapshot& b) {
    for (int n = 1; n <= 16; ++n) {
        ChannelRow x = channelRow(a.channels, n);
        ChannelRow y = channelRow(b.channels, n);
        if (!x.isProgrammed() && !y.isProgrammed()) {
            x.optionIndex = y.optionIndex;
        }
        if (!(x == y)) {
            const auto sig = [](const Signalling& s) {
                return QStringLiteral("%1:%2").arg(static_cast<int>(s.kind)).arg(s.code);
            };
            return QStringLiteral(
                       "channel %1: [%2 %3 %4 %5 %6,%7,%8,%9] vs [%10 %11 %12 %13 %14,%15,%16,%17]")
                .arg(n)
                .arg(x.rxFrequency, x.txFrequency, sig(x.rxQtDqt), sig(x.txQtDqt))
                .arg(x.optionIndex[0])
                .arg(x.optionIndex[1])
                .arg(x.optionIndex[2])
                .arg(x.optionIndex[3])
                .arg(y.rxFrequency, y.txFrequency, sig(y.rxQtDqt), sig(y.txQtDqt))
                .arg(y.optionIndex[0])
                .arg(y.optionIndex[1])
                .arg(y.optionIndex[2])
                .arg(y.optionIndex[3]);
        }
    }
    if (!(a.functionSettings == b.functionSettings)) {
        return QStringLiteral("functionSettings");
    }
    const OptionalFunctions& p = a.optionalFunctions;
    const OptionalFunctions& q = b.optionalFunctions;
    if (!(p == q)) {
        QStringList parts;
        const auto cmpInt = [&parts](const char* name, int u, int v) {
            if (u != v) {
                parts << QStringLiteral("%1 %2 vs %3").arg(QLatin1String(name)).arg(u).arg(v);
            }
        };
        const auto cmpText = [&parts](const char* name, const QString& u, const QString& v) {
            if (u != v) {
                parts << QStringLiteral("%1 \"%2\" vs \"%3\"").arg(QLatin1String(name), u, v);
            }
        };
        cmpInt("voxFunction", p.voxFunction, q.voxFunction);
        cmpInt("voxGbin", p.voxGbin, q.voxGbin);
        cmpInt("voxDelayTime", p.voxDelayTime, q.voxDelayTime);
        cmpInt("voxVolumeControl", p.voxVolumeControl, q.voxVolumeControl);
        cmpInt("cancelOperation", p.cancelOperation, q.cancelOperation);
        cmpInt("receivedBannedVox", p.receivedBannedVox, q.receivedBannedVox);
        cmpInt("priority", p.priority, q.priority);
        cmpInt("preferredChannel", p.preferredChannel, q.preferredChannel);
        cmpInt("retraceTimeA", p.retraceTimeA, q.retraceTimeA);
        cmpInt("retraceTimeB", p.retraceTimeB, q.retraceTimeB);
        cmpInt("returnChannel", p.returnChannel, q.returnChannel);
        cmpText("scanReceiveDelayTime", p.scanReceiveDelayTime, q.scanReceiveDelayTime);
        cmpText("scanLaunchDelayTime", p.scanLaunchDelayTime, q.scanLaunchDelayTime);
        cmpInt("dtmfRate", p.dtmfRate, q.dtmfRate);
        cmpInt("firstDigitTime", p.firstDigitTime, q.firstDigitTime);
        cmpInt("firstDigitDelay", p.firstDigitDelay, q.firstDigitDelay);
        cmpInt("starHashTone", p.starHashTone, q.starHashTone);
        cmpInt("dKeySetting", p.dKeySetting, q.dKeySetting);
        cmpInt("dtmfSideTone", p.dtmfSideTone, q.dtmfSideTone);
        cmpInt("groupCallCode", p.groupCallCode, q.groupCallCode);
        cmpInt("autoResetTimer", p.autoResetTimer, q.autoResetTimer);
        for (std::size_t k = 0; k < 8; ++k) {
            cmpText("autoDialMemory", p.autoDialMemory[k], q.autoDialMemory[k]);
        }
        cmpInt("pttId", p.pttId, q.pttId);
        cmpInt("startupBeep", p.startupBeep, q.startupBeep);
        cmpText("launchStartCode", p.launchStartCode, q.launchStartCode);
        cmpText("launchEndCode", p.launchEndCode, q.launchEndCode);
        cmpText("idCode", p.idCode, q.idCode);
        return QStringLiteral("optionalFunctions: ") + parts.join(QStringLiteral("; "));
    }
    if (!(a.keySettings == b.keySettings)) {
        return QStringLiteral("keySettings");
    }
    if (!(a.embeddedInfo == b.embeddedInfo)) {
        return QStringLiteral("embeddedInfo \"%1\"/\"%2\" vs \"%3\"/\"%4\"")
            .arg(a.embeddedInfo.infoLine1, a.embeddedInfo.infoLine2, b.embeddedInfo.infoLine1,
                 b.embeddedInfo.infoLine2);
    }
    if (!(a.testFrequencies == b.testFrequencies)) {
        return QStringLiteral("testFrequencies");
    }
    if (!(a.powerCalibration == b.powerCalibration)) {
        return QStringLiteral("powerCalibration");
    }
    return {};
}

} // namespace mzc::test
