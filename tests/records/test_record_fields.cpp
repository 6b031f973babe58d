// The field table: every field has its own bytes of the image, and every list
// position of every field goes into the image and comes back, while the first
// position beyond a list is not taken.

#include "common/image_fixtures.h"
#include "core/editor/editing_state.h"
#include "core/image/codeplug_image.h"
#include "core/image/image_codec.h"
#include "core/image/image_layout.h"
#include "core/records/record_fields.h"

#include <QtTest>
#include <set>
#include <string>

using namespace mzc;

namespace {

namespace L = ImageLayout;

// The image bytes that belong to no setting field, by what they are.
QList<std::pair<QString, std::pair<int, int>>> fixedParts() {
    // Each entry is a half-open byte range [begin, end) of the image. The channel records run for
    // channelRecordSize bytes times channelCount channels; the other four parts are 1, 2, 5 and 2
    // bytes long.
    return {{QStringLiteral("channel records"),
             {L::channelRecords, L::channelRecords + L::channelRecordSize * ChannelTable::channelCount}},
            {QStringLiteral("constant 00"), {L::constant00, L::constant00 + 1}},
            {QStringLiteral("scan bitmap"), {L::scanBitmap, L::scanBitmap + 2}},
            {QStringLiteral("first identifier"), {L::firstModelIdentifier, L::firstModelIdentifier + 5}},
            {QStringLiteral("constant F8 FF"), {L::constantF8FF, L::constantF8FF + 2}}};
}

} // namespace

class TestRecordFields : public QObject {
    Q_OBJECT

private slots:
    // owner holds, for each byte of the image, the name of whatever claimed it. A second claim on
    // a byte fails and names both claimers, so any overlap is reported, whether between two fields
    // or between a field and a fixed part.
    void everyFieldHasItsOwnBytesBeforeTheEndOfDecoding() {
        std::vector<QString> owner(static_cast<std::size_t>(CodeplugImage::size));
        const auto claim = [&owner](const QString& what, int begin, int end) {
            // Every claim must lie within [0, decodedEnd), the bytes the decoder reads, even
            // though owner covers the whole CodeplugImage::size.
            QVERIFY2(begin >= 0 && end <= L::decodedEnd, qPrintable(what));
            for (int b = begin; b < end; ++b) {
                QString& o = owner[static_cast<std::size_t>(b)];
                QVERIFY2(o.isEmpty(), qPrintable(QStringLiteral("byte %1: %2 and %3").arg(b).arg(o, what)));
                o = what;
            }
        };
        for (const auto& [what, range] : fixedParts()) {
            claim(what, range.first, range.second);
        }
        // A field's bytes start at its offset and run for imageSize() bytes, so list and
        // multi-byte fields claim their whole extent.
        for (const RecordField& field : recordFields) {
            claim(fieldName(field), field.offset, field.offset + field.imageSize());
        }
    }

    // Keys must be unique and sections must never decrease. Each field must be one of two kinds: a
    // list-position field, with positionOf set and no textRef, or a text field, with textRef set
    // and no positionOf.
    void keysAreUniqueAndSectionsInDocumentOrder() {
        std::set<std::string> keys;
        int section = 0;
        for (const RecordField& field : recordFields) {
            QVERIFY2(keys.insert(field.key).second, field.key);
            QVERIFY2(static_cast<int>(field.section) >= section, field.key);
            section = static_cast<int>(field.section);
            QCOMPARE(field.holdsPosition(), field.positionOf != nullptr);
            QCOMPARE(field.holdsPosition(), field.textRef == nullptr);
        }
        // The table must end in the PowerCalibration section.
        QCOMPARE(section, static_cast<int>(RecordSection::PowerCalibration));
    }

