#pragma once
#include "fiscal/nfe/modelo/NFe.h"

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <vector>

// The local copy of part of the tax authority's rejection rules, checked before a note is
// sent. Each rule is one row of an ordered table: its code, where it applies, a small
// predicate (how many times it fires) and its message.
namespace qelt::fiscal::nfe {

// The settings the rules read, and the current time in the configured zone.
struct TContextoRegras {
    int UFCodigo = 0;
    TpcnTipoAmbiente Ambiente = taHomologacao;
    TpcnTipoEmissao FormaEmissao = teNormal;
    QDateTime Agora;
};

// Running sums over the items and the note-level marks the total rules read.
struct TSomasRegras {
    qint64 vTotTrib = 0, vFrete = 0, vSeg = 0, vOutro = 0, vDesc = 0, vII = 0, vIPI = 0, vIPIDevol = 0;
    qint64 vICMSDeson = 0, vPISServ = 0, vCOFINSServ = 0, vPIS = 0, vCOFINS = 0;
    qint64 vBC = 0, vICMS = 0, vBCST = 0, vICMSST = 0, vFCP = 0, vFCPST = 0, vFCPSTRet = 0,
           vICMSMonoReten = 0;
    qint64 vPISST = 0, vCOFINSST = 0, vProd = 0;
    bool FaturamentoDireto = false;
    bool Importacao = false;
    bool CombustivelOutraUF = false;
};

struct TEstadoRegras {
    const TNFe& NFe;
    const TContextoRegras& Ctx;
    QDateTime R; // the moment of reception: now plus 5 minutes
    TSomasRegras Somas;
};

struct TEstadoItem {
    const TEstadoRegras& Nota;
    const TDetCollectionItem& Det;
    bool Servico;
};

// A rule of the note (E is TEstadoRegras) or of one item (TEstadoItem).
template <class E> struct TRegra {
    int Codigo;
    int (*Dispara)(const E&);
    const char* Mensagem;
};
using TRegraNota = TRegra<TEstadoRegras>;
using TRegraItem = TRegra<TEstadoItem>;

// What a predicate returns for a rule that fires at most once.
inline int Dispara(bool condicao) {
    return condicao ? 1 : 0;
}

// The message lines of the rules that fire, in order (item lines end in "[nItem: N]").
QStringList RegrasQueDisparam(const TNFe& NFe, const TContextoRegras& Ctx);
// The note's error text: empty, or "Erro(s) nas Regras de negócios da nota: " with the
// number and the lines.
QString ValidarRegrasNFe(const TNFe& NFe, const TContextoRegras& Ctx);

// Money, quantity and percentage as fixed point with four decimals.
qint64 Fixo4(double v);

// Item rules (table E) and the sums they feed.
const std::vector<TRegraItem>& RegrasItemNFCe();
const std::vector<TRegraItem>& RegrasItemTodos();
const std::vector<TRegraItem>& RegrasItemV4AteCombustivel();
const std::vector<TRegraItem>& RegrasItemV4Restantes();
void SomarItem(TEstadoRegras& e, const TDetCollectionItem& d, bool servico);

} // namespace qelt::fiscal::nfe
