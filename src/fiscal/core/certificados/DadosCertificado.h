#pragma once
#include "fiscal/core/certificados/DFeSSLTipos.h"

#include <QDateTime>
#include <QString>
#include <memory>
#include <vector>

namespace qelt::fiscal {

// Facts of one certificate. Setting the subject derives the holder's name and CNPJ (or
// CPF); setting the issuer derives the certification authority's name.
class TDadosCertificado {
public:
    QString ThumbPrint;
    QString Certificadora;
    QString CNPJ;
    QDateTime DataVenc;
    QString NumeroSerie;
    QString RazaoSocial;
    TSSLTipoCertificado Tipo = tpcDesconhecido;
    QString DERBase64;
    QDateTime DataInicioValidade;

    const QString& IssuerName() const { return issuerName_; }
    void SetIssuerName(const QString& valor);
    const QString& SubjectName() const { return subjectName_; }
    void SetSubjectName(const QString& valor);

    void Clear();

private:
    QString issuerName_;
    QString subjectName_;
};

// The certificates of the store, owned, in the order they were added.
class TListaCertificados {
public:
    TDadosCertificado& New();
    void Add(std::unique_ptr<TDadosCertificado> item);
    TDadosCertificado& Objects(int Index) const { return *itens_.at(static_cast<std::size_t>(Index)); }
    TDadosCertificado& operator[](int Index) const { return Objects(Index); }
    int Count() const { return static_cast<int>(itens_.size()); }
    void Clear() { itens_.clear(); }

private:
    std::vector<std::unique_ptr<TDadosCertificado>> itens_;
};

} // namespace qelt::fiscal
