#pragma once
#include "fiscal/core/dfe/EnderecoDFe.h"
#include "fiscal/nfe/modelo/Colecao.h"
#include "fiscal/nfe/modelo/ConversaoNFe.h"

#include <QDateTime>
#include <QString>

// The parties of the note: issuer, issuing tax office, recipient, pick-up and delivery
// places, persons authorised to download the XML and the intermediary of the sale.
namespace qelt::fiscal::nfe {

constexpr int kCodigoPaisBrasil = 1058;

// The issuer's and the recipient's address with a telephone, Brazilian unless told
// otherwise.
struct TEnderecoFone : TGrupo<TEnderecoFone>, TEnderecoDFe {
    TEnderecoFone() {
        cPais = kCodigoPaisBrasil;
        xPais = QStringLiteral("BRASIL");
    }
    QString fone;
    bool operator==(const TEnderecoFone&) const = default;
};
using TenderEmit = TEnderecoFone;
using TEnderDest = TEnderecoFone;

struct TEmit : TGrupo<TEmit> {
    QString CNPJCPF;
    QString xNome;
    QString xFant;
    TenderEmit EnderEmit;
    QString IE;
    QString IEST;
    QString IM;
    QString CNAE;
    TpcnCRT CRT = crtRegimeNormal;
    bool operator==(const TEmit&) const = default;
};

// Issuing tax office; a filled CNPJ takes the issuer's place in the access key.
struct TAvulsa : TGrupo<TAvulsa> {
    QString CNPJ;
    QString xOrgao;
    QString matr;
    QString xAgente;
    QString fone;
    QString UF;
    QString nDAR;
    QDateTime dEmi;
    double vDAR = 0;
    QString repEmi;
    QDateTime dPag;
    bool operator==(const TAvulsa&) const = default;
};

struct TDest : TGrupo<TDest> {
    QString CNPJCPF;
    QString idEstrangeiro;
    QString xNome;
    TEnderDest EnderDest;
    TpcnindIEDest indIEDest{};
    QString IE;
    QString ISUF;
    QString IM;
    QString Email;
    bool operator==(const TDest&) const = default;
};

// Pick-up (retirada) and delivery (entrega) places share their fields.
template <typename T> struct TLocal : TGrupo<T>, TEnderecoDFe {
    QString CNPJCPF;
    QString xNome;
    QString fone;
    QString Email;
    QString IE;
    bool operator==(const TLocal&) const = default;
};

// Neither adds a field; each compares as its TLocal.
struct TRetirada : TLocal<TRetirada> {};
struct TEntrega : TLocal<TEntrega> {};

struct TautXMLCollectionItem : TGrupo<TautXMLCollectionItem> {
    QString CNPJCPF;
    bool operator==(const TautXMLCollectionItem&) const = default;
};
using TautXMLCollection = TColecao<TautXMLCollectionItem>;

// Intermediary of the sale (a marketplace, for example).
struct TinfIntermed : TGrupo<TinfIntermed> {
    QString CNPJ;
    QString idCadIntTran;
    bool operator==(const TinfIntermed&) const = default;
};

} // namespace qelt::fiscal::nfe
