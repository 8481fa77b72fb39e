/*
 * Clears, tests and converts to and from JSON the dates, biases and expiry of an immediate
 * charge's calendar.
 */
#include "pix/PixSchemasCalendario.h"

namespace qelt::pix {

TVizePIXCalendarioCobBase::TVizePIXCalendarioCobBase(const QString& objectName) : TVizePIXSchema(objectName) {
    Clear();
}

void TVizePIXCalendarioCobBase::Clear() {
    criacao_ = {};
    criacao_Bias_ = 0;
    apresentacao_ = {};
    apresentacao_Bias_ = 0;
    expiracao_ = 0;
}

// A bias left without its date still counts as content.
bool TVizePIXCalendarioCobBase::IsEmpty() const {
    return criacao_.isNull() && criacao_Bias_ == 0 && apresentacao_.isNull() && apresentacao_Bias_ == 0 &&
           expiracao_ == 0;
}

// Validity, not nullness, decides here: a date that is set but invalid makes the calendar
// non-empty, yet is not written, and its bias goes unwritten with it.
void TVizePIXCalendarioCobBase::DoWriteToJSon(TVizeJSONObject& object) const {
    if (criacao_.isValid()) json::AddDateTimeZone(object, "criacao", criacao_, criacao_Bias_);
    if (apresentacao_.isValid())
        json::AddDateTimeZone(object, "apresentacao", apresentacao_, apresentacao_Bias_);
    json::AddInt(object, "expiracao", expiracao_, false);
}

void TVizePIXCalendarioCobBase::DoReadFromJSon(const TVizeJSONObject& object) {
    json::ReadDateTimeZone(object, "criacao", criacao_, criacao_Bias_);
    json::ReadDateTimeZone(object, "apresentacao", apresentacao_, apresentacao_Bias_);
    expiracao_ = json::ReadInt(object, "expiracao");
}

} // namespace qelt::pix
