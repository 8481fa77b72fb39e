/*
 * Moves due-date PIX charges between C++ objects, JSON and INI text. A schema's DoWriteToJSon and
 * DoReadFromJSon handle its own fields and hand the same JSON object on to its nested schemas, so
 * a charge is processed from the outside in. Derived charges run the parent's version first and
 * then add their own fields, and Clear and IsEmpty follow the same chain. The two request bodies
 * also load from INI, both through LoadSection. Rule numbers from either source pass
 * ModalidadeDoNumero, which can raise, so a read or load may stop with part of the object already
 * replaced.
 */
#include "pix/PixSchemasCobV.h"

#include "pix/PixIni.h"

namespace qelt::pix {

// TVizePIXCalendarioCobVBase

TVizePIXCalendarioCobVBase::TVizePIXCalendarioCobVBase(const QString& objectName)
    : TVizePIXSchema(objectName) {
    // A virtual call inside a constructor runs this class's own version, so a derived calendar
    // can't change what happens here.
    Clear();
}

void TVizePIXCalendarioCobVBase::Clear() {
    criacao_ = {};
    criacao_Bias_ = 0;
    dataDeVencimento_ = {};
    validadeAposVencimento_ = 0;
}

bool TVizePIXCalendarioCobVBase::IsEmpty() const {
    // One field off its default is enough to make the calendar non-empty, even a bias without a
    // creation time.
    return criacao_.isNull() && criacao_Bias_ == 0 && dataDeVencimento_.isNull() &&
           validadeAposVencimento_ == 0;
}

void TVizePIXCalendarioCobVBase::setCriacao(const QDateTime& value) {
    if (value == criacao_) return;
    // Midnight of the same day is stored with the time spec of the value, so 14:30 becomes 00:00.
    // An invalid value becomes a null QDateTime, which IsEmpty counts as unset.
    criacao_ = value.isValid() ? QDateTime(value.date(), QTime(0, 0), value.timeSpec()) : QDateTime();
}

void TVizePIXCalendarioCobVBase::DoWriteToJSon(TVizeJSONObject& object) const {
    // The bias goes out only together with a valid creation time; alone it leaves no trace in the
    // JSON.
    if (criacao_.isValid()) json::AddDateTimeZone(object, "criacao", criacao_, criacao_Bias_);
    json::AddDate(object, "dataDeVencimento", dataDeVencimento_, false);
    // Zero is passed on as a real value, while a negative number keeps the key out of the JSON.
    if (validadeAposVencimento_ >= 0)
        json::AddInt(object, "validadeAposVencimento", validadeAposVencimento_, true);
}

void TVizePIXCalendarioCobVBase::DoReadFromJSon(const TVizeJSONObject& object) {
    // The creation time of an answer is kept as sent; only the setter drops the time of day.
    json::ReadDateTimeZone(object, "criacao", criacao_, criacao_Bias_);
    dataDeVencimento_ = json::ReadDate(object, "dataDeVencimento");
    validadeAposVencimento_ = json::ReadInt(object, "validadeAposVencimento");
}

// TVizePIXDescontoDataFixa

TVizePIXDescontoDataFixa::TVizePIXDescontoDataFixa(const QString& objectName) : TVizePIXSchema(objectName) {}

void TVizePIXDescontoDataFixa::Clear() {
    data_ = {};
    valorPerc_ = 0;
}

void TVizePIXDescontoDataFixa::DoWriteToJSon(TVizeJSONObject& object) const {
    json::AddDate(object, "data", data_, true);
    json::AddAmount(object, "valorPerc", valorPerc_);
}

void TVizePIXDescontoDataFixa::DoReadFromJSon(const TVizeJSONObject& object) {
    data_ = json::ReadDate(object, "data");
    valorPerc_ = json::ReadDecimal(object, "valorPerc");
}

int TVizePIXDescontosDataFixa::Add(std::unique_ptr<TVizePIXDescontoDataFixa> item) {
    // Checked before the list takes the item: with two stored the third goes in, with three stored
    // the next one raises. The item is owned by this call, so a refused one is destroyed with it.
    if (Count() >= 3) throw EVizePixException(QStringLiteral("Limite de descontoDataFixa atingido (3)"));
    return TVizePIXSchemaList::Add(std::move(item));
}

// TVizePIXDesconto

TVizePIXDesconto::TVizePIXDesconto(const QString& objectName) : TVizePIXSchema(objectName) {
    Clear();
}

void TVizePIXDesconto::Clear() {
    modalidade_ = pdmNenhum;
    valorPerc_ = 0;
    descontosDataFixa_.Clear();
}

bool TVizePIXDesconto::IsEmpty() const {
    // A rule with no value, a value with no rule, or a dated discount alone each makes the
    // discount non-empty.
    return valorPerc_ == 0 && modalidade_ == pdmNenhum && descontosDataFixa_.IsEmpty();
}

void TVizePIXDesconto::DoWriteToJSon(TVizeJSONObject& object) const {
    // Without a rule nothing is added, even if a value or dated discounts are set.
    if (modalidade_ == pdmNenhum) return;
    json::AddInt(object, "modalidade", modalidade_, true);
    // Relies on the order of the enum. Rules 3 to 6 carry one valorPerc, while rules 1 and 2 carry
    // the list of dated discounts: pdmValorDiaCorrido (3) writes valorPerc, pdmPercentual (2)
    // writes the list. Whatever is stored for the other shape stays out of the JSON.
    if (modalidade_ > pdmPercentual)
        json::AddAmount(object, "valorPerc", valorPerc_);
    else
        descontosDataFixa_.WriteToJSon(object);
}

void TVizePIXDesconto::DoReadFromJSon(const TVizeJSONObject& object) {
    // Must come first, because the rule decides which key is read next. It is read as 64 bits so
    // that the range check sees the number before it is narrowed; 4294967297 cut to 32 bits would
    // pass as rule 1.
    modalidade_ = ModalidadeDoNumero<TVizePIXDescontoModalidade>(json::ReadInt64(object, "modalidade"),
                                                                 QStringLiteral("desconto.modalidade"));
    // The same split as in DoWriteToJSon; both tests have to change together or a written discount
    // won't read back.
    if (modalidade_ > pdmPercentual)
        valorPerc_ = json::ReadDecimal(object, "valorPerc");
    else
        descontosDataFixa_.ReadFromJSon(object);
}

// TVizePIXCobVValor

TVizePIXCobVValor::TVizePIXCobVValor(const QString& objectName) : TVizePIXSchema(objectName) {
    Clear();
}

void TVizePIXCobVValor::Clear() {
    original_ = 0;
    abatimento_.Clear();
    desconto_.Clear();
    juros_.Clear();
    multa_.Clear();
}

bool TVizePIXCobVValor::IsEmpty() const {
    return original_ == 0 && abatimento_.IsEmpty() && desconto_.IsEmpty() && juros_.IsEmpty() &&
           multa_.IsEmpty();
}

void TVizePIXCobVValor::DoWriteToJSon(TVizeJSONObject& object) const {
    json::AddAmount(object, "original", original_);
    // The nested schemas get the parent object itself; each was given its own name, such as
    // "abatimento", when it was constructed.
    abatimento_.WriteToJSon(object);
    desconto_.WriteToJSon(object);
    juros_.WriteToJSon(object);
    multa_.WriteToJSon(object);
}

void TVizePIXCobVValor::DoReadFromJSon(const TVizeJSONObject& object) {
    original_ = json::ReadDecimal(object, "original");
    abatimento_.ReadFromJSon(object);
    desconto_.ReadFromJSon(object);
    juros_.ReadFromJSon(object);
    multa_.ReadFromJSon(object);
}

// TVizePIXCobVSolicitada

TVizePIXCobVSolicitada::TVizePIXCobVSolicitada(const QString& objectName)
    : TVizePIXCobBaseCopiaCola(objectName) {
    // The class name is spelled out to show that the override of a derived charge can't run here:
    // its members don't exist yet.
    TVizePIXCobVSolicitada::Clear();
}

void TVizePIXCobVSolicitada::Clear() {
    // The parent resets the fields it owns; without this call they would survive into the next use
    // of the object.
    TVizePIXCobBaseCopiaCola::Clear();
    calendario_.Clear();
    devedor_.Clear();
    loc_.Clear();
    valor_.Clear();
}

bool TVizePIXCobVSolicitada::IsEmpty() const {
    return TVizePIXCobBaseCopiaCola::IsEmpty() && calendario_.IsEmpty() && devedor_.IsEmpty() &&
           loc_.IsEmpty() && valor_.IsEmpty();
}

void TVizePIXCobVSolicitada::DoWriteToJSon(TVizeJSONObject& object) const {
    TVizePIXCobBaseCopiaCola::DoWriteToJSon(object);
    calendario_.WriteToJSon(object);
    devedor_.WriteToJSon(object);
    loc_.WriteToJSon(object);
    valor_.WriteToJSon(object);
}

void TVizePIXCobVSolicitada::DoReadFromJSon(const TVizeJSONObject& object) {
    TVizePIXCobBaseCopiaCola::DoReadFromJSon(object);
    calendario_.ReadFromJSon(object);
    devedor_.ReadFromJSon(object);
    loc_.ReadFromJSon(object);
    valor_.ReadFromJSon(object);
}

// Shared by both request bodies, which differ in the section name. It doesn't clear first and
// doesn't touch loc_ or the dated discounts, so these keep what they held before the load.
void TVizePIXCobVSolicitada::LoadSection(const TVizePIXIni& ini, const QString& section) {
    const auto text = [&](const char* key) { return ini.ReadString(section, QLatin1String(key)); };
    // A missing number reads as 0, which for the rule keys means "no rule" and passes the range
    // check.
    const auto number = [&](const char* key) { return ini.ReadInteger(section, QLatin1String(key), 0); };
    const auto amount = [&](const char* key) { return ini.ReadFloat(section, QLatin1String(key), 0); };

    setChave(text("chave"));
    setSolicitacaoPagador(text("solicitacaoPagador"));
    // Goes through the setter, so unlike a creation time read from JSON this one loses its time of
    // day. The calendar type hides the setter from other callers; this class reaches it as a
    // friend.
    calendario_.setCriacao(ini.ReadDateTime(section, QStringLiteral("criacao")));
    calendario_.setCriacao_Bias(number("criacaoBias"));
    calendario_.setDataDeVencimento(ini.ReadDateTime(section, QStringLiteral("dataDeVencimento")));
    calendario_.setValidadeAposVencimento(number("validadeAposVencimento"));
    valor_.setOriginal(amount("valorOriginal"));
    // A rule outside its range raises here and ends the load. With multaModalidade=3, one above
    // the last rule, the key, the calendar and the original amount are already replaced, while
    // interest, rebate, discount and debtor are not.
    valor_.multa().setModalidade(ModalidadeDoNumero<TVizePIXValoresModalidade>(
        number("multaModalidade"), QStringLiteral("multaModalidade")));
    valor_.multa().setValorPerc(amount("multaValorPercentual"));
    valor_.juros().setModalidade(ModalidadeDoNumero<TVizePIXJurosModalidade>(
        number("jurosModalidade"), QStringLiteral("jurosModalidade")));
    valor_.juros().setValorPerc(amount("jurosValorPercentual"));
    valor_.abatimento().setModalidade(ModalidadeDoNumero<TVizePIXValoresModalidade>(
        number("abatimentoModalidade"), QStringLiteral("abatimentoModalidade")));
    valor_.abatimento().setValorPerc(amount("abatimentoValorPercentual"));
    valor_.desconto().setModalidade(ModalidadeDoNumero<TVizePIXDescontoModalidade>(
        number("descontoModalidade"), QStringLiteral("descontoModalidade")));
    valor_.desconto().setValorPerc(amount("descontoValorPercentual"));
    devedor_.setCpf(text("devedorCPF"));
    devedor_.setCnpj(text("devedorCNPJ"));
    devedor_.setNome(text("devedorNome"));
    // Takes the whole INI and no section name, so the extra information doesn't depend on which
    // body is being loaded.
    LoadInfoAdicionaisFromIni(ini);
}

void TVizePIXCobVSolicitada::LoadFromIni(const QString& textOrFile) {
    LoadSection(TVizePIXIni(textOrFile), QStringLiteral("CobVSolicitada"));
}

// TVizePIXCobVRevisada

TVizePIXCobVRevisada::TVizePIXCobVRevisada(const QString& objectName) : TVizePIXCobVSolicitada(objectName) {}

void TVizePIXCobVRevisada::Clear() {
    TVizePIXCobVSolicitada::Clear();
    // Only this level knows the status; the parent's Clear can't reset it.
    status_ = stcNENHUM;
}

bool TVizePIXCobVRevisada::IsEmpty() const {
    return TVizePIXCobVSolicitada::IsEmpty() && status_ == stcNENHUM;
}

void TVizePIXCobVRevisada::DoWriteToJSon(TVizeJSONObject& object) const {
    TVizePIXCobVSolicitada::DoWriteToJSon(object);
    json::AddText(object, "status", StatusCobrancaToText(status_), false);
}

void TVizePIXCobVRevisada::DoReadFromJSon(const TVizeJSONObject& object) {
    TVizePIXCobVSolicitada::DoReadFromJSon(object);
    status_ = TextToStatusCobranca(json::ReadText(object, "status"));
}

void TVizePIXCobVRevisada::LoadFromIni(const QString& textOrFile) {
    // Kept in a variable because it is read twice: by LoadSection for the common keys and again
    // below for the status.
    const TVizePIXIni ini(textOrFile);
    const QString section = QStringLiteral("CobVRevisada");
    LoadSection(ini, section);
    const int status = ini.ReadInteger(section, QStringLiteral("status"), 0);
    // The INI gives the status as a number, whereas JSON gives it as text. A number outside the
    // range falls back to stcNENHUM without raising, unlike the rule numbers; the check has to
    // precede the cast.
    status_ = status >= stcNENHUM && status <= stcREMOVIDA_PELO_PSP
                  ? static_cast<TVizePIXStatusCobranca>(status)
                  : stcNENHUM;
}

// TVizePIXCobVGerada

TVizePIXCobVGerada::TVizePIXCobVGerada(const QString& objectName) : TVizePIXCobBaseCopiaCola(objectName) {
    TVizePIXCobVGerada::Clear();
}

void TVizePIXCobVGerada::Clear() {
    TVizePIXCobBaseCopiaCola::Clear();
    calendario_.Clear();
    devedor_.Clear();
    recebedor_.Clear();
    loc_.Clear();
    valor_.Clear();
    txId_.clear();
    revisao_ = 0;
    status_ = stcNENHUM;
}

bool TVizePIXCobVGerada::IsEmpty() const {
    return TVizePIXCobBaseCopiaCola::IsEmpty() && calendario_.IsEmpty() && devedor_.IsEmpty() &&
           recebedor_.IsEmpty() && loc_.IsEmpty() && valor_.IsEmpty() && txId_.isEmpty() && revisao_ == 0 &&
           status_ == stcNENHUM;
}

void TVizePIXCobVGerada::setTxId(const QString& value) {
    if (value == txId_) return;
    // The trimmed text is what gets checked and stored. An empty id clears the field without a
    // check, and the check runs only while IsBacen() holds. When it raises, the old id stays,
    // since the assignment comes last.
    const QString txid = value.trimmed();
    if (!txid.isEmpty() && IsBacen()) RaiseIf(CheckTxId(txid, 35, 26));
    txId_ = txid;
}

void TVizePIXCobVGerada::DoWriteToJSon(TVizeJSONObject& object) const {
    TVizePIXCobBaseCopiaCola::DoWriteToJSon(object);
    calendario_.WriteToJSon(object);
    devedor_.WriteToJSon(object);
    recebedor_.WriteToJSon(object);
    loc_.WriteToJSon(object);
    valor_.WriteToJSon(object);
    json::AddText(object, "txid", txId_, true);
    json::AddInt(object, "revisao", revisao_, true);
    json::AddText(object, "status", StatusCobrancaToText(status_), true);
}

void TVizePIXCobVGerada::DoReadFromJSon(const TVizeJSONObject& object) {
    TVizePIXCobBaseCopiaCola::DoReadFromJSon(object);
    calendario_.ReadFromJSon(object);
    devedor_.ReadFromJSon(object);
    recebedor_.ReadFromJSon(object);
    loc_.ReadFromJSon(object);
    valor_.ReadFromJSon(object);
    // Uses the setter, so an answer is trimmed and checked like an id set by the caller. If the
    // check raises, the nested schemas are already filled, but revisao_ and status_ still hold
    // their former values.
    setTxId(json::ReadText(object, "txid"));
    // The setter turns a negative revision into 0.
    setRevisao(json::ReadInt(object, "revisao"));
    status_ = TextToStatusCobranca(json::ReadText(object, "status"));
}

// TVizePIXCobVCompleta

TVizePIXCobVCompleta::TVizePIXCobVCompleta(const QString& objectName) : TVizePIXCobVGerada(objectName) {}

void TVizePIXCobVCompleta::Clear() {
    TVizePIXCobVGerada::Clear();
    pix_.Clear();
}

bool TVizePIXCobVCompleta::IsEmpty() const {
    // A charge without any PIX received can still be non-empty through its parent fields.
    return TVizePIXCobVGerada::IsEmpty() && pix_.IsEmpty();
}

void TVizePIXCobVCompleta::DoWriteToJSon(TVizeJSONObject& object) const {
    TVizePIXCobVGerada::DoWriteToJSon(object);
    pix_.WriteToJSon(object);
}

void TVizePIXCobVCompleta::DoReadFromJSon(const TVizeJSONObject& object) {
    // The charge itself is read before the list of PIX, so if it raises, pix_ is left as it was.
    TVizePIXCobVGerada::DoReadFromJSon(object);
    pix_.ReadFromJSon(object);
}

} // namespace qelt::pix
