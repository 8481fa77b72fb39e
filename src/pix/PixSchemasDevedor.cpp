/*
 * Implements the shared record of nine texts behind debtors and receivers. Setters bring a value
 * into its stored form, check it where a validator exists and store it last, so a refused value
 * leaves the old one in place. Reading JSON bypasses the checking setters and stores those texts
 * as received, so a record that was read may hold values that a setter would refuse. Writing puts
 * the stored texts out as they are.
 */
#include "pix/PixSchemasDevedor.h"

#include "pix/PixValidators.h"

namespace qelt::pix {

TVizePIXDevedorRecebedorBase::TVizePIXDevedorRecebedorBase(const QString& objectName)
    : TVizePIXSchema(objectName) {
    Clear();
}

void TVizePIXDevedorRecebedorBase::Clear() {
    // The loop goes over pointers to the members, so it changes the fields and not copies. A new
    // text must be added here, in IsEmpty, and in both JSON methods.
    for (QString* field :
         {&cnpj_, &cpf_, &nome_, &nomeFantasia_, &email_, &logradouro_, &cidade_, &cep_, &uf_})
        field->clear();
}

bool TVizePIXDevedorRecebedorBase::IsEmpty() const {
    for (const QString* field :
         {&cnpj_, &cpf_, &nome_, &nomeFantasia_, &email_, &logradouro_, &cidade_, &cep_, &uf_})
        if (!field->isEmpty()) return false;
    return true;
}

void TVizePIXDevedorRecebedorBase::setCpf(const QString& value) {
    // An unchanged value returns before the check. A number that came in through JSON can
    // therefore be set again as it stands, even if the validator would refuse it.
    if (value == cpf_) return;
    const QString digits = OnlyNumber(value);
    // Text without any digit becomes empty and clears the field instead of failing.
    if (!digits.isEmpty()) RaiseIf(ValidarCPF(digits));
    cpf_ = digits;
}

void TVizePIXDevedorRecebedorBase::setCnpj(const QString& value) {
    if (value == cnpj_) return;
    const QString digits = OnlyNumber(value);
    if (!digits.isEmpty()) RaiseIf(ValidarCNPJ(digits));
    cnpj_ = digits;
}

void TVizePIXDevedorRecebedorBase::setEmail(const QString& value) {
    if (value == email_) return;
    const QString email = value.trimmed();
    if (!email.isEmpty()) RaiseIf(ValidarEmail(email));
    email_ = email;
}

void TVizePIXDevedorRecebedorBase::setCep(const QString& value) {
    if (value == cep_) return;
    const QString digits = OnlyNumber(value);
    // Pads on the left to eight digits and cuts longer input to its first eight: "1310100" becomes
    // "01310100", and "013101005" becomes "01310100" too. Empty input stays empty and does not
    // turn into eight zeros.
    cep_ = digits.isEmpty() ? QString() : digits.rightJustified(8, u'0', true);
}

void TVizePIXDevedorRecebedorBase::setUf(const QString& value) {
    if (value == uf_) return;
    // Normalised before the check, so " sp " is checked and stored as "SP".
    const QString uf = value.trimmed().toUpper();
    if (!uf.isEmpty()) RaiseIf(ValidarUF(uf));
    uf_ = uf;
}

void TVizePIXDevedorRecebedorBase::DoWriteToJSon(TVizeJSONObject& object) const {
    json::AddText(object, "cnpj", cnpj_, false);
    json::AddText(object, "cpf", cpf_, false);
    json::AddText(object, "nome", nome_, false);
    json::AddText(object, "nomeFantasia", nomeFantasia_, false);
    json::AddText(object, "email", email_, false);
    json::AddText(object, "logradouro", logradouro_, false);
    json::AddText(object, "cidade", cidade_, false);
    json::AddText(object, "cep", cep_, false);
    json::AddText(object, "uf", uf_, false);
}

void TVizePIXDevedorRecebedorBase::DoReadFromJSon(const TVizeJSONObject& object) {
    // Answers are taken as the provider sent them: a document or e-mail our validators
    // would refuse must not make a settled charge unreadable.
    cnpj_ = json::ReadText(object, "cnpj");
    cpf_ = json::ReadText(object, "cpf");
    // The name, trade name, street and city can go through their setters, because those cut to 200
    // characters and never refuse.
    setNome(json::ReadText(object, "nome"));
    setNomeFantasia(json::ReadText(object, "nomeFantasia"));
    email_ = json::ReadText(object, "email");
    setLogradouro(json::ReadText(object, "logradouro"));
    setCidade(json::ReadText(object, "cidade"));
    // Stored without the padding of setCep, so a seven-digit code stays seven digits long.
    cep_ = json::ReadText(object, "cep");
    uf_ = json::ReadText(object, "uf");
}

} // namespace qelt::pix
