#pragma once
#include "core/Sessao.h"
#include "fiscal/core/tabelas/ConversaoDFe.h"

#include <QDate>
#include <QString>
#include <QVariantMap>
#include <functional>

namespace qelt::fiscal {
class TRetDistDFeInt;
}
namespace qelt::fiscal::nfe {
class TVizeNFe;
}

namespace qelt::nfe {

// What one distribution query ended with.
struct TResultadoDistribuicao {
    int cStat = 0;
    QString xMotivo;
    int Inseridas = 0;
};

// The list of supplier notes as the screen filters it.
struct TFiltroManifesto {
    int Empresa = 0;
    int Coluna = 0; // search and order column, in grid order
    QDate Inicio, Fim;
    QString Texto;
    int Aba = 0; // "Pendentes", "Gerou Compras", "Aceitas", "Desconhecidas", "Todas"
    bool Decrescente = false;
    bool PorParte = false; // the company's PESQUISA_POR_PARTE: key and name match anywhere
};

struct TConsultaManifesto {
    QString Sql;
    QVariantMap Params;
};

struct TColunaManifesto {
    const char* Campo;
    const char* Titulo;
    int Largura; // share of the screen width in percent
};
extern const TColunaManifesto kColunasManifesto[8];
constexpr int kAbasManifesto = 5;
QString TituloAbaManifesto(int aba);

// The list query with every typed value bound; a minimum total that is no number lists nothing.
TConsultaManifesto MontaConsultaManifesto(const TFiltroManifesto& f);

// The NF-e suppliers issued to the session's company, through the national distribution and
// event services of a component the caller configured: queries, the recipient's
// manifestation, the download of the full note and the check for its purchase.
class TServicoManifestoNFe {
public:
    TServicoManifestoNFe(core::TSessao sessao, fiscal::nfe::TVizeNFe& comp);

    // New summaries since the company's last NSU; the NSU then moves to the answer's ultNSU
    // in the same transaction. A failure raises "Retorno:" + reason + "Erro:" + message.
    TResultadoDistribuicao ConsultaPorNSU();
    // The authorised summaries of one key not yet stored; "Chave Inválida" unless 44 characters.
    TResultadoDistribuicao ConsultaPorChave(const QString& chave);
    // Sends the event for the row; the row takes its situation only when the event itself was
    // registered (135, or 573 already registered), else the event's reason is raised.
    void Manifesta(int codigo, fiscal::TpcnTpEvento tipo);
    static QString SituacaoDoEvento(fiscal::TpcnTpEvento tipo);
    // Marks the row "C" when a purchase carries its key.
    bool VerificaCompra(int codigo);
    // Downloads the row's note by key and stores it; a failure raises with the two hints.
    QString BaixaXml(int codigo);
    // The row's complete note: the stored one, or downloaded when the stored one is none.
    QString XmlDaNota(int codigo);

private:
    struct TEmpresa {
        int UF = 0;
        QString CNPJ, UltimoNSU;
    };
    TEmpresa empresa() const;
    QVariantMap linha(int codigo) const;
    const fiscal::TRetDistDFeInt& resposta() const;
    // One distribution request and the summaries it brought, stored in one transaction.
    TResultadoDistribuicao distribui(const std::function<void(const TEmpresa&)>& pedido, bool porNSU);

    core::TSessao sessao_;
    fiscal::nfe::TVizeNFe& comp_;
};

} // namespace qelt::nfe
