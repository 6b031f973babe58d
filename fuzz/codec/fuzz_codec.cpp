// One input, three readers: the project file reader, decodeImage on the raw bytes
// and the state-document reader. Beyond not crashing (under ASan and UBSan), it
// checks the promises that tie them together: whatever an image decodes to prints
// as a document that reads back to a state with the same image (dump, then build,
// never fails), and a document that is accepted builds an image whose state prints
// the same document again after one more round.

#include "core/editor/editing_state.h"
#include "core/image/image_codec.h"
#include "core/image/image_layout.h"
#include "core/project/project_file.h"
#include "core/project/state_document.h"

#include <QByteArrayView>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

[[noreturn]] void fail(const char* what, const QString& detail = {}) {
    std::fprintf(stderr, "fuzz_codec: %s %s\n", what, detail.toUtf8().constData());
    std::abort();
}

// decode -> document -> read -> encode must give the image that the decoded state gives.
void checkDecodedState(const mzc::EditingState& decoded) {
    const mzc::CodeplugImage image = mzc::encodeImage(decoded);
    mzc::EditingState again;
    if (const auto error = mzc::fromStateDocument(mzc::toStateDocument(decoded), again)) {
        fail("the document of a decoded state is refused:", *error);
    }
    if (!(mzc::encodeImage(again) == image)) {
        fail("the document of a decoded state builds another image");
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArrayView bytes(data, static_cast<qsizetype>(size));

    // A project file.
    const mzc::ProjectFile::ReadResult file = mzc::ProjectFile::parse(bytes);
    if (file.error == mzc::ProjectFile::ReadError::None) {
        mzc::EditingState state;
        mzc::decodeImage(file.image, state);
        checkDecodedState(state);
    }

    // Raw image bytes of any length (a read from the radio, a short buffer).
    {
        mzc::EditingState state;
        mzc::decodeImage(bytes, state);
        // (Skipped when the project-file reader above already made this check.)
        if (size >= static_cast<std::size_t>(mzc::ImageLayout::decodedEnd) &&
            file.error != mzc::ProjectFile::ReadError::None) {
            checkDecodedState(state);
        }
    }

    // A state document.
    {
        mzc::EditingState state;
        if (!mzc::fromStateDocument(bytes, state)) {
            const mzc::CodeplugImage image = mzc::encodeImage(state);
            mzc::EditingState decoded;
            mzc::decodeImage(image, decoded);
            checkDecodedState(decoded);
            const QByteArray document = mzc::toStateDocument(state);
            mzc::EditingState reread;
            if (const auto error = mzc::fromStateDocument(document, reread)) {
                fail("a printed document is refused:", *error);
            }
            if (mzc::toStateDocument(reread) != document) {
                fail("a printed document reads back differently");
            }
        }
    }
    return 0;
}
