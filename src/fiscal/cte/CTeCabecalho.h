#pragma once
#include "fiscal/core/dfe/EnderecoDFe.h"
#include "fiscal/cte/ConversaoCTe.h"
#include "fiscal/cte/Lista.h"

#include <QDateTime>
#include <QString>

// Header groups of the CT-e model: infCte, ide with its taker and route groups, compl with
// flow, delivery and observations, the issuer, the root taker and the four parties.
// Groups are plain passive classes; property names are the layout's tag names.
namespace qelt::fiscal::cte {

struct TInfCTe {
    QString Id;          // "CTe" + the 44 digits of the access key
    double versao = 0.0; // 2.0, 3.0 or 4.0
};

// An address with country: enderToma, enderReme, enderExped, enderReceb, enderDest.
struct TEndereco : TEnderecoDFe {};

// An address without country, with telephone: enderEmit, and the GTV-e's origem and destino.
struct TEnderEmit : TLogradouroDFe {
    int CEP = 0;
    QString fone;
};

struct TToma03 {
    TpcteTomador Toma{};
};

struct TToma4 {
    TpcteTomador toma{};
    QString CNPJCPF;
    QString IE;
    QString xNome;
    QString xFant;
    QString fone;
    TEndereco enderToma;
    QString email;
};

struct TinfPercursoCollectionItem {
    QString UFPer;
};
using TinfPercursoCollection = TListaCTe<TinfPercursoCollectionItem, "TinfPercursoCollection">;

struct TIde {
    int cUF = 0;
    int cCT = 0;
    int CFOP = 0;
    QString natOp;
    TpcteFormaPagamento forPag{};
    int modelo = 0; // tag mod
    int serie = 0;
    int nCT = 0;
    QDateTime dhEmi;
    TpcnTipoImpressao tpImp{};
    TpcnTipoEmissao tpEmis{};
    int cDV = 0;
    TpcnTipoAmbiente tpAmb{};
    TpcteTipoCTe tpCTe{};
    TpcnProcessoEmissao procEmi{};
    QString verProc;
    TIndicador indGlobalizado = tiNao;
    QString refCTe; // tag refCTE
    int cMunEnv = 0;
    QString xMunEnv;
    QString UFEnv;
    TpcteModal modal{};
    TpcteTipoServico tpServ{};
    int cMunIni = 0;
    QString xMunIni;
    QString UFIni;
    int cMunFim = 0;
    QString xMunFim;
    QString UFFim;
    TpcteRetira retira{};
    QString xDetRetira;
    TpcnindIEDest indIEToma{};
    QDateTime dhSaidaOrig;
    QDateTime dhChegadaDest;
    TToma03 toma03;
    TToma4 toma4;
    TinfPercursoCollection infPercurso;
    QDateTime dhCont;
    QString xJust;
};

struct TPassCollectionItem {
    QString xPass;
};
using TPassCollection = TListaCTe<TPassCollectionItem, "TPassCollection">;

struct TFluxo {
    QString xOrig;
    TPassCollection pass;
    QString xDest;
    QString xRota;
};

// Delivery: TipoData and TipoHora say which date group and which time group apply. Only the
// date of dProg, dIni, dFim and the time of day of hProg, hIni, hFim mean anything.
struct TSemData {
    TpcteTipoDataPeriodo tpPer{};
};
struct TComData {
    TpcteTipoDataPeriodo tpPer{};
    QDateTime dProg;
};
struct TNoPeriodo {
    TpcteTipoDataPeriodo tpPer{};
    QDateTime dIni;
    QDateTime dFim;
};
struct TSemHora {
    TpcteTipoHorarioIntervalo tpHor{};
};
struct TComHora {
    TpcteTipoHorarioIntervalo tpHor{};
    QDateTime hProg;
};
struct TNoInter {
    TpcteTipoHorarioIntervalo tpHor{};
    QDateTime hIni;
    QDateTime hFim;
};

struct TEntrega {
    TpcteTipoDataPeriodo TipoData{};
    TpcteTipoHorarioIntervalo TipoHora{};
    TSemData semData;
    TComData comData;
    TNoPeriodo noPeriodo;
    TSemHora semHora;
    TComHora comHora;
    TNoInter noInter;
};

// ObsCont and ObsFisco: xCampo is written as an attribute.
struct TObsContCollectionItem {
    QString xCampo;
    QString xTexto;
};
using TObsContCollection = TListaCTe<TObsContCollectionItem, "TObsContCollection">;

struct TCompl {
    QString xCaracAd;
    QString xCaracSer;
    QString xEmi;
    TFluxo fluxo;
    TEntrega Entrega;
    QString origCalc;
    QString destCalc;
    QString xObs;
    TObsContCollection ObsCont;
    TObsContCollection ObsFisco;
};

struct TEmit {
    QString CNPJ;
    QString IE;
    QString IEST;
    QString xNome;
    QString xFant;
    TEnderEmit enderEmit;
    TCRT CRT{};
};

// The root taker of a CT-e OS or a simplified CT-e.
struct TToma {
    QString CNPJCPF;
    QString IE;
    QString xNome;
    QString xFant;
    QString fone;
    TEndereco enderToma;
    QString email;
    TpcteTomador Toma{}; // simplified CT-e, tag toma
    TpcnindIEDest indIEToma{};
    QString ISUF;
};

// A place given by its holder and address: locColeta, locEnt.
struct TLocColeta : TLogradouroDFe {
    QString CNPJCPF;
    QString xNome;
};
using TLocEnt = TLocColeta;

struct TRem {
    QString CNPJCPF;
    QString IE;
    QString xNome;
    QString xFant;
    QString fone;
    TEndereco enderReme;
    QString email;
    TLocColeta locColeta;
};

struct TExped {
    QString CNPJCPF;
    QString IE;
    QString xNome;
    QString fone;
    TEndereco enderExped;
    QString email;
};

struct TReceb {
    QString CNPJCPF;
    QString IE;
    QString xNome;
    QString fone;
    TEndereco enderReceb;
    QString email;
};

struct TDest {
    QString CNPJCPF;
    QString IE;
    QString xNome;
    QString fone;
    QString ISUF;
    TEndereco enderDest;
    QString email;
    TLocEnt locEnt;
};

} // namespace qelt::fiscal::cte
