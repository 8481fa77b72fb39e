// The uniform order's own rules: generated pieces, colours, the discount on the subtotal,
// finishing and the artwork images.
#include "orders/OrdemServico.h"
#include "orders/TabelasOS.h"
#include "platform/brasil/Arredondamento.h"
#include "platform/data/Query.h"

namespace qelt::orders {

int TServicoOrdemServico::ContagemPecas(const QString& texto) {
    bool ok = false;
    const int n = texto.trimmed().toInt(&ok);
    return ok && n >= 0 ? n : 1;
}

void TServicoOrdemServico::GeraPecas(int ordem, const QString& contagem) {
    const int n = ContagemPecas(contagem);
    if (n == 0) return;
    if (n > 9999) throw EOrdemServico(QStringLiteral("Quantidade maior que o permitido!"));
    const int produto = Ordem(ordem).value("FK_PRODUTO").toInt();
    data::TConnection& banco = sessao_.Banco();
    data::TTransactionGuard guarda(banco);
    for (int i = 1; i <= n; ++i) {
        TLinhaOS p = NovaLinha(ordem, QString());
        if (produto > 0) p["FK_PRODUTO"] = produto;
        p["TAMANHO"] = QStringLiteral("M");
        p["NUMERO"] = QString::number(i);
        insereLinha(p);
        moveEstoque(nullptr, &p);
    }
    gravaTotais(ordem);
    guarda.Commit();
}

void TServicoOrdemServico::ColorePeca(int linha, const QString& cor) {
    data::TTransactionGuard guarda(sessao_.Banco());
    AtualizaOS(sessao_.Banco(), QStringLiteral("OS_DETALHE"), linha, {{"COR", cor}});
    guarda.Commit();
}

void TServicoOrdemServico::LimpaCores(int ordem) {
    data::TTransactionGuard guarda(sessao_.Banco());
    data::ExecStatement(sessao_.Banco(),
                        QStringLiteral("UPDATE OS_DETALHE SET COR = 'Branco' WHERE FK_OS_MASTER = :O"),
                        {{"O", ordem}});
    guarda.Commit();
}

void TServicoOrdemServico::DescontoUniformePorPercentual(TLinhaOS& o) {
    const double sub = o.value("SUBTOTAL").toDouble();
    o["VL_DESC_SERVICOS"] = br::ArredondarMeioAcima(sub * o.value("DESC_PERC_SERVICOS").toDouble() / 100, 2);
    o["TOTAL_GERAL"] = br::ArredondarMeioAcima(sub - o.value("VL_DESC_SERVICOS").toDouble(), 2);
}

void TServicoOrdemServico::DescontoUniformePorValor(TLinhaOS& o) {
    const double sub = o.value("SUBTOTAL").toDouble(), valor = o.value("VL_DESC_SERVICOS").toDouble();
    o["DESC_PERC_SERVICOS"] = sub > 0 ? br::ArredondarMeioAcima(valor * 100 / sub, 2) : 0.0;
    o["TOTAL_GERAL"] = br::ArredondarMeioAcima(sub - valor, 2);
}

void TServicoOrdemServico::FinalizaUniforme(int ordem) {
    ConfereFinalizacaoUniforme(ordem);
    data::TTransactionGuard guarda(sessao_.Banco());
    AtualizaOS(sessao_.Banco(), QStringLiteral("OS_MASTER"), ordem, {{"SITUACAO", "F"}});
    guarda.Commit();
}

void TServicoOrdemServico::ConfereFinalizacaoUniforme(int ordem) const {
    const TLinhaOS o = Ordem(ordem);
    if (o.value("SITUACAO").toString() == QLatin1String("C"))
        throw EOrdemServico(QStringLiteral("Não é possível alterar OS Cancelada!"));
    if (data::ExecScalar(sessao_.Banco(),
                         QStringLiteral("SELECT COUNT(*) FROM OS_DETALHE WHERE FK_OS_MASTER = :O"),
                         {{"O", ordem}})
            .toInt() == 0)
        throw EOrdemServico(QStringLiteral("Informe os Itens da OS!"));
    if (o.value("DATA_TERMINO").isNull())
        throw EOrdemServico(QStringLiteral("Informe a data do témino do serviço!"));
    if (o.value("FK_CLIENTE").toInt() <= 0) throw EOrdemServico(QStringLiteral("Informe o cliente!"));
}

std::vector<TLinhaOS> TServicoOrdemServico::Imagens(int ordem) const {
    const auto l = data::ExecRows(
        sessao_.Banco(),
        QStringLiteral("SELECT * FROM OS_IMAGEM WHERE FK_OS_MASTER = :O ORDER BY ITEM, CODIGO"),
        {{"O", ordem}});
    return {l.begin(), l.end()};
}

int TServicoOrdemServico::AdicionaImagem(int ordem, const QString& caminho) {
    if (caminho.trimmed().isEmpty()) return 0;
    data::TConnection& banco = sessao_.Banco();
    data::TTransactionGuard guarda(banco);
    TLinhaOS img{
        {"ITEM", data::ExecScalar(banco,
                                  QStringLiteral("SELECT COALESCE(MAX(ITEM), 0) + 1 FROM OS_IMAGEM WHERE "
                                                 "FK_OS_MASTER = :O"),
                                  {{"O", ordem}})
                     .toInt()},
        {"CAMINHO", caminho.left(250)},
        {"FK_OS_MASTER", ordem}};
    const int codigo = InsereComCodigo(banco, QStringLiteral("OS_IMAGEM"), 0, [&](int c) {
        img["CODIGO"] = c;
        InsereOS(banco, QStringLiteral("OS_IMAGEM"), img);
    });
    guarda.Commit();
    return codigo;
}

void TServicoOrdemServico::TrocaImagem(int imagem, const QString& caminho) {
    if (caminho.trimmed().isEmpty()) return;
    data::TTransactionGuard guarda(sessao_.Banco());
    AtualizaOS(sessao_.Banco(), QStringLiteral("OS_IMAGEM"), imagem, {{"CAMINHO", caminho.left(250)}});
    guarda.Commit();
}

void TServicoOrdemServico::ExcluiImagem(int imagem) {
    data::TTransactionGuard guarda(sessao_.Banco());
    data::ExecStatement(sessao_.Banco(), QStringLiteral("DELETE FROM OS_IMAGEM WHERE CODIGO = :C"),
                        {{"C", imagem}});
    guarda.Commit();
}

} // namespace qelt::orders
