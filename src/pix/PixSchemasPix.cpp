/*
 * Implements the received payment and the parts nested in it: refunds with their times, single
 * amounts, withdrawal or change, and the breakdown of the amount. Containers pass Clear, IsEmpty,
 * reading and writing on to their parts, and each part finds itself by name in the enclosing
 * object. Setters with a check store the value after the check, and several of them are also used
 * when reading, so reading can raise. Each class has its own "not given" values, which its Clear,
 * IsEmpty and writing rely on.
 */
#include "pix/PixSchemasPix.h"

#include "pix/PixException.h"

#include "pix/PixIni.h"

namespace qelt::pix {

// TVizePIXHorario

TVizePIXHorario::TVizePIXHorario(const QString& objectName) : TVizePIXSchema(objectName) {
    // A virtual call inside a constructor reaches the version of the class under construction, so
    // this clears the fields of TVizePIXHorario.
    Clear();
}

void TVizePIXHorario::Clear() {
    solicitacao_ = {};
    solicitacao_Bias_ = 0;
    liquidacao_ = {};
    liquidacao_Bias_ = 0;
}

bool TVizePIXHorario::IsEmpty() const {
    // A bias left over without its date is enough to make the record count as filled, so both have
    // to be reset together.
    return solicitacao_.isNull() && liquidacao_.isNull() && solicitacao_Bias_ == 0 && liquidacao_Bias_ == 0;
}

void TVizePIXHorario::DoWriteToJSon(TVizeJSONObject& object) const {
    json::AddDateTimeZone(object, "solicitacao", solicitacao_, solicitacao_Bias_);
    json::AddDateTimeZone(object, "liquidacao", liquidacao_, liquidacao_Bias_);
}

void TVizePIXHorario::DoReadFromJSon(const TVizeJSONObject& object) {
    json::ReadDateTimeZone(object, "solicitacao", solicitacao_, solicitacao_Bias_);
    json::ReadDateTimeZone(object, "liquidacao", liquidacao_, liquidacao_Bias_);
}

// TVizePIXDevolucaoSolicitada

TVizePIXDevolucaoSolicitada::TVizePIXDevolucaoSolicitada(const QString& objectName)
    : TVizePIXSchema(objectName) {
    // Runs before the fields of a derived TVizePIXDevolucao exist. The qualified name states that
    // just the three fields of this class are reset at this point.
    TVizePIXDevolucaoSolicitada::Clear();
}

void TVizePIXDevolucaoSolicitada::Clear() {
    descricao_.clear();
    natureza_ = ndNENHUMA;
    valor_ = 0;
}

bool TVizePIXDevolucaoSolicitada::IsEmpty() const {
    return descricao_.isEmpty() && natureza_ == ndNENHUMA && valor_ == 0;
}

// Replaces all three fields. An absent kind or amount becomes 0, so nothing set earlier is kept
// for those two.
void TVizePIXDevolucaoSolicitada::LoadFromIni(const QString& textOrFile) {
    const TVizePIXIni ini(textOrFile);
    const QString section = QStringLiteral("DevolucaoSolicitada");
    descricao_ = ini.ReadString(section, QStringLiteral("descricao")); // as read, without the cut
    // The INI key differs from the JSON member "natureza" and holds the number of the enum value,
    // not its text.
    const int natureza = ini.ReadInteger(section, QStringLiteral("naturezaDevolucao"), 0);
    // The range is checked before the cast, because the cast itself would accept any number. One
    // above ndRETIRADA raises, with the number and both limits in the message.
    if (natureza < ndNENHUMA || natureza > ndRETIRADA)
        throw EVizePixException(QStringLiteral("naturezaDevolucao %1 inválida: use de %2 a %3")
                                    .arg(natureza)
                                    .arg(int(ndNENHUMA))
                                    .arg(int(ndRETIRADA)));
    natureza_ = static_cast<TVizePIXNaturezaDevolucao>(natureza);
    valor_ = ini.ReadFloat(section, QStringLiteral("valor"), 0);
}

void TVizePIXDevolucaoSolicitada::DoWriteToJSon(TVizeJSONObject& object) const {
    json::AddText(object, "descricao", descricao_, false);
    json::AddText(object, "natureza", NaturezaDevolucaoToText(natureza_), false);
    // An amount of 0 means "not given", so the member is left out instead of being sent as a zero
    // amount.
    if (valor_ != 0) json::AddAmount(object, "valor", valor_);
}

void TVizePIXDevolucaoSolicitada::DoReadFromJSon(const TVizeJSONObject& object) {
    // Goes through the setter and so cuts to 140 characters, unlike LoadFromIni.
    setDescricao(json::ReadText(object, "descricao"));
    natureza_ = TextToNaturezaDevolucao(json::ReadText(object, "natureza"));
    valor_ = json::ReadDecimal(object, "valor");
}

// TVizePIXDevolucao

TVizePIXDevolucao::TVizePIXDevolucao(const QString& objectName) : TVizePIXDevolucaoSolicitada(objectName) {
    TVizePIXDevolucao::Clear();
}

void TVizePIXDevolucao::Clear() {
    // The derived class must call this itself, or the description, kind and amount would survive a
    // Clear.
    TVizePIXDevolucaoSolicitada::Clear();
    id_.clear();
    motivo_.clear();
    rtrId_.clear();
    status_ = stdNENHUM;
    horario_.Clear();
}

bool TVizePIXDevolucao::IsEmpty() const {
    return TVizePIXDevolucaoSolicitada::IsEmpty() && id_.isEmpty() && motivo_.isEmpty() && rtrId_.isEmpty() &&
           status_ == stdNENHUM && horario_.IsEmpty();
}

void TVizePIXDevolucao::setId(const QString& value) {
    if (value == id_) return;
    const QString id = value.trimmed();
    // A refund id has the limits 35 and 1, where a payment's txid has 35 and 26. A short id such
    // as "1" is therefore within the limits here but not there.
    if (!id.isEmpty() && IsBacen()) RaiseIf(CheckTxId(id, 35, 1));
    id_ = id;
}

void TVizePIXDevolucao::DoWriteToJSon(TVizeJSONObject& object) const {
    // Writes the request's members into the same object first, so a refund is one flat object and
    // not a request nested in another.
    TVizePIXDevolucaoSolicitada::DoWriteToJSon(object);
    json::AddText(object, "id", id_, false);
    json::AddText(object, "motivo", motivo_, false);
    json::AddText(object, "rtrId", rtrId_, false);
    json::AddText(object, "status", StatusDevolucaoToText(status_), false);
    horario_.WriteToJSon(object);
}

void TVizePIXDevolucao::DoReadFromJSon(const TVizeJSONObject& object) {
    TVizePIXDevolucaoSolicitada::DoReadFromJSon(object);
    // Uses the checking setter, so a refund id that breaks the rules raises while the answer is
    // read, if IsBacen() holds.
    setId(json::ReadText(object, "id"));
    setMotivo(json::ReadText(object, "motivo"));
    rtrId_ = json::ReadText(object, "rtrId");
    status_ = TextToStatusDevolucao(json::ReadText(object, "status"));
    horario_.ReadFromJSon(object);
}

// TVizePIXValor

TVizePIXValor::TVizePIXValor(const QString& objectName) : TVizePIXSchema(objectName) {}

void TVizePIXValor::DoWriteToJSon(TVizeJSONObject& object) const {
    // Has no test for 0, unlike the refund request: once this method runs, "valor" is written in
    // any case.
    json::AddAmount(object, "valor", valor_);
}

void TVizePIXValor::DoReadFromJSon(const TVizeJSONObject& object) {
    valor_ = json::ReadAmountLenient(object, "valor");
}

// TVizePIXSaqueTroco

TVizePIXSaqueTroco::TVizePIXSaqueTroco(const QString& objectName, const QString& prestadorMemberName)
    : TVizePIXSchema(objectName), prestadorMemberName_(prestadorMemberName) {
    Clear();
}

TVizePIXSaqueTroco& TVizePIXSaqueTroco::operator=(const TVizePIXSaqueTroco& source) {
    // Copies the four values and leaves out both the base part and prestadorMemberName_. Assigning
    // saque to troco thus moves the data, while troco keeps its own name. A new data field must be
    // added here by hand.
    valor_ = source.valor_;
    modalidadeAlteracao_ = source.modalidadeAlteracao_;
    modalidadeAgente_ = source.modalidadeAgente_;
    prestadorDoServicoDeSaque_ = source.prestadorDoServicoDeSaque_;
    return *this;
}

void TVizePIXSaqueTroco::Clear() {
    // Uses -1 because 0 is a possible amount and 0 is also a possible provider code.
    valor_ = -1;
    modalidadeAlteracao_ = false;
    modalidadeAgente_ = maNENHUM;
    prestadorDoServicoDeSaque_ = -1;
}

void TVizePIXSaqueTroco::setPrestadorDoServicoDeSaque(qint64 value) {
    // Also lets -1 through unchecked while no code is set, so reading an object without the code
    // into a cleared record doesn't reach CheckISPB.
    if (value == prestadorDoServicoDeSaque_) return;
    RaiseIf(CheckISPB(value));
    prestadorDoServicoDeSaque_ = value;
}

void TVizePIXSaqueTroco::DoWriteToJSon(TVizeJSONObject& object) const {
    // A negative amount is left out, but 0 is written.
    if (valor_ >= 0) json::AddAmount(object, "valor", valor_);
    // The flag goes out as the number 1 or 0, not as a JSON boolean, and is written when false as
    // well.
    json::AddInt(object, "modalidadeAlteracao", modalidadeAlteracao_ ? 1 : 0, true);
    json::AddText(object, "modalidadeAgente", ModalidadeAgenteToText(modalidadeAgente_), false);
    if (prestadorDoServicoDeSaque_ >= 0) {
        const std::string member = prestadorMemberName_.toStdString();
        // The code is written as text with leading zeros up to eight digits: 208 becomes
        // "00000208", and 0 becomes "00000000".
        json::AddText(object, member.c_str(),
                      QString::number(prestadorDoServicoDeSaque_).rightJustified(8, u'0'), true);
    }
}

void TVizePIXSaqueTroco::DoReadFromJSon(const TVizeJSONObject& object) {
    valor_ = json::ReadAmountLenient(object, "valor");
    // Nothing but the number 1 gives true. A member that is absent or not a number gives false
    // without being read as an integer.
    modalidadeAlteracao_ =
        json::IsNumber(object, "modalidadeAlteracao") && json::ReadInt(object, "modalidadeAlteracao") == 1;
    modalidadeAgente_ = TextToModalidadeAgente(json::ReadText(object, "modalidadeAgente"));
    const std::string member = prestadorMemberName_.toStdString();
    bool ok = false;
    // The conversion is decimal, so leading zeros are harmless: "00000208" gives 208. Text that is
    // missing or not a number leaves ok false and becomes -1 on the next line.
    const qint64 code = json::ReadText(object, member.c_str()).trimmed().toLongLong(&ok);
    setPrestadorDoServicoDeSaque(ok ? code : -1);
}

// TVizePIXComponentesValor

TVizePIXComponentesValor::TVizePIXComponentesValor(const QString& objectName) : TVizePIXSchema(objectName) {
    Clear();
}

void TVizePIXComponentesValor::Clear() {
    // The parts are cleared in place and not replaced, so they keep the member names they were
    // built with.
    original_.Clear();
    saque_.Clear();
    troco_.Clear();
    juros_.Clear();
    multa_.Clear();
    abatimento_.Clear();
    desconto_.Clear();
}

bool TVizePIXComponentesValor::IsEmpty() const {
    return original_.IsEmpty() && saque_.IsEmpty() && troco_.IsEmpty() && juros_.IsEmpty() &&
           multa_.IsEmpty() && abatimento_.IsEmpty() && desconto_.IsEmpty();
}

void TVizePIXComponentesValor::DoWriteToJSon(TVizeJSONObject& object) const {
    // The parts get the enclosing object and add themselves under their own names.
    original_.WriteToJSon(object);
    saque_.WriteToJSon(object);
    troco_.WriteToJSon(object);
    juros_.WriteToJSon(object);
    multa_.WriteToJSon(object);
    abatimento_.WriteToJSon(object);
    desconto_.WriteToJSon(object);
}

void TVizePIXComponentesValor::DoReadFromJSon(const TVizeJSONObject& object) {
    // Providers send "original" either as {"valor": "10.00"} or as the amount itself.
    if (json::IsObject(object, "original"))
        original_.ReadFromJSon(object);
    else
        original_.setValor(json::ReadDecimal(object, "original"));
    // From here on the parts are expected as objects under their own names. The bare-amount form
    // is handled for "original" alone.
    saque_.ReadFromJSon(object);
    troco_.ReadFromJSon(object);
    juros_.ReadFromJSon(object);
    multa_.ReadFromJSon(object);
    abatimento_.ReadFromJSon(object);
    desconto_.ReadFromJSon(object);
}

// TVizePIX

TVizePIX::TVizePIX(const QString& objectName) : TVizePIXSchema(objectName) {
    Clear();
}

void TVizePIX::Clear() {
    endToEndId_.clear();
    txid_.clear();
    // Zero stands for "no amount" here, unlike the -1 in TVizePIXSaqueTroco.
    valor_ = 0;
    componentesValor_.Clear();
    chave_.clear();
    horario_ = {};
    horario_Bias_ = 0;
    infoPagador_.clear();
    devolucoes_.Clear();
}

bool TVizePIX::IsEmpty() const {
    // A single filled field or nested part is enough to make the payment count as filled,
    // including a refund list that is not empty or a bias without a date.
    return endToEndId_.isEmpty() && txid_.isEmpty() && valor_ == 0 && componentesValor_.IsEmpty() &&
           chave_.isEmpty() && horario_.isNull() && horario_Bias_ == 0 && infoPagador_.isEmpty() &&
           devolucoes_.IsEmpty();
}

void TVizePIX::setEndToEndId(const QString& value) {
    if (value == endToEndId_) return;
    // There is no exception for empty text, unlike in setTxid: clearing an id that is set goes
    // through CheckEndToEndId when IsBacen() holds. Setting empty over empty returns earlier.
    if (IsBacen()) RaiseIf(CheckEndToEndId(value));
    endToEndId_ = value;
}

void TVizePIX::setTxid(const QString& value) {
    if (value == txid_) return;
    // Three asterisks are the PIX placeholder for "no txid". They are stored as empty text, since
    // they would not pass as a txid of the required length.
    if (value == QLatin1String("***")) {
        txid_.clear();
        return;
    }
    const QString txid = value.trimmed();
    if (!txid.isEmpty() && IsBacen()) RaiseIf(CheckTxId(txid, 35, 26));
    txid_ = txid;
}

void TVizePIX::setChave(const QString& value) {
    if (value == chave_) return;
    // Runs whether or not IsBacen() holds, unlike the checks of the two ids.
    RaiseIf(CheckPixKey(value));
    chave_ = value;
}

void TVizePIX::DoWriteToJSon(TVizeJSONObject& object) const {
    // This member and infoPagador pass true where the txid and key pass false, so they are not
    // dropped when empty.
    json::AddText(object, "endToEndId", endToEndId_, true);
    json::AddText(object, "txid", txid_, false);
    json::AddAmount(object, "valor", valor_);
    componentesValor_.WriteToJSon(object);
    json::AddText(object, "chave", chave_, false);
    json::AddDateTimeZone(object, "horario", horario_, horario_Bias_);
    json::AddText(object, "infoPagador", infoPagador_, true);
    devolucoes_.WriteToJSon(object);
}

void TVizePIX::DoReadFromJSon(const TVizeJSONObject& object) {
    // The two ids are checked while reading and can raise, whereas the key below is stored
    // unchecked.
    setEndToEndId(json::ReadText(object, "endToEndId"));
    setTxid(json::ReadText(object, "txid"));
    valor_ = json::ReadDecimal(object, "valor");
    chave_ = json::ReadText(object, "chave"); // as the provider sent it, see the debtor's reading
    json::ReadDateTimeZone(object, "horario", horario_, horario_Bias_);
    // The setter cuts the text to 140 characters, so a longer one is not written back in full.
    setInfoPagador(json::ReadText(object, "infoPagador"));
    devolucoes_.ReadFromJSon(object);
    componentesValor_.ReadFromJSon(object);
}

} // namespace qelt::pix
