#pragma once

#include "core/records/radio_identity.h"

#include <QtTest>

namespace mzc {

// A unit's values as a failed comparison shows them.
inline char* toString(const UnitValues& unit) {
    return QTest::toString(
        QStringLiteral("unit \"%1\" id \"%2\" start \"%3\" end \"%4\" info \"%5\" / \"%6\"")
            .arg(unit.unit, unit.idCode, unit.startCode, unit.endCode, unit.infoLine1, unit.infoLine2));
}

} // namespace mzc
