/*
 * Chooses a finished session's status line. A communication error or a band refusal gets a fixed
 * text, because the session's own text says something else then. Every other result keeps the
 * session's last status text.
 */
#include "core/link/session_result_text.h"

#include "core/i18n/ui_language.h"
#include "core/link/link_texts.h"

namespace mzc {

QString bandRefusedResult() {
    return localText(
        QStringLiteral("未写频：对讲机的频段与这些信道的频段不同。"),
        QStringLiteral("Nothing written: the radio's band differs from the band of these channels."));
}

QString sessionResultText(SessionResult result, const QString& statusText) {
    switch (result) {
    case SessionResult::CommunicationError:
        return LinkTexts::communicationError();
    case SessionResult::BandRefused:
        return bandRefusedResult();
    case SessionResult::Success:
    case SessionResult::OutOfBand:
    case SessionResult::Cancelled:
    case SessionResult::DeviceLost:
        break;
    }
    return statusText;
}

} // namespace mzc
