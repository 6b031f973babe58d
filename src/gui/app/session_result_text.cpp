/*
 * Picks the status-line text for a finished session. A success takes the read or write text by the
 * outcome's command. A failure takes a band text of its own or, for the other kinds, the general
 * failure message.
 */
#include "gui/app/session_result_text.h"

#include "link_texts/link_texts.h"

#include <QCoreApplication>

namespace mzc {

QString bandRefusedResult() {
    return QCoreApplication::translate("mzc::SessionResultText",
                                       "未写频：对讲机的频段与这些信道的频段不同。");
}

QString sessionResultText(const SessionOutcome& outcome) {
    return outcome.command == SessionCommand::Read ? LinkTexts::readSuccess() : LinkTexts::writeSuccess();
}

QString sessionResultText(const SessionFailure& failure) {
    switch (failure.kind) {
    case SessionFailure::Kind::BandRefused:
        return bandRefusedResult();
    case SessionFailure::Kind::OutOfBand:
        return LinkTexts::outOfBandWriteStatus();
    case SessionFailure::Kind::TimedOut:
    // These kinds leave the switch and take the general failure message below.
    case SessionFailure::Kind::Cancelled:
    case SessionFailure::Kind::DeviceLost:
        break;
    }
    return LinkTexts::sessionFailureMessage(failure);
}

} // namespace mzc