    void everyListPositionComesBack_data() {
        QTest::addColumn<int>("field");
        for (std::size_t i = 0; i < recordFields.size(); ++i) {
            if (recordFields[i].holdsPosition()) {
                // The row carries the field's index in recordFields rather than the field itself,
                // since a QTest column holds a plain value.
                QTest::newRow(recordFields[i].key) << static_cast<int>(i);
            }
        }
    }
    void everyListPositionComesBack() {
        QFETCH(int, field);
        const RecordField& f = recordFields[static_cast<std::size_t>(field)];
        // A PositionPlusOne field is also tried with position -1. Every other form starts at 0,
        // and all forms run up to count - 1.
        const int first = f.form == ImageForm::PositionPlusOne ? -1 : 0;
        for (int position = first; position < f.count; ++position) {
            EditingState source;
            f.positionRef(source) = position;
            EditingState back;
            // back starts on a value that differs from position (1 for 0, 0 for anything else), so
            // the compare below fails if decoding leaves the field untouched.
            f.positionRef(back) = position == 0 ? 1 : 0;
            // The round trip goes from a state snapshot through encodeImage, then decodeInto a
            // second, separate state.
            mzc::test::decodeInto(encodeImage(source.snapshot()), back);
            QCOMPARE(f.positionOf(back), position);
        }
    }

    // The byte encoding writes for the position just beyond the list is refused:
    // the field keeps its value. (Any byte and the low bit take every byte; the band
    // refuses what is not a band code.)
    void thePositionBeyondTheListIsNotTaken_data() {
        QTest::addColumn<int>("field");
        for (std::size_t i = 0; i < recordFields.size(); ++i) {
            const RecordField& f = recordFields[i];
            if (f.holdsPosition() && f.form != ImageForm::AnyByte && f.form != ImageForm::LowBit) {
                QTest::newRow(f.key) << static_cast<int>(i);
            }
        }
    }
    void thePositionBeyondTheListIsNotTaken() {
        QFETCH(int, field);
        const RecordField& f = recordFields[static_cast<std::size_t>(field)];
        EditingState source;
        // count is one past the last valid position, since valid positions are 0..count-1.
        f.positionRef(source) = f.count;
        EditingState back;
        // kept differs from count, so if the decoder accepted the byte written for count, the
        // compare below would see the change.
        const int kept = f.count - 1;
        f.positionRef(back) = kept;
        mzc::test::decodeInto(encodeImage(source.snapshot()), back);
        QCOMPARE(f.positionOf(back), kept);
    }

    void namesForMessages_data() {
        QTest::addColumn<QString>("key");
        QTest::addColumn<int>("element");
        QTest::addColumn<QString>("name");
        // element is zero-based while the names count from 1. Element 7 gives memory 8,
        // frequencyPairElement(15, 0) gives pair 16 rx and frequencyPairElement(0, 1) gives pair 1
        // tx.
        QTest::newRow("list") << "voxDelayTime" << 0 << "optional functions / VOX delay time";
        QTest::newRow("memory") << "autoDialMemory" << 7 << "optional functions / auto-dial memory 8";
        QTest::newRow("pair rx") << "testFrequencies" << frequencyPairElement(15, 0)
                                 << "test frequencies / pair 16 rx frequency";
        QTest::newRow("pair tx") << "testFrequencies" << frequencyPairElement(0, 1)
                                 << "test frequencies / pair 1 tx frequency";
        QTest::newRow("band") << "model" << 0 << "function settings / band";
    }
    void namesForMessages() {
        QFETCH(QString, key);
        QFETCH(int, element);
        QFETCH(QString, name);
        const RecordField* field = nullptr;
        for (const RecordField& f : recordFields) {
            // The scan keeps the last match; keys are unique (checked in
            // keysAreUniqueAndSectionsInDocumentOrder), so it is the only one.
            field = QLatin1String(f.key) == key ? &f : field;
        }
        // A key missing from the table fails here before the null pointer is dereferenced.
        QVERIFY(field);
        QCOMPARE(fieldElementName(*field, element), name);
    }
};

QTEST_GUILESS_MAIN(TestRecordFields)
#include "test_record_fields.moc"
