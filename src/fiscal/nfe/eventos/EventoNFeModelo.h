#pragma once
#include "fiscal/core/documentos/DFeException.h"
#include "fiscal/core/documentos/EventosDFe.h"
#include "fiscal/nfe/modelo/Colecao.h"
#include "fiscal/nfe/modelo/ConversaoNFe.h"
#include "fiscal/nfe/modelo/Partes.h" // TautXMLCollection, shared with the note

#include <QByteArray>
#include <QDateTime>
#include <QString>

// One NF-e event and its outcome, apart from any XML: every kind shares the same detail
// group and uses only some of its fields (the request writer decides which).
namespace qelt::fiscal::nfe {

class EventoException : public EVizeException {
public:
    using EVizeException::EVizeException;
};

// The conditions of use the layout demands, word for word, in every correction letter.
QString CondicaoUsoCCe();

// EPEC recipient.
struct TDestinatario : TGrupo<TDestinatario> {
    QString UF; // "EX" abroad
    QString CNPJCPF;
    QString idEstrangeiro;
    QString IE;
    bool operator==(const TDestinatario&) const = default;
};

struct TitemPedidoCollectionItem : TGrupo<TitemPedidoCollectionItem> {
    int numItem = 0;
    double qtdeItem = 0;
    bool operator==(const TitemPedidoCollectionItem&) const = default;
};
using TitemPedidoCollection = TColecao<TitemPedidoCollectionItem>;

// One payment of a financial reconciliation.
struct TdetPagCollectionItem : TGrupo<TdetPagCollectionItem> {
    TpcnIndicadorPagamento indPag{};
    TpcnFormaPagamento tPag{};
    QString xPag;
    double vPag = 0;
    QDateTime dPag;
    QString CNPJPag;
    QString UFPag;
    QString CNPJIF;
    TpcnBandeiraCartao tBand{};
    QString cAut;
    QString CNPJReceb;
    QString UFReceb;
    bool operator==(const TdetPagCollectionItem&) const = default;
};
using TdetPagCollection = TColecao<TdetPagCollectionItem>;

// The detail group of every kind of event.
class TDetEvento : public TGrupo<TDetEvento> {
public:
    QString versao;
    QString descEvento;
    QString xCorrecao;
    const QString& xCondUso() const { return xCondUso_; }
    // The empty text stores the standard conditions of use instead.
    void SetxCondUso(const QString& valor) { xCondUso_ = valor.isEmpty() ? CondicaoUsoCCe() : valor; }
    QString nProt;
    QString xJust;
    int cOrgaoAutor = 0;
    TpcnTipoAutor tpAutor{};
    QString verAplic;
    QString chNFeRef;
    QDateTime dhEmi;
    TpcnTipoNFe tpNF{};
    QString IE;
    TDestinatario dest;
    double vNF = 0;
    double vICMS = 0;
    double vST = 0;
    TitemPedidoCollection itemPedido;
    QString idPedidoCancelado;
    QDateTime dhEntrega;
    QString nDoc;
    QString xNome;
    double latGPS = 0;
    double longGPS = 0;
    QString hashComprovante;
    QDateTime dhHashComprovante;
    QString nProtEvento;
    TautXMLCollection autXML;
    TAutorizacao tpAutorizacao{};
    QDateTime dhTentativaEntrega;
    int nTentativa = 0;
    TtpMotivo tpMotivo{};
    QString xJustMotivo;
    QString hashTentativaEntrega;
    QDateTime dhHashTentativaEntrega;
    QString UF;
    TdetPagCollection detPag;
    bool operator==(const TDetEvento&) const = default;

private:
    QString xCondUso_;
};

// One event: its identification and its detail.
class TInfEvento : public TGrupo<TInfEvento> {
public:
    QString id;
    // 0 reads as the state code at the head of the key (0 when that is no number).
    int cOrgao() const;
    void SetcOrgao(int valor) { cOrgao_ = valor; }
    TpcnTipoAmbiente tpAmb{};
    QString CNPJ;
    QString chNFe;
    QDateTime dhEvento;
    TpcnTpEvento tpEvento{};
    int nSeqEvento = 0;
    QString versaoEvento;
    TDetEvento detEvento;

    // The description the layout fixes for the kind (empty for kinds without one).
    QString DescEvento() const;
    // The six-digit code of the kind; empty when it has none.
    QString TipoEvento() const;
    // The printable name of a kind, "Não Definido" for one without.
    static QString DescricaoTipoEvento(TpcnTpEvento TipoEvento);
    bool operator==(const TInfEvento&) const = default;

private:
    int cOrgao_ = 0;
};

struct TRetchNFePendCollectionItem : TGrupo<TRetchNFePendCollectionItem> {
    QString ChavePend;
    bool operator==(const TRetchNFePendCollectionItem&) const = default;
};
using TRetchNFePendCollection = TColecao<TRetchNFePendCollectionItem>;

// The outcome of one event as the authority registered it.
struct TRetInfEvento : TGrupo<TRetInfEvento> {
    QString Id;
    QString NomeArquivo;
    TpcnTipoAmbiente tpAmb{};
    QString verAplic;
    int cOrgao = 0;
    int cStat = 0;
    QString xMotivo;
    QString chNFe;
    TpcnTpEvento tpEvento{};
    QString xEvento;
    int nSeqEvento = 0;
    QString CNPJDest;
    QString emailDest;
    int cOrgaoAutor = 0;
    QDateTime dhRegEvento;
    QString nProt;
    TRetchNFePendCollection chNFePend;
    QByteArray XML;
    bool operator==(const TRetInfEvento&) const = default;
};

} // namespace qelt::fiscal::nfe
