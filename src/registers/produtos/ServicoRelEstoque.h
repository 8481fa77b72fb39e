#pragma once
#include "platform/data/Query.h"
#include "registers/ItemLista.h"

#include <QDate>
#include <QString>
#include <QStringList>

namespace qelt::registers {

// The choices of the stock report.
struct TFiltroRelEstoque {
    int Tipo = 0; // "Estoque com preço de custo" ... "Contagem de estoque"
    int Grupo = 0;
    QString GrupoTexto = QStringLiteral("<Todos os grupos>");
    int Marca = 0;
    bool SemVenda = false;
    QDate SemVendaDe, SemVendaAte;
    bool Cadastrado = false;
    QDate CadastroDe, CadastroAte;
    bool NaoIncluirZerados = true;
    int Ordem = 0; // "Código", "Descrição", "Quantidade"
};

// The stock report's query, template and variables, and the stock card's lists.
class TServicoRelEstoque {
public:
    static const QStringList& Tipos();
    static const QStringList& Ordens();
    static QString SQLBase();
    // The filter choices: active groups (no negative codes) and active brands, by name.
    static TListaItens Grupos(data::TConnection& conexao);
    static TListaItens Marcas(data::TConnection& conexao);
    // The template of a type ("RelEstoque.fr3" ...).
    static QString Modelo(int tipo);
    // Puts filter, grouping and order in place of "/*where*/", binds the dates and opens.
    static void Abre(data::TQuery& q, const TFiltroRelEstoque& f);
    static QString Parametro(const TFiltroRelEstoque& f);
    static QString Parametro2(const TFiltroRelEstoque& f);
    static QString Titulo(const TFiltroRelEstoque& f);

    // The stock card's six lists, each with the product as :PROD (the log has none).
    enum TListaCardex { lcCompras, lcVendas, lcCanceladas, lcNFe, lcNFCe, lcLog };
    static QString SQLCardex(TListaCardex lista);
    // The card's heading: the product's description, empty for an unknown code.
    static QString DescricaoProduto(data::TConnection& conexao, int codigo);
    // Sum of TOTAL over every row of an open list.
    static double Soma(data::TDataSet& lista);
    // "R$ " and two decimals with the system's decimal separator, no thousands separator.
    static QString Moeda(double valor);
};

} // namespace qelt::registers
