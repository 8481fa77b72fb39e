#pragma once
#include "fiscal/core/certificados/Signature.h"
#include "fiscal/core/tabelas/ConversaoDFe.h"
#include "fiscal/sat/cfe/CFeTexto.h"
#include "fiscal/sat/cfe/Currency.h"
#include "fiscal/sat/cfe/Lista.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>

// The CF-e SAT held in memory: the coupon a SAT or MF-e device signs for a retail sale.
// The groups are plain data named as the layout's elements; the model validates nothing.
// Money, rates and versions are Currency, quantities and unit prices double.
namespace qelt::fiscal::cfe {

struct TInfCFe {
    Currency versao;         // layout of the CF-e
    Currency versaoDadosEnt; // layout of the sale data sent to the device
    int versaoSB = 0;        // the device's resident program
    QString ID;              // after reading, the 44-digit access key alone
    bool operator==(const TInfCFe&) const = default;
};

struct Tide {
    int cUF = 0;
    int cNF = 0;
    int modelo = 0;
    int nserieSAT = 0;
    int nCFe = 0;
    QDateTime dhEmi; // null: the zero date
    int cDV = 0;
    TpcnTipoAmbiente tpAmb = taHomologacao;
    QString CNPJ; // of the developer of the point-of-sale application
    QString signAC;
    QString assinaturaQRCODE;
    int numeroCaixa = 0;

    QDate dEmi() const { return ParteData(dhEmi); }
    QTime hEmi() const { return ParteHora(dhEmi); }
    void SetdEmi(const QDate& data) { dhEmi = ComData(dhEmi, data); }
    void SethEmi(const QTime& hora) { dhEmi = ComHora(dhEmi, hora); }
    bool operator==(const Tide&) const = default;
};

struct TenderEmit {
    QString xLgr;
    QString nro;
    QString xCpl;
    QString xBairro;
    QString xMun;
    int CEP = 0;
    bool operator==(const TenderEmit&) const = default;
};

struct TEmit {
    QString CNPJ;
    QString xNome;
    QString xFant;
    TenderEmit EnderEmit;
    QString IE;
    QString IM;
    TpcnRegTrib cRegTrib = RTSimplesNacional;
    TpcnRegTribISSQN cRegTribISSQN = RTISSNenhum;
    TpcnindRatISSQN indRatISSQN = irSim;
    bool operator==(const TEmit&) const = default;
};

struct TDest {
    QString CNPJCPF;
    QString xNome;
    bool operator==(const TDest&) const = default;
};

struct TEntrega {
    QString xLgr;
    QString nro;
    QString xCpl;
    QString xBairro;
    QString xMun;
    QString UF;
    bool operator==(const TEntrega&) const = default;
};

struct TobsFiscoDetCollectionItem {
    QString xCampoDet;
    QString xTextoDet;
    bool operator==(const TobsFiscoDetCollectionItem&) const = default;
};
using TobsFiscoDetCollection = TListaCFe<TobsFiscoDetCollectionItem>;

struct TProd {
    QString cProd;
    QString cEAN;
    bool EhCombustivel = false;
    QString xProd;
    QString NCM;
    QString CEST;
    QString CFOP;
    QString uCom;
    double qCom = 0;
    double vUnCom = 0;
    Currency vProd;
    TpcnindRegra indRegra = irArredondamento;
    Currency vDesc;
    Currency vOutro;
    Currency vItem;
    Currency vRatDesc;
    Currency vRatAcr;
    TobsFiscoDetCollection obsFiscoDet;
    int cANP = 0; // fuel code of the petroleum agency
    bool operator==(const TProd&) const = default;
};

struct TICMS {
    TpcnOrigemMercadoria orig = oeNacional;
    TpcnCSTIcms CST = cst00;
    TpcnCSOSNIcms CSOSN = csosnVazio;
    Currency pICMS;
    Currency vICMS;
    bool operator==(const TICMS&) const = default;
};

struct TPIS {
    TpcnCstPis CST = pis01;
    Currency vBC;
    Currency pPIS;
    Currency vPIS;
    Currency qBCProd;
    Currency vAliqProd;
    bool operator==(const TPIS&) const = default;
};

struct TPISST {
    Currency vBc;
    Currency pPis;
    Currency qBCProd;
    Currency vAliqProd;
    Currency vPIS;
    bool operator==(const TPISST&) const = default;
};

struct TCOFINS {
    TpcnCstCofins CST = cof01;
    Currency vBC;
    Currency pCOFINS;
    Currency vCOFINS;
    Currency vAliqProd;
    Currency qBCProd;
    bool operator==(const TCOFINS&) const = default;
};

struct TCOFINSST {
    Currency vBC;
    Currency pCOFINS;
    Currency qBCProd;
    Currency vAliqProd;
    Currency vCOFINS;
    bool operator==(const TCOFINSST&) const = default;
};

struct TISSQN {
    Currency vDeducISSQN;
    Currency vBC;
    Currency vAliq;
    Currency vISSQN;
    int cMunFG = 0;
    QString cListServ;
    QString cServTribMun;
    int cNatOp = 0; // 1 or more: a service item, taxed by ISSQN instead of ICMS
    TpcnindIncentivo indIncFisc = iiNao;
    bool operator==(const TISSQN&) const = default;
};

struct TImposto {
    Currency vItem12741; // approximate taxes of the item
    TICMS ICMS;
    TPIS PIS;
    TPISST PISST;
    TCOFINS COFINS;
    TCOFINSST COFINSST;
    TISSQN ISSQN;
    bool operator==(const TImposto&) const = default;
};

struct TDetCollectionItem {
    int nItem = 0;
    TProd Prod;
    TImposto Imposto;
    QString infAdProd;
    bool operator==(const TDetCollectionItem&) const = default;
};
using TDetCollection = TListaCFe<TDetCollectionItem>;

struct TICMSTot {
    Currency vICMS;
    Currency vProd;
    Currency vDesc;
    Currency vPIS;
    Currency vCOFINS;
    Currency vPISST;
    Currency vCOFINSST;
    Currency vOutro;
    bool operator==(const TICMSTot&) const = default;
};

struct TISSQNtot {
    Currency vBC;
    Currency vISS;
    Currency vPIS;
    Currency vCOFINS;
    Currency vPISST;
    Currency vCOFINSST;
    bool operator==(const TISSQNtot&) const = default;
};

struct TDescAcrEntr {
    Currency vDescSubtot;
    Currency vAcresSubtot;
    bool operator==(const TDescAcrEntr&) const = default;
};

struct TTotal {
    TICMSTot ICMSTot;
    Currency vCFe;
    TISSQNtot ISSQNtot;
    TDescAcrEntr DescAcrEntr;
    Currency vCFeLei12741;
    bool operator==(const TTotal&) const = default;
};

struct TMPCollectionItem {
    TpcnCodigoMP cMP = mpDinheiro;
    Currency vMP;
    int cAdmC = 0; // card acquirer
    QString cAut;  // authorisation number
    bool operator==(const TMPCollectionItem&) const = default;
};

// The payments, with the change.
class TMPCollection : public TListaCFe<TMPCollectionItem> {
public:
    Currency vTroco;
    void Clear() {
        TListaCFe<TMPCollectionItem>::Clear();
        vTroco = 0;
    }
    bool operator==(const TMPCollection& outra) const {
        return vTroco == outra.vTroco && TListaCFe<TMPCollectionItem>::operator==(outra);
    }
};

struct TobsFiscoCollectionItem {
    QString xCampo;
    QString xTexto;
    bool operator==(const TobsFiscoCollectionItem&) const = default;
};
using TobsFiscoCollection = TListaCFe<TobsFiscoCollectionItem>;

struct TInfAdic {
    QString infCpl;
    TobsFiscoCollection obsFisco; // inside infAdic: layout 0.07 and earlier
    bool operator==(const TInfAdic&) const = default;
};

class TCFe {
public:
    TCFe();
    TCFe(const TCFe&) = delete;
    TCFe& operator=(const TCFe&) = delete;

