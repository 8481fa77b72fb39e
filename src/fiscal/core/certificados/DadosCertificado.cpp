/*
 * Derives the readable facts of a certificate from its subject and issuer names, and keeps the
 * owned list of certificates. Each setter clears its derived fields before parsing, so a name
 * without "CN=" leaves them empty.
 */
#include "fiscal/core/certificados/DadosCertificado.h"
#include "fiscal/core/xml/GeradorTexto.h"

#include "fiscal/core/documentos/DFeUtil.h"

namespace qelt::fiscal {

// "CN=EMPRESA LTDA:12345678000195" gives RazaoSocial "EMPRESA LTDA" and CNPJ "12345678000195";
// without a colon the name ends at the comma or the end.
void TDadosCertificado::SetSubjectName(const QString& valor) {
    if (valor == subjectName_) return;
    subjectName_ = valor;
    RazaoSocial.clear();
    CNPJ.clear();
    const qsizetype cn = valor.indexOf(QLatin1String("CN="));
    if (cn < 0) return;
    const qsizetype inicio = cn + 3;
    const qsizetype doisPontos = valor.indexOf(u':', inicio);
    qsizetype fim = doisPontos;
    if (fim < 0) fim = valor.indexOf(u',', inicio);
    if (fim < 0) fim = valor.size();
    RazaoSocial = valor.mid(inicio, fim - inicio);
    if (doisPontos < 0) return;
    const QString digitos = SomenteDigitos(valor.mid(doisPontos + 1, 14));
    if (ValidarCNPJ(digitos) || ValidarCPF(digitos)) CNPJ = digitos;
}

// "CN=AC EXEMPLO RFB G5, O=X" gives "AC EXEMPLO".
void TDadosCertificado::SetIssuerName(const QString& valor) {
    if (valor == issuerName_) return;
    issuerName_ = valor;
    Certificadora.clear();
    const qsizetype cn = valor.indexOf(QLatin1String("CN="));
    if (cn < 0) return;
    const qsizetype inicio = cn + 3;
    qsizetype fim = valor.indexOf(QLatin1String("RFB"), inicio);
    if (fim < 0) fim = valor.indexOf(u',', inicio);
    if (fim < 0) fim = valor.size();
    Certificadora = valor.mid(inicio, fim - inicio).trimmed();
}

void TDadosCertificado::Clear() {
    ThumbPrint.clear();
    Certificadora.clear();
    CNPJ.clear();
    DataVenc = {};
    issuerName_.clear();
    NumeroSerie.clear();
    RazaoSocial.clear();
    // Must be emptied too, or setting the same subject again would return early and derive
    // nothing.
    subjectName_.clear();
    Tipo = tpcDesconhecido;
    DERBase64.clear();
    DataInicioValidade = {};
}

// The reference survives later additions, because the vector moves pointers, not objects; Clear
// ends it.
TDadosCertificado& TListaCertificados::New() {
    itens_.push_back(std::make_unique<TDadosCertificado>());
    return *itens_.back();
}

void TListaCertificados::Add(std::unique_ptr<TDadosCertificado> item) {
    itens_.push_back(std::move(item));
}

} // namespace qelt::fiscal
