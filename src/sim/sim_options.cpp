/*
 * Turns the virtual radio's command line into SimOptions, or into a message and an exit code when
 * the program should stop instead. A QCommandLineParser is built from fixed options plus one
 * option per entry of numberOptions. After parsing, help and stray positional arguments are
 * handled first; then flags and values are copied into SimOptions and checked against each other
 * and against their ranges. Each numeric fault reaches its VirtualRadio::Faults member through the
 * pointer-to-member stored beside its name, so the table and the parsing loop must stay in step by
 * index. A refusal returns exit code 2 with the reason, and help returns exit code 0 with the help
 * text.
 */
#include "sim/sim_options.h"

#include "core/records/band_list.h"
#include "sim/announced_link.h"

#include <QCommandLineParser>

namespace mzc::sim {

namespace {

// Shown at the top of the help text. The frame counting it describes is what N means in the fault
// options of numberOptions.
const char* const description =
    "The virtual MZ-C216: answers the programming dialogue of the radio on a pseudo-terminal.\n"
    "The first line printed is the device to open (for example /dev/pts/3); the program runs\n"
    "until it gets SIGTERM or SIGINT. The memory holds 1024 bytes from address 0x0010 and starts\n"
    "with the image of a new project unless --load gives one.\n"
    "\n"
    "Faults count the frames of each session from 1, the wake-up string being frame 1\n"
    "(then 0x02, the acknowledgements, the read requests and write blocks).";

// One numeric fault option: its name on the command line, its help, the Faults member its value
// goes to, and the smallest value accepted.
struct FaultOption {
    const char* name;
    const char* help;
    // A pointer to an int member of VirtualRadio::Faults, so that one loop can store any of these
    // options through options.faults.*field.
    int VirtualRadio::Faults::*field;
    int minimum;
};

// The order matters: faultOptions is built in this order and matched back by index, so entry i
// here and faultOptions[i] are the same option. Every minimum is 1, so for example --split 0 is
// refused.
const FaultOption numberOptions[] = {
    {"split", "send every answer in N pieces", &VirtualRadio::Faults::splitPieces, 1},
    {"stall", "answer only the first N frames of a session, then nothing",
     &VirtualRadio::Faults::stallAfterFrames, 1},
    {"stray-byte", "add one stray byte to the answer to frame N", &VirtualRadio::Faults::strayByteFrame, 1},
    {"break", "signal a break before the answer to frame N (a pseudo-terminal cannot carry one)",
     &VirtualRadio::Faults::breakFrame, 1},
    {"flood", "from frame N on send noise instead of answers, until the end byte",
     &VirtualRadio::Faults::floodFrame, 1},
};

// A refusal carries no options and exit code 2, with the message as the error text.
ParsedOptions failure(const QString& message) {
    return {std::nullopt, 2, message};
}

} // namespace

ParsedOptions parseSimOptions(const QStringList& arguments) {
    QCommandLineParser parser;
    parser.setApplicationDescription(QString::fromLatin1(description));
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                  QStringLiteral("show this help"));
    const QCommandLineOption load(QStringLiteral("load"),
                                  QStringLiteral("start with the image of a project file"),
                                  QStringLiteral("FILE.DAT"));
    const QCommandLineOption dump(
        QStringLiteral("dump"),
        QStringLiteral("on exit, write the memory (its first 848 bytes) to a project file"),
        QStringLiteral("FILE.DAT"));
    const QCommandLineOption band(
        QStringLiteral("band"),
        QStringLiteral("the band position 0..6 the identification reports (default 0, "
                       "400-500MHz)"),
        QStringLiteral("N"));
    const QCommandLineOption bandCode(
        QStringLiteral("band-code"),
        QStringLiteral("any band code byte for the identification, in hex (e.g. 73)"), QStringLiteral("HEX"));
    const QCommandLineOption paced(
        QStringLiteral("paced"),
        QStringLiteral("bytes take their time on the line: 10 bits at 9600 baud each way"));
    const QCommandLineOption log(QStringLiteral("log"),
                                 QStringLiteral("print one line per frame received on standard error"));
    const QCommandLineOption silent(QStringLiteral("silent"), QStringLiteral("never answer"));
    const QCommandLineOption noModelWord(QStringLiteral("no-model-word"),
                                         QStringLiteral("identify without the model word MZ216"));
    const QCommandLineOption wrongAddress(
        QStringLiteral("wrong-address"),
        QStringLiteral("answer read requests with the address of the next block"));
    const QCommandLineOption corruptByte(
        QStringLiteral("corrupt-byte"),
        QStringLiteral("store the byte written to this radio address inverted, in hex (e.g. 0020)"),
        QStringLiteral("HEX"));
    const QCommandLineOption announce(
        QStringLiteral("announce"),
        QStringLiteral("put a link to the pseudo-terminal in DIR, named like a USB cable under "
                       "/dev/serial/by-id, and remove it on exit (a cable plugged in and pulled out)"),
        QStringLiteral("DIR"));
    const QCommandLineOption serial(
        QStringLiteral("serial"),
        QStringLiteral("the serial number in the announced link's name (letters, digits, '.', '-'; "
                       "default SIM and the process id)"),
        QStringLiteral("S"));
    const QCommandLineOption replay(
        QStringLiteral("replay"),
        QStringLiteral("answer as the radio of a trace did (a file written by --trace): the bytes it "
                       "received bring the bytes it sent"),
        QStringLiteral("TRACE"));
    // parse() is used rather than process(), so nothing here exits the program; help and errors
    // come back to the caller inside ParsedOptions.
    parser.addOptions({help, load, dump, replay, band, bandCode, paced, log, silent, noModelWord,
                       wrongAddress, corruptByte, announce, serial});
    // Every fault option takes a value shown as N. They are kept in their own list so that the
    // final loop can find each one by the same index as numberOptions.
    QList<QCommandLineOption> faultOptions;
    for (const auto& option : numberOptions) {
        faultOptions.append(QCommandLineOption(QString::fromLatin1(option.name),
                                               QString::fromLatin1(option.help), QStringLiteral("N")));
    }
    parser.addOptions(faultOptions);

