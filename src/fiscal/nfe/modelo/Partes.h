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

struct TenderEmit : TGrupo<TenderEmit>, TEnderecoDFe {
    QString fone;
    bool operator==(const TenderEmit&) const = default;
};

struct TEmit : TGrupo<TEmit> {
    TEmit() {
        EnderEmit.cPais = kCodigoPaisBrasil;
        EnderEmit.xPais = QStringLiteral("BRASIL");
    }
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

struct TEnderDest : TGrupo<TEnderDest>, TEnderecoDFe {
    QString fone;
    bool operator==(const TEnderDest&) const = default;
};

struct TDest : TGrupo<TDest> {
    TDest() {
        EnderDest.cPais = kCodigoPaisBrasil;
        EnderDest.xPais = QStringLiteral("BRASIL");
    }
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

struct TRetirada : TLocal<TRetirada> {
    bool operator==(const TRetirada&) const = default;
};

struct TEntrega : TLocal<TEntrega> {
    bool operator==(const TEntrega&) const = default;
};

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
