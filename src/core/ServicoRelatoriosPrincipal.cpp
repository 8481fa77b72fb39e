#include "core/ServicoRelatoriosPrincipal.h"

#include <QSqlQuery>

namespace qelt::core {

namespace {
const QString kSqlComposicaoMestre = QStringLiteral(
    "SELECT CODIGO, DESCRICAO, QTD_ATUAL, PR_VENDA FROM PRODUTO WHERE COMPOSICAO = 'S' ORDER BY DESCRICAO");
const QString kSqlComposicaoDetalhe = QStringLiteral(
    "SELECT C.ID_PRODUTO, P.DESCRICAO, C.QUANTIDADE, C.PRECO FROM PRODUTO_COMPOSICAO C "
    "LEFT JOIN PRODUTO P ON P.CODIGO = C.ID_PRODUTO WHERE C.FK_PRODUTO = :CODIGO ORDER BY P.DESCRICAO");
} // namespace

const QVector<TRelatorioPrincipal>& TServicoRelatoriosPrincipal::Relatorios() {
    static const QVector<TRelatorioPrincipal> relatorios = {
        {QStringLiteral("MnListaSPCCCF"), true, QStringLiteral("frxDBRestricoes"),
         QStringLiteral("RelRestricoes.fr3"),
         QStringLiteral(
             "SELECT * FROM PESSOA WHERE (CLI = 'S' AND SPC = 'S') OR (CCF = 'S') ORDER BY RAZAO")},
        {QStringLiteral("MnEstoqueNegativo"), false, QStringLiteral("frxDBEstoqueNegativoR"),
         QStringLiteral("RelEstoqueNegativoR.fr3"),
         QStringLiteral("SELECT * FROM PRODUTO WHERE QTD_ATUAL < 0 ORDER BY DESCRICAO")},
        {QStringLiteral("MnEstoqueMinimo"), false, QStringLiteral("frxDBEstoqueMinimo"),
         QStringLiteral("RelEstoqueMinimo.fr3"),
         QStringLiteral("SELECT * FROM PRODUTO WHERE QTD_ATUAL < QTD_MIN ORDER BY DESCRICAO")},
        {QStringLiteral("MnListaConfEstoque"), false, QStringLiteral("frxDBConferencia"),
         QStringLiteral("RelEstoqueConf.fr3"),
         QStringLiteral("SELECT * FROM PRODUTO WHERE ATIVO = 'S' ORDER BY DESCRICAO")},
        {QStringLiteral("MnRelatoriodeEstoqueGrade"), false, QStringLiteral("frxDBEstoqueGrade"),
         QStringLiteral("RelEstoqueGrade.fr3"),
         QStringLiteral("SELECT P.CODIGO, P.DESCRICAO, G.DESCRICAO AS GRADE, G.QTD, G.PRECO FROM PRODUTO P "
                        "LEFT JOIN PRODUTO_GRADE G ON G.FK_PRODUTO = P.CODIGO WHERE P.GRADE = 'S' "
                        "ORDER BY P.DESCRICAO")},
    };
    return relatorios;
}

bool TServicoRelatoriosPrincipal::preparaSe(const QString& sql) const {
    QSqlQuery q(sessao_.Banco().Database());
    return q.prepare(sql);
}

bool TServicoRelatoriosPrincipal::Pronto(const TRelatorioPrincipal& relatorio) const {
    return preparaSe(relatorio.Sql);
}

bool TServicoRelatoriosPrincipal::ComposicaoPronta() const {
    return preparaSe(kSqlComposicaoMestre) && preparaSe(kSqlComposicaoDetalhe);
}

void TServicoRelatoriosPrincipal::Prepara(const TRelatorioPrincipal& relatorio,
                                          data::TQuery& consulta) const {
    consulta.SetConnection(&sessao_.Banco());
    consulta.SetSQL(relatorio.Sql);
}

void TServicoRelatoriosPrincipal::PreparaComposicao(data::TQuery& mestre, data::TQuery& detalhe) const {
    mestre.SetConnection(&sessao_.Banco());
    mestre.SetSQL(kSqlComposicaoMestre);
    detalhe.SetConnection(&sessao_.Banco());
    detalhe.SetSQL(kSqlComposicaoDetalhe);
}

} // namespace qelt::core
