// The build's tool for the interface texts' catalogues (Qt's .ts files).
//
//   ts_tool traditional <simplified.ts> <traditional.ts>
//       Writes the Traditional Chinese catalogue: every entry of the Simplified one,
//       its translation the source converted to Traditional (OpenCC, Taiwan standard,
//       character by character where a phrase would change the length). An entry
//       whose Traditional text is not the conversion of its source names its own
//       Simplified base in the extra field "traditional" (in the source code: a
//       "//~ traditional ..." comment before the text).
//
//   ts_tool simplified <simplified.ts>
//       Makes every translation of the Simplified catalogue equal to its source, in
//       place: the Chinese of the interface is the source text itself.
#include "core/i18n/traditional.h"

#include <QCoreApplication>
#include <QFile>
#include <QSaveFile>
#include <QTextStream>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>
#include <cstdio>
#include <optional>

namespace {

// Holds one message entry, each field copied from the child element of the same meaning. finished
// is true only when the translation element had no type attribute.
struct Message {
    QString source;
    QString comment;
    QString extraComment;
    QString traditionalBase; // the extra field "traditional", when present
    QString translation;
    bool finished = false;
};

struct Context {
    QString name;
    QList<Message> messages;
};

struct Catalogue {
    QString language;
    QList<Context> contexts;
};

// The XML is streamed in one pass. context and message point at the last element appended to their
// lists, and each is reassigned right after the append that could move its target. message is
// cleared at each new context so child elements are never filed under a message of an earlier
// context. Returns nothing if the file cannot be opened or the XML is malformed, and prints the
// reason to stderr.
std::optional<Catalogue> readCatalogue(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "ts_tool: cannot read %s\n", qPrintable(path));
        return std::nullopt;
    }
    Catalogue catalogue;
    QXmlStreamReader xml(&file);
    Context* context = nullptr;
    Message* message = nullptr;
    while (!xml.atEnd()) {
        xml.readNext();
        // Only start elements matter: readElementText reads through the matching end element, so
        // text and end tokens never reach the branches below. Unknown elements such as location
        // are skipped.
        if (!xml.isStartElement()) {
            continue;
        }
        const QStringView name = xml.name();
        if (name == u"TS") {
            catalogue.language = xml.attributes().value(QLatin1String("language")).toString();
        } else if (name == u"context") {
            catalogue.contexts.append(Context{});
            context = &catalogue.contexts.last();
            message = nullptr;
        } else if (name == u"name" && context && !message) {
            context->name = xml.readElementText();
        } else if (name == u"message" && context) {
            context->messages.append(Message{});
            message = &context->messages.last();
        } else if (message && name == u"source") {
            message->source = xml.readElementText();
        } else if (message && name == u"comment") {
            message->comment = xml.readElementText();
        } else if (message && name == u"extracomment") {
            message->extraComment = xml.readElementText();
        } else if (message && name == u"extra-traditional") {
            message->traditionalBase = xml.readElementText();
        } else if (message && name == u"translation") {
            const QStringView type = xml.attributes().value(QLatin1String("type"));
            // Any type value, not just "unfinished", counts as not finished; on writing, every
            // such entry gets type "unfinished".
            message->finished = type.isEmpty();
            message->translation = xml.readElementText();
        }
    }
    // On an XML error the partly read catalogue is dropped, and the line of the error is reported.
    if (xml.hasError()) {
        std::fprintf(stderr, "ts_tool: %s line %lld: %s\n", qPrintable(path), xml.lineNumber(),
                     qPrintable(xml.errorString()));
        return std::nullopt;
    }
    return catalogue;
}

// QSaveFile writes to a temporary file and replaces the target only on commit, so a failed write
// leaves the existing catalogue untouched. fillSimplified depends on this because it writes over
// its own input.
bool writeCatalogue(const Catalogue& catalogue, const QString& path) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        std::fprintf(stderr, "ts_tool: cannot write %s\n", qPrintable(path));
        return false;
    }
    QXmlStreamWriter xml(&file);
    xml.setAutoFormatting(true);
    xml.setAutoFormattingIndent(4);
    xml.writeStartDocument();
    xml.writeDTD(QStringLiteral("<!DOCTYPE TS>"));
    xml.writeStartElement(QStringLiteral("TS"));
    xml.writeAttribute(QStringLiteral("version"), QStringLiteral("2.1"));
    xml.writeAttribute(QStringLiteral("language"), catalogue.language);
    for (const Context& context : catalogue.contexts) {
        xml.writeStartElement(QStringLiteral("context"));
        xml.writeTextElement(QStringLiteral("name"), context.name);
        for (const Message& message : context.messages) {
            xml.writeStartElement(QStringLiteral("message"));
            xml.writeTextElement(QStringLiteral("source"), message.source);
            // Empty optional fields are left out, so an empty comment element does not reappear
            // after a round trip.
            if (!message.comment.isEmpty()) {
                xml.writeTextElement(QStringLiteral("comment"), message.comment);
            }
            if (!message.extraComment.isEmpty()) {
                xml.writeTextElement(QStringLiteral("extracomment"), message.extraComment);
            }
            if (!message.traditionalBase.isEmpty()) {
                xml.writeTextElement(QStringLiteral("extra-traditional"), message.traditionalBase);
            }
            xml.writeStartElement(QStringLiteral("translation"));
            if (!message.finished) {
                xml.writeAttribute(QStringLiteral("type"), QStringLiteral("unfinished"));
            }
            xml.writeCharacters(message.translation);
            xml.writeEndElement();
            xml.writeEndElement();
        }
        xml.writeEndElement();
    }
    xml.writeEndElement();
    xml.writeEndDocument();
    // commit returns false if any write failed, and in that case the target file is not replaced.
    return file.commit();
}

int makeTraditional(const QString& simplifiedPath, const QString& traditionalPath) {
    auto catalogue = readCatalogue(simplifiedPath);
    if (!catalogue) {
        return 1;
    }
    catalogue->language = QStringLiteral("zh_TW");
    for (Context& context : catalogue->contexts) {
        for (Message& message : context.messages) {
            // Where the extra field is present, its text is converted instead of the source, so
            // that entry's Traditional text can differ from the conversion of its own source.
            const QString& base =
                message.traditionalBase.isEmpty() ? message.source : message.traditionalBase;
            message.translation = mzc::toTraditional(base);
            // Every entry is marked finished, whatever its state was in the Simplified file.
            message.finished = true;
        }
    }
    return writeCatalogue(*catalogue, traditionalPath) ? 0 : 1;
}

int fillSimplified(const QString& path) {
    auto catalogue = readCatalogue(path);
    if (!catalogue) {
        return 1;
    }
    for (Context& context : catalogue->contexts) {
        for (Message& message : context.messages) {
            // The source text is copied into the translation, so the Simplified catalogue shows
            // the source unchanged and no entry stays unfinished.
            message.translation = message.source;
            message.finished = true;
        }
    }
    return writeCatalogue(*catalogue, path) ? 0 : 1;
}

} // namespace

// Argument 0 is the program itself, so the traditional mode needs 4 arguments and the simplified
// mode needs 3. The exit status is 0 on success, 1 on a read or write failure and 2 for bad usage.
int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() == 4 && args.at(1) == u"traditional") {
        return makeTraditional(args.at(2), args.at(3));
    }
    if (args.size() == 3 && args.at(1) == u"simplified") {
        return fillSimplified(args.at(2));
    }
    std::fprintf(stderr, "usage: ts_tool traditional <simplified.ts> <traditional.ts>\n"
                         "       ts_tool simplified <simplified.ts>\n");
    return 2;
}
