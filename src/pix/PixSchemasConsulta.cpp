/*
 * Holds the filters and paging data of PIX and charge queries and converts them to and from JSON.
 * Callers set documents through StoreDocument, which normalizes and validates them, while reading
 * JSON stores them directly. Both filter types own a paging schema that is cleared, written and
 * read along with them.
 */
#include "pix/PixSchemasConsulta.h"

#include "pix/PixValidators.h"

namespace qelt::pix {

namespace {

// Query documents keep only the digits, and refuse what the validator refuses.
void StoreDocument(QString& field, const QString& value, QString (*validate)(const QString&)) {
    // The comparison is with the stored text, so setting the same digits again skips the
    // validator.
    if (value == field) return;
    const QString digits = OnlyNumber(value);
    // Runs on the digits alone: "12.3-4" is checked as "1234". Text without digits clears the
    // field unchecked. Since this comes before the assignment, a refused document leaves the old
    // one in place.
    if (!digits.isEmpty()) RaiseIf(validate(digits));
    field = digits;
}

} // namespace

// TVizePIXPaginacao

TVizePIXPaginacao::TVizePIXPaginacao(const QString& objectName) : TVizePIXSchema(objectName) {
    Clear();
}

void TVizePIXPaginacao::Clear() {
    paginaAtual_ = 0;
    itensPorPagina_ = 0;
    quantidadeDePaginas_ = 0;
    quantidadeTotalDeItens_ = 0;
}

bool TVizePIXPaginacao::IsEmpty() const {
    // Zero means "not given" for these counters, so paging with nothing but zeros is empty.
    return paginaAtual_ == 0 && itensPorPagina_ == 0 && quantidadeDePaginas_ == 0 &&
           quantidadeTotalDeItens_ == 0;
}

void TVizePIXPaginacao::DoWriteToJSon(TVizeJSONObject& object) const {
    json::AddInt(object, "itensPorPagina", itensPorPagina_, true);
    json::AddInt(object, "paginaAtual", paginaAtual_, true);
    json::AddInt(object, "quantidadeDePaginas", quantidadeDePaginas_, true);
    json::AddInt(object, "quantidadeTotalDeItens", quantidadeTotalDeItens_, true);
}

void TVizePIXPaginacao::DoReadFromJSon(const TVizeJSONObject& object) {
    itensPorPagina_ = json::ReadInt(object, "itensPorPagina");
    paginaAtual_ = json::ReadInt(object, "paginaAtual");
    quantidadeDePaginas_ = json::ReadInt(object, "quantidadeDePaginas");
    quantidadeTotalDeItens_ = json::ReadInt(object, "quantidadeTotalDeItens");
}

// TVizePIXParametrosConsultaPix

TVizePIXParametrosConsultaPix::TVizePIXParametrosConsultaPix(const QString& objectName)
    : TVizePIXSchema(objectName) {
    Clear();
}

void TVizePIXParametrosConsultaPix::Clear() {
    inicio_ = {};
    fim_ = {};
    txid_.clear();
    txIdPresente_ = false;
    devolucaoPresente_ = false;
    cpf_.clear();
    cnpj_.clear();
    // Paging is part of the filter; without this a reused filter would go on asking for the
    // previous query's page.
    paginacao_.Clear();
}

void TVizePIXParametrosConsultaPix::setTxid(const QString& value) {
    if (value == txid_) return;
    const QString txid = value.trimmed();
    // Only a non-empty id is checked, and only while IsBacen() holds. A failure raises before
    // txid_ changes.
    if (!txid.isEmpty() && IsBacen()) RaiseIf(CheckTxId(txid, 35, 1));
    txid_ = txid;
}

void TVizePIXParametrosConsultaPix::setCpf(const QString& value) {
    // The validator is passed as a function, which lets CPF and CNPJ share the same normalizing
    // and error handling.
    StoreDocument(cpf_, value, ValidarCPF);
}
void TVizePIXParametrosConsultaPix::setCnpj(const QString& value) {
    StoreDocument(cnpj_, value, ValidarCNPJ);
}

void TVizePIXParametrosConsultaPix::DoWriteToJSon(TVizeJSONObject& object) const {
    json::AddDateTime(object, "inicio", inicio_, true);
    json::AddDateTime(object, "fim", fim_, true);
    json::AddText(object, "txid", txid_, false);
    json::AddBool(object, "txIdPresente", txIdPresente_);
    json::AddBool(object, "devolucaoPresente", devolucaoPresente_);
    json::AddText(object, "cpf", cpf_, false);
    json::AddText(object, "cnpj", cnpj_, false);
    // The paging schema gets the filter's own object and adds itself to it.
    paginacao_.WriteToJSon(object);
}

void TVizePIXParametrosConsultaPix::DoReadFromJSon(const TVizeJSONObject& object) {
    inicio_ = json::ReadDateTime(object, "inicio");
    fim_ = json::ReadDateTime(object, "fim");
    // The one filter field read through its setter, so it is trimmed and possibly checked. If that
    // raises, the two dates are already replaced and the fields below are not.
    setTxid(json::ReadText(object, "txid"));
    txIdPresente_ = json::ReadBool(object, "txIdPresente");
    devolucaoPresente_ = json::ReadBool(object, "devolucaoPresente");
    cpf_ = json::ReadText(object, "cpf"); // as the provider sent it
    cnpj_ = json::ReadText(object, "cnpj");
    paginacao_.ReadFromJSon(object);
}

// TVizePIXParametrosConsultaCob

TVizePIXParametrosConsultaCob::TVizePIXParametrosConsultaCob(const QString& objectName)
    : TVizePIXSchema(objectName) {
    Clear();
}

void TVizePIXParametrosConsultaCob::Clear() {
    inicio_ = {};
    fim_ = {};
    cpf_.clear();
    cnpj_.clear();
    locationPresente_ = false;
    status_.clear();
    paginacao_.Clear();
}

bool TVizePIXParametrosConsultaCob::IsEmpty() const {
    // A null date is an unset one. Paging counts too: a filter with nothing but a page number is
    // not empty.
    return cpf_.isEmpty() && cnpj_.isEmpty() && status_.isEmpty() && inicio_.isNull() && fim_.isNull() &&
           paginacao_.IsEmpty();
}

void TVizePIXParametrosConsultaCob::setCpf(const QString& value) {
    StoreDocument(cpf_, value, ValidarCPF);
}
void TVizePIXParametrosConsultaCob::setCnpj(const QString& value) {
    StoreDocument(cnpj_, value, ValidarCNPJ);
}

void TVizePIXParametrosConsultaCob::DoWriteToJSon(TVizeJSONObject& object) const {
    json::AddDateTime(object, "inicio", inicio_, true);
    json::AddDateTime(object, "fim", fim_, true);
    json::AddText(object, "cpf", cpf_, false);
    json::AddText(object, "cnpj", cnpj_, false);
    json::AddBool(object, "locationPresente", locationPresente_);
    // The status is plain text in this filter, not the enum the charges use, so it is written as
    // stored with no conversion.
    json::AddText(object, "status", status_, true);
    paginacao_.WriteToJSon(object);
}

void TVizePIXParametrosConsultaCob::DoReadFromJSon(const TVizeJSONObject& object) {
    inicio_ = json::ReadDateTime(object, "inicio");
    fim_ = json::ReadDateTime(object, "fim");
    // Stored without StoreDocument, so punctuation in the JSON text stays and no validator runs;
    // setCpf and setCnpj would keep the digits only.
    cpf_ = json::ReadText(object, "cpf");
    cnpj_ = json::ReadText(object, "cnpj");
    locationPresente_ = json::ReadBool(object, "locationPresente");
    // Any text is kept, including one that matches no known status.
    status_ = json::ReadText(object, "status");
    paginacao_.ReadFromJSon(object);
}

} // namespace qelt::pix
