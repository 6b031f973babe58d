/*
 * Keeps the port menu's one open transport and the check mark that follows it. Every choice goes
 * through reopen: a menu number, a typed name, or the port saved for start-up. reopen hands off
 * and closes the old transport, calls the opener, and on success stores the new transport, records
 * the selection and checks the entry. The callers differ only in how a failure reaches the user.
 * The virtual radio is made once here and shared by every open made through the default opener,
 * including openBeside.
 */
#include "core/link/port_selection.h"

#include "core/i18n/prompter.h"
#include "core/link/port_opener.h"
#include "core/link/port_texts.h"
#include "core/link/transport.h"
#include "core/link/virtual_radio.h"

namespace mzc {

PortSelection::PortSelection(Prompter& prompter, QObject* parent)
    : QObject(parent)
    , prompter_(prompter)
    , virtualRadio_(std::make_shared<VirtualRadio>()) {
    // The lambda holds its own copy of the shared pointer, so every "sim" open uses this same
    // radio.
    opener_ = [radio = virtualRadio_](const PortName& name) { return openPort(name, radio); };
}

PortSelection::~PortSelection() = default;

void PortSelection::setOpener(Opener opener) {
    opener_ = std::move(opener);
}

void PortSelection::selectPort(int n) {
    // A number outside the menu's range is ignored without any message.
    if (n < PortName::firstNumber || n > PortName::lastNumber) {
        return;
    }
    select(PortName::numbered(n));
}

bool PortSelection::selectNamedPort(const QString& name) {
    const auto port = PortName::parse(name);
    if (!port) {
        // A name that does not parse gets the not-found message. The trimmed text is the label and
        // there is no device, so portTitle shows the label alone.
        prompter_.localMessageBox(LinkTexts::portNotFound(name.trimmed(), {}), MessageType::Information, {});
        return false;
    }
    return select(*port);
}

std::optional<PortSelection::SavedPortFailure> PortSelection::openSavedPort(int n, const QString& savedName) {
    std::optional<PortName> port;
    // A saved name wins over n. For example, n = 3 with savedName "sim" reopens the virtual radio.
    if (!savedName.isEmpty()) {
        port = PortName::parse(savedName);
        if (!port) {
            return SavedPortFailure{PortOpenError::NotFound,
                                    LinkTexts::savedPortMissing(savedName.trimmed(), {})};
        }
    } else if (n >= PortName::firstNumber && n <= PortName::lastNumber) {
        port = PortName::numbered(n);
    } else {
        // For example, n = 0 (no port chosen yet) with no saved name: there is nothing to reopen,
        // and this is not a failure.
        return std::nullopt;
    }
    const auto failure = reopen(*port);
    if (!failure) {
        return std::nullopt;
    }
    // A missing port gets the short start-up status line; any other cause gets the full
    // open-failure message.
    if (failure->error == PortOpenError::NotFound) {
        return SavedPortFailure{PortOpenError::NotFound,
                                LinkTexts::savedPortMissing(port->messageLabel(), failure->device)};
    }
    return SavedPortFailure{failure->error, portOpenFailureText(*port, *failure)};
}

bool PortSelection::select(const PortName& name) {
    const auto failure = reopen(name);
    if (failure) {
        prompter_.localMessageBox(portOpenFailureText(name, *failure), MessageType::Information, {});
        return false;
    }
    return true;
}

std::optional<PortOpenResult> PortSelection::reopen(const PortName& name) {
    // Choosing another entry takes the check mark away at once; choosing the
    // checked one keeps it while the port is reopened.
    if (checked_ != name) {
        setChecked(std::nullopt);
    }
    if (transport_) {
        // Close the open port before opening the new one (it may be the same
        // device). The object goes later: this may run inside one of its signals.
        std::unique_ptr<Transport> old = std::move(transport_);
        // Listeners get the null transport before the old one closes, while it is still a live
        // object.
        emit transportChanged(nullptr);
        old->close();
        // Ownership passes from the unique_ptr to Qt's deferred delete. Without release, the
        // unique_ptr would delete the object when this block ends.
        old.release()->deleteLater();
    }
    PortOpenResult result = opener_(name);
    // A transport that came back but is not open counts as a failure, and it is destroyed at once.
    if (!result.transport || !result.transport->isOpen()) {
        setChecked(std::nullopt);
        result.transport.reset();
        // Callers always get a cause. An opener that gives no transport and no error is reported
        // as Other, with whatever detail it set.
        if (result.error == PortOpenError::None) {
            result.error = PortOpenError::Other;
        }
        return result;
    }
    transport_ = std::move(result.transport);
    // Only a numbered port replaces selectedPort_. A named port leaves the number as it was and
    // sets the name, which openSavedPort tries first at the next start.
    if (name.kind == PortName::Kind::Numbered) {
        selectedPort_ = name.number;
        selectedPortName_.clear();
    } else {
        selectedPortName_ = name.displayName();
    }
    // The check mark moves before transportChanged is emitted, so listeners already see the new
    // entry checked.
    setChecked(name);
    emit transportChanged(transport_.get());
    return std::nullopt;
}

void PortSelection::setChecked(std::optional<PortName> port) {
    // Setting the same entry again emits nothing.
    if (checked_ == port) {
        return;
    }
    checked_ = std::move(port);
    emit checkMarksChanged();
}

bool PortSelection::isChecked(int n) const {
    // Only a checked numbered entry matches a number; a checked named port never does.
    return checked_ && checked_->kind == PortName::Kind::Numbered && checked_->number == n;
}

bool PortSelection::isChecked(const QString& name) const {
    // Both sides are compared as parsed PortNames. A name that does not parse is never checked.
    const auto port = PortName::parse(name);
    return port && checked_ == port;
}

void PortSelection::closePort() {
    if (!transport_) {
        return;
    }
    // selectedPort_ and selectedPortName_ are left alone, so the closed port stays the one to
    // reopen at the next start.
    setChecked(std::nullopt);
    // The object goes later: this may run inside one of its signals.
    std::unique_ptr<Transport> old = std::move(transport_);
    emit transportChanged(nullptr);
    old->close();
    old.release()->deleteLater();
}

PortOpenResult PortSelection::openBeside(const PortName& name) const {
    // transport_ and the check mark are untouched; the caller owns whatever transport comes back.
    return opener_(name);
}

bool PortSelection::isOpen() const {
    // Having a transport is not enough: it must still report itself open.
    return transport_ && transport_->isOpen();
}

} // namespace mzc
