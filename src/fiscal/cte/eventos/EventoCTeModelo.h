#pragma once
#include "fiscal/core/certificados/Signature.h"
#include "fiscal/core/documentos/DFeException.h"
#include "fiscal/cte/ConversaoCTe.h"
#include "fiscal/cte/Currency.h"
#include "fiscal/cte/Lista.h"

#include <QDateTime>
#include <QString>

// One CT-e event and its outcome, apart from any XML: every kind shares one detail record
// and uses only some of its fields (the request writer's table says which).
namespace qelt::fiscal::cte {

class EventoException : public EVizeException {
public:
    using EVizeException::EVizeException;
};

// The conditions of use of the correction letter, word for word.
QString CondicaoUsoCCeCTe();

struct TInfCorrecaoCollectionItem {
    QString grupoAlterado;
    QString campoAlterado;
    QString valorAlterado;
    int nroItemAlterado = 0; // 0: the group does not repeat
};
using TInfCorrecaoCollection = TListaCTe<TInfCorrecaoCollectionItem, "TInfCorrecaoCollection">;

struct TInfEspecieEventoCollectionItem {
    TEspecie tpEspecie{};
    Currency vEspecie;
};
using TInfEspecieCollection = TListaCTe<TInfEspecieEventoCollectionItem, "TInfEspecieCollection">;

struct TInfRemDest {
    QString CNPJCPF;
    QString IE;
    QString UF;
    QString xNome;
};

struct TInfGTVCollectionItem {
    QString nDoc;
    QString id;
    QString serie;
    QString subserie;
    QDateTime dEmi;
    int nDV = 0;
    Currency qCarga;
    TInfEspecieCollection infEspecie;
    TInfRemDest rem;
    TInfRemDest dest;
    QString placa;
    QString UF;
    QString RNTRC;
};
using TInfGTVCollection = TListaCTe<TInfGTVCollectionItem, "TInfGTVCollection">;

struct TInfEntregaCollectionItem {
    QString chNFe;
};
using TInfEntregaCollection = TListaCTe<TInfEntregaCollectionItem, "TInfEntregaCollection">;

// The MDF-e data of an event the authority registers on a CT-e.
struct TMDFe {
    QString chMDFe;
    TpcteModal modal{};
    QDateTime dhEmi;
    QString nProt;
    QDateTime dhRecbto;
};

class TDetEvento {
public:
    QString descEvento;
    QString nProt;
    QString xJust;
    QString xOBS;
    Currency vICMS;
    Currency vICMSST;
    Currency vTPrest;
    Currency vCarga;
    TpcteTomador toma{};
    QString UF;
    QString CNPJCPF;
    QString IE;
    TpcteModal modal{};
    QString UFIni;
    QString UFFim;
    TpcteTipoCTe tpCTe{};
    QDateTime dhEmi;
    QString xRegistro;
    QString nDoc;
    TInfCorrecaoCollection infCorrecao;
    const QString& xCondUso() const { return xCondUso_; }
    // Whatever is given, the fixed conditions of use are stored.
    void SetxCondUso(const QString&) { xCondUso_ = CondicaoUsoCCeCTe(); }
    TInfGTVCollection infGTV;
    QDateTime dhEntrega;
    QString xNome;
    double latitude = 0;
    double longitude = 0;
    QString hashEntrega;
    QDateTime dhHashEntrega;
    TInfEntregaCollection infEntrega;
    QString nProtCE;
    QDateTime dhTentativaEntrega;
    int nTentativa = 0;
    TtpMotivo tpMotivo{};
    QString xJustMotivo;
    QString hashTentativaEntrega;
    QDateTime dhHashTentativaEntrega;
    QString nProtIE;
    TMDFe MDFe;
    TInfRemDest emit_; // tag emit (a macro of Qt)
    int cUFTransito = 0;
    int cUnidFiscal = 0;
    QString xUnidFiscal;
    QDateTime dhPass;
    QString CPFFunc;
    QString xFunc;
    QString tpTransm;
    QString tpSentido;
    QString placa;
    QString chMDFe;
    QString SegCodBarras;

private:
    QString xCondUso_;
};

class TInfEvento {
public:
    QString Id;
    TpcnTipoAmbiente tpAmb{};
    QString CNPJ;
    // 0 reads as the state code at the head of the key (0 when that is no number).
    int cOrgao() const;
    void SetcOrgao(int valor) { cOrgao_ = valor; }
    QString chCTe;
    QDateTime dhEvento;
    TpcnTpEvento tpEvento{};
    int nSeqEvento = 0;
    QString versaoEvento;
    TDetEvento detEvento;

    // The six-digit code of the kind; empty when it has none.
    QString TipoEvento() const;
    // The short description the request writes (empty for kinds without one).
    QString DescEvento() const;
    // The printable name of any kind, "Não Definido" for one without.
    static QString DescricaoTipoEvento(TpcnTpEvento TipoEvento);

private:
    int cOrgao_ = 0;
};

struct TRetInfEvento {
    QString Id;
    TpcnTipoAmbiente tpAmb{};
    QString verAplic;
    int cOrgao = 0;
    int cStat = 0;
    QString xMotivo;
    QString chCTe;
    TpcnTpEvento tpEvento{};
    QString xEvento;
    int nSeqEvento = 0;
    QString CNPJDest;
    QString emailDest;
    QDateTime dhRegEvento;
    QString nProt;
    QString XML;
    QString NomeArquivo;
};

struct TInfEventoCollectionItem {
    TInfEvento InfEvento;
    TSignature signature; // written only when URI is set
    TRetInfEvento RetInfEvento;
    QString XML;
};
using TInfEventoCollection = TListaCTe<TInfEventoCollectionItem, "TInfEventoCollection">;

} // namespace qelt::fiscal::cte
