/*
 * Describes who carries the goods, in which vehicles and in which volumes, as plain values
 * gathered under TTransp. Single parts are held by value and start empty, while volumes, trailers
 * and the seals of each volume are TColecao lists.
 */
#pragma once
#include "fiscal/nfe/modelo/Colecao.h"
#include "fiscal/nfe/modelo/ConversaoNFe.h"

#include <QString>

// Transport of the goods (transp).
namespace qelt::fiscal::nfe {

// Carrier.
struct TTransporta : TGrupo<TTransporta> {
    QString CNPJCPF;
    QString xNome;
    QString IE;
    QString xEnder;
    QString xMun;
    QString UF;
    bool operator==(const TTransporta&) const = default;
};

// ICMS withheld on the transport service.
struct TretTransp : TGrupo<TretTransp> {
    double vServ = 0;
    double vBCRet = 0;
    double pICMSRet = 0;
    double vICMSRet = 0;
    QString CFOP;
    int cMunFG = 0;
    bool operator==(const TretTransp&) const = default;
};

// A vehicle or trailer by its plate, state and cargo-carrier registration.
struct TVeiculo : TGrupo<TVeiculo> {
    // TveicTransp and TReboqueCollectionItem are aliases of this one struct, so a field added here
    // reaches both the vehicle and the trailers, and overloads cannot tell them apart.
    QString placa;
    QString UF;
    QString RNTC;
    bool operator==(const TVeiculo&) const = default;
};
using TveicTransp = TVeiculo;
using TReboqueCollectionItem = TVeiculo;
using TReboqueCollection = TColecao<TReboqueCollectionItem>;

// Seal.
struct TLacresCollectionItem : TGrupo<TLacresCollectionItem> {
    QString nLacre;
    bool operator==(const TLacresCollectionItem&) const = default;
};
using TLacresCollection = TColecao<TLacresCollectionItem>;

// Each volume owns its list of seals, so two volumes that differ in a single seal number compare
// as different.
struct TVolCollectionItem : TGrupo<TVolCollectionItem> {
    int qVol = 0;
    QString esp;
    QString marca;
    QString nVol;
    double pesoL = 0;
    double pesoB = 0;
    TLacresCollection Lacres;
    bool operator==(const TVolCollectionItem&) const = default;
};
using TVolCollection = TColecao<TVolCollectionItem>;

struct TTransp : TGrupo<TTransp> {
    // Value-initialised, so it starts as the enumerator whose value is 0 and not as an unset
    // state.
    TpcnModalidadeFrete modFrete{};
    TTransporta Transporta;
    TretTransp retTransp;
    TveicTransp veicTransp;
    TVolCollection Vol;
    TReboqueCollection Reboque;
    QString vagao;
    QString balsa;
    bool operator==(const TTransp&) const = default;
};

} // namespace qelt::fiscal::nfe
