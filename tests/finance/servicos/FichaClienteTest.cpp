#include "finance/FichaCliente.h"
#include "core/servicos/ServicoFixture.h"
#include "platform/Exception.h"

using namespace qelt;
using finance::TColunaFicha;

namespace {

class Ficha : public ServicoFixture {
protected:
    void SetUp() override {
        ServicoFixture::SetUp();
        Exec("INSERT INTO EMPRESA (CODIGO, RAZAO) VALUES (1, 'LOJA')");
        Exec("UPDATE EMPRESA SET ID_PLA_CONTA_FICHA_CLI = 5 WHERE CODIGO = 1");
        Exec("INSERT INTO PESSOA (CODIGO, RAZAO, CLI, IE, ENDERECO, NUMERO, BAIRRO) VALUES (7, 'MARIA', 'S', "
             "'', '', "
             "'', '')");
        Exec("INSERT INTO PESSOA (CODIGO, RAZAO, CLI, IE, ENDERECO, NUMERO, BAIRRO) VALUES (8, 'JOSE', 'S', "
             "'', '', "
             "'', '')");
    }
    int Lanca(int pessoa, const QDate& d, qint64 entrada, qint64 saida, int empresa = 1) {
        finance::TServicoFicha s(sessao);
        finance::TLancamentoFicha l = s.Novo();
        l.Pessoa = pessoa;
        l.Emissao = d;
        l.Historico = "compra";
        l.Entrada = entrada;
        l.Saida = saida;
        l.Empresa = empresa;
        l.Conta = 1;
        l.Forma = 1;
        return s.Grava(l, entrada > 0);
    }
    qint64 SaldoTela(const finance::TFiltroFicha& f) {
        QVariantMap p;
        qelt::data::TQuery q(conn.get());
        q.SetSQL("SELECT CAST(COALESCE(SUM(ENTRADA - SAIDA), 0) * 100 AS BIGINT) FROM (" +
                 finance::TServicoFicha::SqlLista(*conn, f, 1, p).section(" ORDER BY", 0, 0) + ")");
        for (auto it = p.cbegin(); it != p.cend(); ++it)
            q.ParamByName(it.key()).Value = it.value();
        q.Open();
        return finance::TServicoFicha(sessao).SaldoAnterior(f) + q.Fields(0).AsLargeInt();
    }
};

TEST_F(Ficha, BalanceCountsTheCompanyAndTheSearchOnly) {
    const QDate hoje = QDate::currentDate();
    finance::TFiltroFicha f;
    f.Coluna = TColunaFicha::Emissao;
    f.Inicio = QDate(hoje.year(), hoje.month(), 1);
    f.Fim = hoje;
    Lanca(7, hoje, 0, 10000);
    Lanca(7, hoje, 0, 5000);
    Lanca(7, hoje, 3000, 0);
    EXPECT_EQ(SaldoTela(f), -12000);
    // before the period: counted for this company, not for another
    Lanca(8, f.Inicio.addDays(-1), 0, 1000);
    Lanca(8, f.Inicio.addDays(-1), 0, 99900, 2);
    EXPECT_EQ(finance::TServicoFicha(sessao).SaldoAnterior(f), -1000);
    // a customer search narrows the opening balance too
    f.Coluna = TColunaFicha::Cliente;
    f.Texto = "MAR";
    EXPECT_EQ(finance::TServicoFicha(sessao).SaldoAnterior(f), 0);
    // "10,5" on the credits column
    f.Coluna = TColunaFicha::Entrada;
    f.Texto = "10,5";
    QVariantMap p;
    EXPECT_TRUE(finance::TServicoFicha::SqlLista(*conn, f, 1, p).contains("PC.ENTRADA >= :VALOR"));
    EXPECT_DOUBLE_EQ(p["VALOR"].toDouble(), 10.5);
}

TEST_F(Ficha, CreditWritesAndDeletesItsCashRowAndGuardsSaleEntries) {
    finance::TServicoFicha s(sessao);
    finance::TLancamentoFicha l = s.Novo();
    EXPECT_EQ(l.Plano, 5);
    EXPECT_EQ(finance::TServicoFicha::ValidaCredito(l)->Mensagem, "Selecione o Cliente!");
    l.Pessoa = 7;
    l.Conta = 1;
    l.Forma = 1;
    EXPECT_EQ(finance::TServicoFicha::ValidaCredito(l)->Mensagem, "Informe o Histórico!");
    l.Historico = "pagamento";
    EXPECT_EQ(finance::TServicoFicha::ValidaCredito(l)->Mensagem, "Digite o Valor!");
    l.Entrada = 2500;
    const int c = s.Grava(l, true);
    EXPECT_EQ(Sql("SELECT DOC || '|' || HISTORICO || '|' || TIPO_MOVIMENTO FROM CAIXA").toString(),
              QString("NT.%1|NOTA Nº%1 MARIA|RE").arg(c));
    l = s.Le(c);
    l.Entrada = 3000;
    s.Grava(l, true); // the same row rewritten
    EXPECT_EQ(Sql("SELECT COUNT(*) || '|' || CAST(SUM(ENTRADA) AS VARCHAR(20)) FROM CAIXA").toString(),
              "1|30.00");
    s.Exclui(c);
    EXPECT_EQ(Sql("SELECT COUNT(*) FROM CAIXA").toInt(), 0);

    finance::TLancamentoFicha venda;
    venda.Venda = 42;
    EXPECT_TRUE(
        finance::TServicoFicha::RecusaEdicao(venda).startsWith("Lançamento gerado pela VENDA Nº42\r"));
    EXPECT_TRUE(finance::TServicoFicha::RecusaExclusao(venda).endsWith("É necessário Cancelar a Venda!"));
    finance::TLancamentoFicha automatico;
    automatico.Bloqueado = true;
    EXPECT_EQ(finance::TServicoFicha::RecusaEdicao(automatico),
              "Não é possivel alterar lançamento automático!");
    EXPECT_EQ(finance::TServicoFicha::RecusaExclusao(automatico), "");
    EXPECT_FALSE(finance::TLancamentoFicha{}.Debito()); // 0 and 0 opens the credit form
}

} // namespace
