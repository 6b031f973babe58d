/*
 * Builds English field names for messages from the section and field names. List elements get a
 * one-based number, and frequency pairs also get their side.
 */
#include "core/records/record_fields.h"

namespace mzc {

QString fieldName(const RecordField& field) {
    return QString::fromLatin1(sectionDescription(field.section).name) + QStringLiteral(" / ") +
           QString::fromLatin1(field.name);
}

QString fieldElementName(const RecordField& field, int element) {
    switch (field.form) {
    case ImageForm::DialTexts:
        return fieldName(field) + QStringLiteral(" %1").arg(element + 1);
    case ImageForm::FrequencyPairs:
        return fieldName(field) +
               QStringLiteral(" %1 %2").arg(element / 2 + 1).arg(element % 2 == 0 ? u"rx frequency" : u"tx frequency");
    default:
        return fieldName(field);
    }
}

} // namespace mzc
