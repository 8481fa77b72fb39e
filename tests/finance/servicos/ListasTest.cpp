#include "finance/Listas.h"
#include "core/servicos/ServicoFixture.h"
#include "finance/Lancamentos.h"

using namespace qelt;
using finance::TLado;

namespace {

class Listas : public ServicoFixture {
protected:
    static QStringList Textos(const QVector<finance::TItemLista>& l) {
        QStringList t;
        for (const auto& i : l)
            t << QString::number(i.Codigo) + ":" + i.Texto + (i.Natureza.isEmpty() ? "" : "/" + i.Natureza);
        return t;
    }
};

TEST_F(Listas, ChoicesKeepTheirFiltersAndOrder) {
    Exec("INSERT INTO PLANO (CODIGO, DESCRICAO, DC) VALUES (1, 'VENDAS', 'C')");
    Exec("INSERT INTO PLANO (CODIGO, DESCRICAO, DC) VALUES (2, 'ALUGUEL', 'D')");
    Exec("INSERT INTO PLANO (CODIGO, DESCRICAO, DC) VALUES (3, 'JUROS RECEBIDOS', 'C')");
    Exec("INSERT INTO CONTAS (CODIGO, DESCRICAO, TIPO) VALUES (1, 'CAIXA GERAL', 'X')");
    Exec("INSERT INTO CONTAS (CODIGO, DESCRICAO, TIPO) VALUES (2, 'SUBCAIXA 01', 'S')");
    Exec("INSERT INTO CONTAS (CODIGO, DESCRICAO) VALUES (3, 'BANCO')"); // no kind: offered
    Exec("INSERT INTO FORMA_PAGAMENTO (CODIGO, DESCRICAO, TIPO) VALUES (1, 'DINHEIRO', 'D')");
    Exec("INSERT INTO FORMA_PAGAMENTO (CODIGO, DESCRICAO, TIPO) VALUES (2, 'FICHA', 'F')");
    Exec("INSERT INTO FORMA_PAGAMENTO (CODIGO, DESCRICAO, TIPO) VALUES (3, 'NOTA A PRAZO', 'N')");
    Exec("INSERT INTO FORMA_PAGAMENTO (CODIGO, DESCRICAO) VALUES (4, 'CHEQUE')");

    const finance::TServicoListas s(sessao);
    EXPECT_EQ(Textos(s.Planos("C")), QStringList({"3:JUROS RECEBIDOS/C", "1:VENDAS/C"}));
    EXPECT_EQ(Textos(s.Planos("D")), QStringList({"2:ALUGUEL/D"}));
    // the cash entry form needs every entry with its nature to lock entrada or saida
    EXPECT_EQ(Textos(s.Planos()), QStringList({"2:ALUGUEL/D", "3:JUROS RECEBIDOS/C", "1:VENDAS/C"}));
    EXPECT_EQ(Textos(s.Contas()), QStringList({"3:BANCO", "1:CAIXA GERAL"}));
    EXPECT_EQ(Textos(s.FormasPagamento()), QStringList({"4:CHEQUE", "1:DINHEIRO"}));
}

TEST_F(Listas, PeopleOfEachSideAndTheCompanyName) {
    Exec("INSERT INTO EMPRESA (CODIGO, RAZAO, FANTASIA) VALUES (1, 'LOJA LTDA', 'LOJA')");
    const auto pessoa = [this](int codigo, const QString& razao, const QString& cnpj, const QString& cli,
                               const QString& forn) {
        Exec(QString("INSERT INTO PESSOA (CODIGO, RAZAO, CNPJ, CLI, FORN, IE, ENDERECO, NUMERO, BAIRRO) "
                     "VALUES (%1, '%2', %3, '%4', '%5', '', '', '', '')")
                 .arg(codigo)
                 .arg(razao, cnpj.isEmpty() ? "NULL" : "'" + cnpj + "'", cli, forn));
    };
    pessoa(7, "MARIA", "123.456.789-09", "S", "N");
    pessoa(8, "ATACADO", "", "S", "S");
    pessoa(9, "DISTRIBUIDORA", "", "N", "S");

    const finance::TServicoListas s(sessao);
    EXPECT_EQ(Textos(s.Pessoas(TLado::Receber)), QStringList({"8:ATACADO", "7:MARIA"}));
    EXPECT_EQ(Textos(s.Pessoas(TLado::Pagar)), QStringList({"8:ATACADO", "9:DISTRIBUIDORA"}));
    // a person without a document still shows, with an empty one
    EXPECT_EQ(Textos(s.PessoasComDocumento(TLado::Receber)),
              QStringList({"8:ATACADO | ", "7:MARIA | 123.456.789-09"}));
    EXPECT_EQ(Textos(s.PessoasComDocumento(TLado::Pagar)),
              QStringList({"8:ATACADO | ", "9:DISTRIBUIDORA | "}));
    EXPECT_EQ(s.FantasiaEmpresa(1), "LOJA");
    EXPECT_EQ(s.FantasiaEmpresa(2), "");
}

TEST_F(Listas, TitleReadForTheEntryForm) {
    Exec("INSERT INTO CRECEBER (CODIGO, DATA, FKCLIENTE, DOC, DTVENCIMENTO, HISTORICO, VALOR, VRECEBIDO, "
         "FKEMPRESA, TIPO, NBOLETO) VALUES (4, '2026-03-01', 7, 'NF 10', '2026-04-01', 'VENDA', 150.35, "
         "50.10, "
         "2, 'B', 31)");
    Exec("INSERT INTO CPAGAR (CODIGO, DATA, FKFORNECE, DOC, DTVENCIMENTO, HISTORICO, VALOR, VLPAGO, "
         "FKEMPRESA) "
         "VALUES (4, '2026-03-02', 9, 'DUP 1', '2026-05-02', 'MERCADORIA', 80, 20, 1)");

    finance::TServicoLancamentos s(sessao);
    const auto r = s.Le(TLado::Receber, 4);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->Pessoa, 7);
    EXPECT_EQ(r->Data, QDate(2026, 3, 1));
    EXPECT_EQ(r->Vencimento, QDate(2026, 4, 1));
    EXPECT_EQ(r->Doc, "NF 10");
    EXPECT_EQ(r->Valor, 15035);
    EXPECT_EQ(r->Recebido, 5010);
    EXPECT_EQ(r->Empresa, 2);
    EXPECT_EQ(r->Tipo, "B");
    EXPECT_EQ(r->NumeroBoleto, 31);

    // the same code on the other side is the payable, with no kind and no boleto; the value and
    // the paid sum never swap
    const auto p = s.Le(TLado::Pagar, 4);
    ASSERT_TRUE(p);
    EXPECT_EQ(p->Pessoa, 9);
    EXPECT_EQ(p->Historico, "MERCADORIA");
    EXPECT_EQ(p->Valor, 8000);
    EXPECT_EQ(p->Recebido, 2000);
    EXPECT_EQ(p->Tipo, "");
    EXPECT_FALSE(p->NumeroBoleto);

    EXPECT_FALSE(s.Le(TLado::Receber, 5));
}

} // namespace
