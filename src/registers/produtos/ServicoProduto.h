#pragma once
#include "core/Sessao.h"
#include "platform/data/Query.h"
#include "registers/produtos/RegrasProduto.h"

#include <QVariantMap>
#include <optional>
#include <set>
#include <utility>

namespace qelt::registers {

// The company's settings the product register reads (company row and fiscal settings).
struct TConfigProduto {
    int Empresa = 0;
    QVariant LucroPadrao;
    QVariant CustoPadrao; // null: never set
    bool TabelaPreco = false;
    double AcrescPrazo = 0;
    bool Encarte = false;
    bool BloquearEstoqueNegativo = false;
    QVariantMap ImpostosPadrao; // product column -> the company's default for a new product
    QString ModeloBalanca;      // empty: the shop has no scale
    QString PrefixoBalanca;
};

struct TProdutoExistente {
    int Codigo = 0;
    QString Descricao;
};

// The rules of the product register on its dataset and detail rows. One object per open
// register: it keeps the state of the row being edited (operation, starting quantity and
// price, the variant rows posted under a provisional code).
class TServicoProduto {
public:
    explicit TServicoProduto(core::TSessao sessao);

    void LeConfiguracao();
    const TConfigProduto& Config() const { return config_; }
    TConfigProduto& Config() { return config_; }

    // Hooks the product query and its details to the rules: new-row defaults, start of
    // an edit, before and after post, cancel of a new row; variant keys, component
    // prices and totals, serials in upper case under the stored product code.
    void Prepara(data::TQuery& produto);
    void PreparaGrade(data::TQuery& grade);
    void PreparaComposicao(data::TQuery& composicao);
    void PreparaSerial(data::TQuery& serial);

    void NovoProduto(data::TDataSet& p);
    void AntesDeGravar(data::TDataSet& p);
    void DepoisDeGravar(data::TDataSet& p);
    // The one post path of the product: the row, its stock-adjustment row, the variant rows
    // it takes over and the variants it drops, in one transaction.
    void Gravar(data::TDataSet& p);

    // Save checks, in the order the save runs them.
    std::optional<TProdutoExistente> BarraDuplicada(const data::TDataSet& p);
    bool DescricaoDuplicada(const data::TDataSet& p);
    // From the CST on: the CST refusal and the required texts come back with their
    // column; a CFOP of other than four characters raises "CFOP Inválida!".
    // Prices below zero or above what their columns hold are refused the same way.
    std::optional<core::TCampoFaltando> Conferir(data::TDataSet& p, bool conferePrazo);
    // A sale price far above a shop's usual asks before the save: the question, or empty.
    static QString PerguntaPreco(const data::TDataSet& p);
    static constexpr double kPrecoAlto = 1000000.00;
    // The largest unit value an NF-e or NFC-e item carries (eleven whole digits).
    static constexpr double kMaiorPreco = 99999999999.99;
    // The grade against the stock when the register closes: the refusal, or empty.
    QString ConfereGrade(const data::TDataSet& p);

    // Presets of a tax situation: false (and nothing changed) without a preset row.
    bool AplicaPadrao(data::TDataSet& p, const QString& sigla);
    // The CEST of the first row whose NCM begins with the NCM's first three characters.
    std::optional<QString> CestDoNcm(const QString& ncm);
    bool AplicaCest(data::TDataSet& p);
    // The scale code into PREFIXO_BALANCA; the refusal's message when refused.
    TCodigoBalanca GeraCodigoBalanca(data::TDataSet& p, const QString& digitado);

    // The label and flyer queues.
    static void Etiquetas(const data::TDataSet& p, data::TDataSet& fila, int quantidade);
    static void Encarte(const data::TDataSet& p, data::TDataSet& fila);

    double Preco(int produto);
    // The group "DIVERSOS" (the lowest code when named twice); invalid when there is none.
    QVariant GrupoDiversos();
    QString vOperacao;
    double vQtdAnterior = 0;
    double vPrecoAnterior = 0;

private:
    int proximo(const QString& tabela, const QString& campo);
    void emEdicao(data::TDataSet& p);
    void registraMovimento(data::TDataSet& p);
    void esqueceProvisorios();

    core::TSessao sessao_;
    TConfigProduto config_;
    data::TDataSet* produto_ = nullptr;
    int codigoGravado_ = 0;
    std::set<int> gradesNovas_;                      // variant rows posted while the product was new
    std::set<std::pair<int, int>> composicoesNovas_; // component rows likewise (product, component)
};

// Whole label count typed by the user, clamped to 1..9999; none when not a whole number.
std::optional<int> QuantidadeEtiquetas(const QString& texto);

} // namespace qelt::registers
