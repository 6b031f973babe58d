#include "core/image/record_field_codec.h"

#include "core/records/frequency_entry.h"
#include "core/records/gbk_text.h"
#include "core/image/hex_helpers.h"
#include "core/image/image_codec.h"
#include "core/records/record_fields.h"
#include "core/records/scan_delay.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <utility>

namespace mzc {

namespace {

// The first digit delay in the image: its stored units at position 0 and per position.
constexpr int delayStepsBase = FirstDigitDelay::firstMs / FirstDigitDelay::storedUnitMs;
constexpr int delayStepsPerPosition = FirstDigitDelay::stepMs / FirstDigitDelay::storedUnitMs;
// The group call code's positions 1.. are the characters "1"..
constexpr int digitZero = 0x30;

// One list setting as a byte. List positions from the editor are 0..255; anything
// else (outside the domain) keeps its low byte, so the image keeps its layout.
quint8 indexByte(int index) {
    return static_cast<quint8>(index & 0xFF);
}

// The byte of a list position in a field of the given form. Each form is chosen at
// compile time: every field gets straight code.
template <ImageForm Form> quint8 positionByte(int position) {
    if constexpr (Form == ImageForm::PositionPlusOne) {
        return position < 0 ? quint8{0} : indexByte(position + 1);
    } else if constexpr (Form == ImageForm::DelaySteps) {
        return indexByte(delayStepsBase + delayStepsPerPosition * position);
    } else if constexpr (Form == ImageForm::DigitCharacter) {
        if (position == 0) {
            return 0x00;
        }
        // The character code of the position's decimal digit (its first digit, or the
        // sign, for a number outside the list).
        return (position >= 1 && position <= 9)
                   ? static_cast<quint8>(digitZero + position)
                   : static_cast<quint8>(QString::number(position).at(0).unicode());
    } else if constexpr (Form == ImageForm::EmptyAsFF) {
        return position == 0 ? quint8{0xFF} : indexByte(position);
    } else if constexpr (Form == ImageForm::LowBit) {
        // Bits 7..1 are set; bit 0 is set only for position 1.
        return position == 1 ? quint8{0xFF} : quint8{0xFE};
    } else if constexpr (Form == ImageForm::BandCode) {
        return bandCodeByte(position);
    } else {
        return indexByte(position);
    }
}

// The position a byte stands for in a field of the given form and list size, or
// nothing when the field does not take it.
template <ImageForm Form> std::optional<int> bytePosition(int b, int count) {
    if constexpr (Form == ImageForm::PositionPlusOne) {
        // A stored 0 leaves the list without a selection (-1).
        return b <= count ? std::optional<int>(b - 1) : std::nullopt;
    } else if constexpr (Form == ImageForm::DelaySteps) {
        // A value off the grid of the list has no entry.
        const int steps = b - delayStepsBase;
        if (steps >= 0 && steps % delayStepsPerPosition == 0 && steps / delayStepsPerPosition < count) {
            return steps / delayStepsPerPosition;
        }
        return std::nullopt;
    } else if constexpr (Form == ImageForm::DigitCharacter) {
        if (b == 0x00 || b == 0xFF) {
            return 0;
        }
        return (b > digitZero && b < digitZero + count) ? std::optional<int>(b - digitZero) : std::nullopt;
    } else if constexpr (Form == ImageForm::EmptyAsFF) {
        if (b == 0xFF) {
            return 0;
        }
        return b < count ? std::optional<int>(b) : std::nullopt;
    } else if constexpr (Form == ImageForm::LowBit) {
        return b & 1; // the last bit character; bits 7..1 ignored
    } else if constexpr (Form == ImageForm::AnyByte) {
        return b;
    } else if constexpr (Form == ImageForm::BandCode) {
        return bandIndexForCode(static_cast<quint8>(b));
    } else {
        return b < count ? std::optional<int>(b) : std::nullopt;
    }
}

template <ImageForm Form> constexpr GbkText::Field gbkField() {
    return Form == ImageForm::DialTexts ? GbkText::Field::AutoDial : GbkText::Field::Plain;
}

// One text of a field of the given form into its bytes of the image.
template <ImageForm Form> void encodeText(const QString& text, quint8* out, int width) {
    if constexpr (Form == ImageForm::ScanDelay) {
        const auto value = static_cast<quint16>(scanDelayValue(text));
        out[0] = static_cast<quint8>(value & 0xFF); // two's complement, low byte first
        out[1] = static_cast<quint8>(value >> 8);
    } else if constexpr (Form == ImageForm::FrequencyPairs) {
        if (!text.isEmpty()) {
            encodeFrequencyBytes(text, out);
        }
    } else {
        GbkText::encode(text, out, width, gbkField<Form>());
    }
}

// Replaces target only when the text differs, so an unchanged field costs no
// allocation, and writes into target's own buffer when it has one that nothing else
// shares, so a changed field of a record usually costs none either.
void assignText(QString& target, const char16_t* chars, int length) {
    if (QStringView(chars, length) == QStringView(target)) {
        return;
    }
    if (length == 0) {
        target = QString();
        return;
    }
    if (target.isDetached() && target.capacity() >= length) {
        target.resize(length);
        std::memcpy(static_cast<void*>(target.data()), chars,
                    sizeof(char16_t) * static_cast<std::size_t>(length));
        return;
    }
    target = QString(reinterpret_cast<const QChar*>(chars), length);
}

void assignDecimal(QString& target, int value) {
    char16_t digits[8];
    int n = 0;
    unsigned v = static_cast<unsigned>(value);
    do {
        digits[n++] = static_cast<char16_t>(u'0' + v % 10);
        v /= 10;
    } while (v != 0);
    std::reverse(digits, digits + n);
    assignText(target, digits, n);
}

bool allFF(const quint8* p, int n) {
    return std::all_of(p, p + n, [](quint8 b) { return b == 0xFF; });
}

// One text of a field of the given form from its bytes of the image.
template <ImageForm Form> void decodeText(const quint8* in, QString& target, int width) {
    if constexpr (Form == ImageForm::ScanDelay) {
        const int v = in[0] | (in[1] << 8); // low byte first
        // An empty box stands for 0 (that is how it is stored), so a stored 0 leaves an
        // empty box empty: the start-up state reads back as itself, and dump prints the
        // start-up document back unchanged. Any other box takes the number as text.
        if (v <= ScanDelay::maximum && !(v == 0 && target.isEmpty())) {
            assignDecimal(target, v);
        }
    } else if constexpr (Form == ImageForm::FrequencyPairs) {
        if (allFF(in, width)) {
            target.clear();
        } else {
            // A record's own text: written into its buffer, not shared.
            char16_t chars[frequencyTextLength];
            decodeFrequencyChars(in, chars);
            assignText(target, chars, frequencyTextLength);
        }
    } else {
        char16_t chars[GbkText::maxWidth];
        const int length = GbkText::decodeInto(in, width, gbkField<Form>(), chars);
        assignText(target, chars, length);
    }
}

// The end of a field's block in the image (one past its last byte), or of the field
// itself when it belongs to no block.
constexpr int blockEnd(const RecordField& field) {
    if (field.block == DecodeBlock::Alone) {
        return field.offset + field.imageSize();
    }
    int end = 0;
    for (const RecordField& other : recordFields) {
        if (other.block == field.block) {
            end = std::max(end, other.offset + other.imageSize());
        }
    }
    return end;
}

constexpr std::size_t fieldCount = recordFields.size();

// The fields' positions in the table, in image order: the order of decoding.
constexpr std::array<std::size_t, fieldCount> decodeOrder = [] {
    std::array<std::size_t, fieldCount> order{};
    for (std::size_t i = 0; i < fieldCount; ++i) {
        order[i] = i;
    }
    std::sort(order.begin(), order.end(),
              [](std::size_t a, std::size_t b) { return recordFields[a].offset < recordFields[b].offset; });
    return order;
}();

// Each field is encoded and decoded by its own instance, with the field a constant,
// so the compiler turns the table into straight code: the form's case is chosen and
// the member reached at compile time, as if every field were written out by hand.
template <std::size_t I> void encodeField(const SettingRecords& records, quint8* image) {
    constexpr const RecordField& field = recordFields[I];
    if constexpr (field.holdsPosition()) {
        image[field.offset] = positionByte<field.form>(field.positionOf(records));
    } else {
        for (int k = 0; k < field.elementCount(); ++k) {
            encodeText<field.form>(field.textOf(records, k), image + field.elementOffset(k), field.width);
        }
    }
}

template <std::size_t I> void decodeField(const quint8* data, qsizetype size, SettingRecords& records) {
    constexpr const RecordField& field = recordFields[I];
    constexpr int requiredEnd = blockEnd(field);
    if constexpr (field.holdsPosition()) {
        if (requiredEnd > size) {
            return;
        }
        if (const auto position = bytePosition<field.form>(data[field.offset], field.count)) {
            field.positionRef(records) = *position;
            if constexpr (field.form == ImageForm::BandCode) {
                // The band is confirmed first, so no question is asked and the
                // decoded channels stay.
                records.functionSettings.confirmedModelIndex = *position;
            }
        }
    } else {
        if (field.block != DecodeBlock::Alone && requiredEnd > size) {
            return;
        }
        for (int k = 0; k < field.elementCount(); ++k) {
            const int at = field.elementOffset(k);
            if (at + field.width > size) {
                return;
            }
            decodeText<field.form>(data + at, field.textRef(records, k), field.width);
        }
    }
}

template <std::size_t... I>
void encodeFields(const SettingRecords& records, quint8* image, std::index_sequence<I...>) {
    (encodeField<I>(records, image), ...);
}

template <std::size_t... N>
void decodeFields(const quint8* data, qsizetype size, SettingRecords& records, std::index_sequence<N...>) {
    (decodeField<decodeOrder[N]>(data, size, records), ...);
}

} // namespace

quint8 bandCodeByte(int model) {
    return (model >= 0 && model < bandCount) ? bandList[static_cast<std::size_t>(model)].code : quint8{0xFF};
}

void encodeRecordFields(const SettingRecords& records, quint8* image) {
    encodeFields(records, image, std::make_index_sequence<fieldCount>());
}

void decodeRecordFields(const quint8* data, qsizetype size, SettingRecords& records) {
    decodeFields(data, size, records, std::make_index_sequence<fieldCount>());
}

} // namespace mzc
