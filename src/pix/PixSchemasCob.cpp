/*
 * Fills, empties and converts immediate charges: the two bodies sent to the provider and the two
 * it answers with. Each class handles its own fields and calls its parent for the rest, so a new
 * field has to be added to Clear, IsEmpty, DoWriteToJSon and DoReadFromJSon of the class that
 * declares it. Nested parts receive the whole charge object and find their own member in it by
 * name. The request classes can also be loaded from an INI, with one section for the charge and
 * numbered sections for the free texts.
 */
#include "pix/PixSchemasCob.h"

#include "pix/PixIni.h"

namespace qelt::pix {

// TVizePIXCobSolicitada

TVizePIXCobSolicitada::TVizePIXCobSolicitada(const QString& objectName) : TVizePIXCobBase(objectName) {
    // During construction a virtual call reaches no further than the class being built, so fields
    // added by a derived class rely on their own initialisers.
    TVizePIXCobSolicitada::Clear();
}

void TVizePIXCobSolicitada::Clear() {
    TVizePIXCobBase::Clear();
    calendario_.Clear();
    devedor_.Clear();
    loc_.Clear();
    valor_.Clear();
}

bool TVizePIXCobSolicitada::IsEmpty() const {
    return TVizePIXCobBase::IsEmpty() && calendario_.IsEmpty() && devedor_.IsEmpty() && loc_.IsEmpty() &&
           valor_.IsEmpty();
}

void TVizePIXCobSolicitada::DoWriteToJSon(TVizeJSONObject& object) const {
    calendario_.WriteToJSon(object);
    devedor_.WriteToJSon(object);
    loc_.WriteToJSon(object);
    valor_.WriteToJSon(object);
    TVizePIXCobBase::DoWriteToJSon(object);
}

void TVizePIXCobSolicitada::DoReadFromJSon(const TVizeJSONObject& object) {
    TVizePIXCobBase::DoReadFromJSon(object);
    calendario_.ReadFromJSon(object);
    devedor_.ReadFromJSon(object);
    loc_.ReadFromJSon(object);
    valor_.ReadFromJSon(object);
}

// Does not clear first: loc and retirada, which have no key here, keep their values, and the free
// texts are added to those already held.
void TVizePIXCobSolicitada::LoadSection(const TVizePIXIni& ini, const QString& section) {
    storeChave(ini.ReadString(section, QStringLiteral("chave")));
    storeSolicitacaoPagador(ini.ReadString(section, QStringLiteral("solicitacaoPagador")));
    // A missing key gives 3600 rather than 0, so even an INI without the section leaves a charge
    // that is not empty.
    calendario_.setExpiracao(ini.ReadInteger(section, QStringLiteral("expiracao"), 3600));
    valor_.setOriginal(ini.ReadFloat(section, QStringLiteral("valorOriginal"), 0));
    valor_.setModalidadeAlteracao(ini.ReadBool(section, QStringLiteral("modalidadeAlteracao"), false));
    devedor_.setCpf(ini.ReadString(section, QStringLiteral("devedorCPF")));
    devedor_.setCnpj(ini.ReadString(section, QStringLiteral("devedorCNPJ")));
    devedor_.setNome(ini.ReadString(section, QStringLiteral("devedorNome")));
    LoadInfoAdicionaisFromIni(ini);
}

void TVizePIXCobSolicitada::LoadFromIni(const QString& textOrFile) {
    LoadSection(TVizePIXIni(textOrFile), QStringLiteral("CobSolicitada"));
}

// TVizePIXCobRevisada

TVizePIXCobRevisada::TVizePIXCobRevisada(const QString& objectName) : TVizePIXCobSolicitada(objectName) {}

void TVizePIXCobRevisada::Clear() {
    TVizePIXCobSolicitada::Clear();
    status_ = stcNENHUM;
}

// A revision that only changes the status is not empty, so it is still written.
bool TVizePIXCobRevisada::IsEmpty() const {
    return TVizePIXCobSolicitada::IsEmpty() && status_ == stcNENHUM;
}

void TVizePIXCobRevisada::DoWriteToJSon(TVizeJSONObject& object) const {
    TVizePIXCobSolicitada::DoWriteToJSon(object);
    json::AddText(object, "status", StatusCobrancaToText(status_), false);
}

void TVizePIXCobRevisada::DoReadFromJSon(const TVizeJSONObject& object) {
    TVizePIXCobSolicitada::DoReadFromJSon(object);
    status_ = TextToStatusCobranca(json::ReadText(object, "status"));
}

// Reads its own section instead of calling the parent's version, which would look in
// CobSolicitada.
void TVizePIXCobRevisada::LoadFromIni(const QString& textOrFile) {
    const TVizePIXIni ini(textOrFile);
    const QString section = QStringLiteral("CobRevisada");
    LoadSection(ini, section);
    const int status = ini.ReadInteger(section, QStringLiteral("status"), 0);
    // The INI holds the status as a number, not as the JSON text. The range is tested before the
    // cast, so -1 or a number past stcREMOVIDA_PELO_PSP becomes stcNENHUM; a status placed after
    // that one needs this bound moved.
    status_ = status >= stcNENHUM && status <= stcREMOVIDA_PELO_PSP
                  ? static_cast<TVizePIXStatusCobranca>(status)
                  : stcNENHUM;
}

// TVizePIXCobGerada

TVizePIXCobGerada::TVizePIXCobGerada(const QString& objectName) : TVizePIXCobBaseCopiaCola(objectName) {
    TVizePIXCobGerada::Clear();
}

void TVizePIXCobGerada::Clear() {
    TVizePIXCobBaseCopiaCola::Clear();
    calendario_.Clear();
    devedor_.Clear();
    loc_.Clear();
    valor_.Clear();
    txId_.clear();
    revisao_ = 0;
    location_.clear();
    status_ = stcNENHUM;
}

bool TVizePIXCobGerada::IsEmpty() const {
    return TVizePIXCobBaseCopiaCola::IsEmpty() && calendario_.IsEmpty() && devedor_.IsEmpty() &&
           loc_.IsEmpty() && valor_.IsEmpty() && txId_.isEmpty() && revisao_ == 0 && location_.isEmpty() &&
           status_ == stcNENHUM;
}

// The trimmed value is checked only when it is not empty and IsBacen is on, so an id can be
// cleared in either mode. The check comes before the store: if it raises, the old id stays.
void TVizePIXCobGerada::setTxId(const QString& value) {
    if (value == txId_) return;
    const QString txid = value.trimmed();
    if (!txid.isEmpty() && IsBacen()) RaiseIf(CheckTxId(txid, 35, 26));
    txId_ = txid;
}

void TVizePIXCobGerada::DoWriteToJSon(TVizeJSONObject& object) const {
    TVizePIXCobBaseCopiaCola::DoWriteToJSon(object);
    calendario_.WriteToJSon(object);
    devedor_.WriteToJSon(object);
    loc_.WriteToJSon(object);
    valor_.WriteToJSon(object);
    json::AddText(object, "txid", txId_, false);
    json::AddInt(object, "revisao", revisao_, false);
    json::AddText(object, "location", location_, false);
    json::AddText(object, "status", StatusCobrancaToText(status_), false);
}

void TVizePIXCobGerada::DoReadFromJSon(const TVizeJSONObject& object) {
    TVizePIXCobBaseCopiaCola::DoReadFromJSon(object);
    calendario_.ReadFromJSon(object);
    devedor_.ReadFromJSon(object);
    loc_.ReadFromJSon(object);
    valor_.ReadFromJSon(object);
    // Goes through the setter, so with IsBacen on a received id is checked too, and a refused one
    // stops the read here with revisao, location and status still cleared.
    setTxId(json::ReadText(object, "txid"));
    setRevisao(json::ReadInt(object, "revisao"));
    location_ = json::ReadText(object, "location");
    status_ = TextToStatusCobranca(json::ReadText(object, "status"));
}

// TVizePIXCobCompleta

TVizePIXCobCompleta::TVizePIXCobCompleta(const QString& objectName) : TVizePIXCobGerada(objectName) {}

void TVizePIXCobCompleta::Clear() {
    TVizePIXCobGerada::Clear();
    pix_.Clear();
}

bool TVizePIXCobCompleta::IsEmpty() const {
    return TVizePIXCobGerada::IsEmpty() && pix_.IsEmpty();
}

void TVizePIXCobCompleta::DoWriteToJSon(TVizeJSONObject& object) const {
    TVizePIXCobGerada::DoWriteToJSon(object);
    pix_.WriteToJSon(object);
}

void TVizePIXCobCompleta::DoReadFromJSon(const TVizeJSONObject& object) {
    TVizePIXCobGerada::DoReadFromJSon(object);
    pix_.ReadFromJSon(object);
}

} // namespace qelt::pix