    if (!parser.parse(arguments)) {
        // An unknown option or a missing value lands here, with the parser's own wording.
        return failure(parser.errorText());
    }
    // Help comes before every check below, so "--help --band 9" prints the help and exits 0.
    if (parser.isSet(help)) {
        return {std::nullopt, 0, parser.helpText()};
    }
    // Only the first stray argument is named: "extra" gives "unexpected argument 'extra'".
    if (!parser.positionalArguments().isEmpty()) {
        return failure(QStringLiteral("unexpected argument '%1'").arg(parser.positionalArguments().first()));
    }

    // parser.value returns an empty string for an option that is not set, so a path that is not
    // given stays empty.
    SimOptions options;
    options.loadPath = parser.value(load);
    options.dumpPath = parser.value(dump);
    options.replayPath = parser.value(replay);
    options.paced = parser.isSet(paced);
    options.log = parser.isSet(log);
    options.faults.silent = parser.isSet(silent);
    options.faults.noModelWord = parser.isSet(noModelWord);
    options.faults.wrongReadAddress = parser.isSet(wrongAddress);
    options.announceFolder = parser.value(announce);
    options.serialNumber = parser.value(serial);
    // This check runs before the serial's own format is checked, so --serial without --announce is
    // refused for that reason even when the serial is also malformed.
    if (parser.isSet(serial) && !parser.isSet(announce)) {
        return failure(QStringLiteral("--serial names the link of --announce; give --announce DIR too"));
    }
    // "--announce ''" counts as set but holds an empty value; isSet is what tells it apart from an
    // absent option.
    if (parser.isSet(announce) && options.announceFolder.isEmpty()) {
        return failure(QStringLiteral("--announce: the folder is empty"));
    }
    // validSerialNumber is consulted only when --serial is given, so the empty serialNumber left
    // by an absent option is never checked.
    if (parser.isSet(serial) && !AnnouncedLink::validSerialNumber(options.serialNumber)) {
        return failure(QStringLiteral("--serial: '%1' is not 1 to 64 letters, digits, '.' or '-'")
                           .arg(options.serialNumber));
    }
    // Both options write options.bandCode, so giving both is refused rather than letting the later
    // one win.
    if (parser.isSet(band) && parser.isSet(bandCode)) {
        return failure(QStringLiteral("--band and --band-code exclude each other"));
    }
    if (parser.isSet(band)) {
        bool ok = false;
        // toInt fails on text such as "x", which leaves ok false. The upper bound comes from
        // bandCount, and the message quotes bandCount - 1 rather than a fixed number.
        const int index = parser.value(band).toInt(&ok);
        if (!ok || index < 0 || index >= bandCount) {
            return failure(QStringLiteral("--band: '%1' is not a band position 0..%2")
                               .arg(parser.value(band))
                               .arg(bandCount - 1));
        }
        // The position selects an entry of bandList, whose code becomes the identification byte.
        // Without --band or --band-code, the default from SimOptions stays.
        options.bandCode = bandList[static_cast<std::size_t>(index)].code;
    }
    if (parser.isSet(bandCode)) {
        bool ok = false;
        // The value is read in base 16, so "73" gives 0x73 (115). "1FF" parses, but the 0xFF check
        // then refuses it.
        const uint code = parser.value(bandCode).toUInt(&ok, 16);
        if (!ok || code > 0xFF) {
            return failure(QStringLiteral("--band-code: '%1' is not a hex byte").arg(parser.value(bandCode)));
        }
        options.bandCode = static_cast<quint8>(code);
    }
    if (parser.isSet(corruptByte)) {
        bool ok = false;
        // The address must lie in the range from baseAddress up to, but not including, baseAddress
        // + memorySize. For example, "0020" parses to 0x20.
        const uint address = parser.value(corruptByte).toUInt(&ok, 16);
        if (!ok || address < VirtualRadio::baseAddress ||
            address >= VirtualRadio::baseAddress + VirtualRadio::memorySize) {
            return failure(QStringLiteral("--corrupt-byte: '%1' is not a radio address 0010..040F in hex")
                               .arg(parser.value(corruptByte)));
        }
        options.faults.corruptAddress = static_cast<int>(address);
    }
    // faultOptions and numberOptions are walked side by side. An option that is not given leaves
    // its Faults member at its default.
    for (qsizetype i = 0; i < faultOptions.size(); ++i) {
        if (!parser.isSet(faultOptions[i])) {
            continue;
        }
        bool ok = false;
        const int value = parser.value(faultOptions[i]).toInt(&ok);
        const auto& option = numberOptions[i];
        // "--stall 3" passes with value 3, while "--stall 0" or "--stall x" fails with "is not a
        // number from 1 up".
        if (!ok || value < option.minimum) {
            return failure(QStringLiteral("--%1: '%2' is not a number from %3 up")
                               .arg(QString::fromLatin1(option.name), parser.value(faultOptions[i]))
                               .arg(option.minimum));
        }
        // The value is written through the member pointer of the matching table entry, so --stall
        // 3 sets faults.stallAfterFrames to 3.
        options.faults.*(option.field) = value;
    }
    // Success returns the options, exit code 0 and no message.
    return {options, 0, {}};
}

} // namespace mzc::sim