    TInfCFe infCFe;
    Tide ide;
    TEmit Emit;
    TDest Dest;
    TEntrega Entrega;
    TDetCollection Det;
    QString NomeArquivo;
    bool RetirarAcentos = true;
    bool RetirarEspacos = true;
    bool IdentarXML = false;
    int TamanhoIdentacao = 3;
    TTotal Total;
    TMPCollection Pagto;
    TInfAdic InfAdic;
    TobsFiscoCollection obsFisco; // at the level of infCFe: layout 0.08 and later
    TSignature signature;
    bool AjustarTagNro = true;

    const QByteArray& XMLOriginal() const { return xmlOriginal_; }

    // Everything, the configuration included; the writer settings stay.
    void Clear();
    // What belongs to one sale; keeps infCFe, emit and the configuration fields of ide.
    void ClearSessao();

    // The sale data for the device (true) or the complete CF-e (false), as UTF-8 bytes
    // behind the XML declaration; also kept as XMLOriginal.
    QByteArray GerarXML(bool ApenasTagsAplicacao = false);
    // XMLOriginal, else the complete CF-e generated now.
    QByteArray GetAsXMLString();
    QByteArray AsXMLString() { return GetAsXMLString(); }
    // Reads a CF-e or sale data into the model; XMLOriginal becomes the given bytes only
    // when the reading succeeded.
    void SetXMLString(const QByteArray& AValue);

    bool LoadFromFile(const QString& AFileName);
    // The program's INI form of a CF-e, as text or as a file name (see CFeIni.h).
    bool LoadFromIni(const QString& IniArquivoOuString);
    bool SaveToFile(const QString& AFileName);

private:
    QByteArray xmlOriginal_;
};

// A batch of coupons.
using TLoteCFeCollection = TListaCFe<TCFe>;

} // namespace qelt::fiscal::cfe
