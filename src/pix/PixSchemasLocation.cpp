/*
 * Implements the location record that the derived classes share. Zero, tcoNenhuma, a null date and
 * empty texts stand for "not given", and Clear and IsEmpty must agree on them. Reading sends the
 * txid through its checking setter, so a malformed one can raise there as well.
 */
#include "pix/PixSchemasLocation.h"

namespace qelt::pix {

TVizePIXLocationBase::TVizePIXLocationBase(const QString& objectName) : TVizePIXSchema(objectName) {
    Clear();
}

void TVizePIXLocationBase::Clear() {
    id_ = 0;
    tipoCob_ = tcoNenhuma;
    criacao_ = {};
    criacao_Bias_ = 0;
    txId_.clear();
    location_.clear();
}

bool TVizePIXLocationBase::IsEmpty() const {
    return id_ == 0 && tipoCob_ == tcoNenhuma && criacao_.isNull() && criacao_Bias_ == 0 && txId_.isEmpty() &&
           location_.isEmpty();
}

void TVizePIXLocationBase::setTxId(const QString& value) {
    if (value == txId_) return;
    const QString txid = value.trimmed();
    // Blank input clears the txid without a check. Otherwise CheckTxId runs when IsBacen() holds,
    // with the limits 35 and 26.
    if (!txid.isEmpty() && IsBacen()) RaiseIf(CheckTxId(txid, 35, 26));
    txId_ = txid;
}

void TVizePIXLocationBase::DoWriteToJSon(TVizeJSONObject& object) const {
    json::AddInt(object, "id", id_, false);
    json::AddText(object, "tipoCob", TipoCobrancaToText(tipoCob_), false);
    // Without a valid date the member is left out, and the bias is not written either, since it
    // has no place of its own in the JSON.
    if (criacao_.isValid()) json::AddDateTimeZone(object, "criacao", criacao_, criacao_Bias_);
    json::AddText(object, "txid", txId_, false);
    json::AddText(object, "location", location_, false);
}

void TVizePIXLocationBase::DoReadFromJSon(const TVizeJSONObject& object) {
    id_ = json::ReadInt64(object, "id");
    tipoCob_ = TextToTipoCobranca(json::ReadText(object, "tipoCob"));
    json::ReadDateTimeZone(object, "criacao", criacao_, criacao_Bias_);
    setTxId(json::ReadText(object, "txid"));
    location_ = json::ReadText(object, "location");
}

} // namespace qelt::pix
