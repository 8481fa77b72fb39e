#pragma once
#include "core/Sessao.h"
#include "platform/data/Query.h"

#include <QVariantMap>
#include <optional>

namespace qelt::registers {

// The key of a taxation rule (the company comes from the session's company switch).
struct TChaveTribNcm {
    QString Ncm, Origem, Destino;
    int Cfop = 0;
};

struct TCfopFiscal {
    int Codigo = 0;
    QString Tipo, Operacao;
};

// A code resolved from a code field: the code and the text the field shows.
struct TCodigoResolvido {
    QString Codigo, Texto;
};

enum class TTabelaCodigo { CstIcms, Csosn, PisCofinsEntrada, PisCofinsSaida, Ipi };

// Outcome of the list's CFOP check: the message (empty: passed) and where the focus goes.
struct TChecagemCfop {
    enum TFoco { Pesquisar, Cfop, Origem, Fica } Foco = Pesquisar;
    QString Mensagem;
    bool Passou() const { return Mensagem.isEmpty(); }
};

// The taxation rules by NCM (TB_TRIBNCM) and the code tables their screens read.
class TServicoTribNcm {
public:
    explicit TServicoTribNcm(core::TSessao sessao) : sessao_(std::move(sessao)) {}

    static const QStringList& Colunas(); // every column but the key and ISSQN

    // 0 when the company shares its rules (USAR_TRIB_TODAS_EMP = "S"), else the company.
    int EmpresaRegra();
    QString UfEmpresa();

    std::optional<QVariantMap> Le(const TChaveTribNcm& chave);
    // Writes the rule (every column of `valores` but the key): true when it was new.
    bool Grava(const TChaveTribNcm& chave, const QVariantMap& valores);
    // Whether any rule of this operation, whatever its CFOP and company, is the PDV one.
    bool PdvOcupado(const QString& ncm, const QString& origem, const QString& destino);

    std::optional<TCfopFiscal> Cfop(int codigo);
    // The list's check of a typed CFOP against origin and destination; keeps the two
    // operation settings for the CFOP lookup.
    TChecagemCfop ConfereCfop(const QString& origem, const QString& destino, const QString& cfop,
                              QString& cfopEouS, QString& cfopEstInt);

    // The first row whose "code - description" contains the text; `eOuS` picks the IPI type.
    std::optional<TCodigoResolvido> Resolve(TTabelaCodigo tabela, const QString& texto,
                                            const QString& eOuS = {});

    // The list's query: rules of the company, narrowed by the non-blank fields.
    void PreparaBusca(data::TQuery& q, const TChaveTribNcm& filtro, const QString& cfopTexto, bool vendaPdv,
                      bool comDescricao = false);
    void PreparaProdutos(data::TQuery& q, const QString& ncm);
    void PreparaProdutosImpressao(data::TQuery& q, const QString& ncm, bool vendaPdv);

    // The reduction table: the reduction for a reduced rate, and the reverse; empty when
    // the pair is not in the table.
    static QString ReducaoDaAliquota(const QString& aliquota, const QString& reduzida);
    static QString AliquotaDaReducao(const QString& aliquota, const QString& reducao);

private:
    core::TSessao sessao_;
};

} // namespace qelt::registers
