/*
 * Checks customer lookup by phone, the search for a customer's open sale, the data printed on a
 * delivery order, and the quick customer register. Each test starts from the rows that SetUp
 * inserts, runs a service on the session shared with the base fixture, and confirms the outcome
 * through the service or by reading the tables. The seeded customer codes end at 42, and several
 * tests count on 43 being the next one offered.
 */
#include "VendaFixture.h"
#include "pos/mesas/ServicoDelivery.h"
#include "pos/venda/ServicoCadastroRapido.h"

using namespace qelt;

namespace {

// Customers 40 ZECA and 41 ANA share the mobile digits 987654321 (one with the area
// code); 42 BIA has another number. Company 1 is in Belém (PA), city 1501402; the city table is the installed
// one.
class Delivery : public VendaFixture {
protected:
    // The base set-up has to run first: this UPDATE changes a company row that must already exist,
    // and on an empty table it would silently change nothing.
    void SetUp() override {
        VendaFixture::SetUp();
        Exec("UPDATE EMPRESA SET UF = 'PA', CIDADE = 'BELEM', ID_CIDADE = 1501402 WHERE CODIGO = 1");
        pessoa(40, "ZECA", "91987654321");
        pessoa(41, "ANA", "987654321");
        pessoa(42, "BIA", "91911112222");
    }
    // One name fills two columns, since %2 appears twice: "ZECA" is stored as RAZAO "ZECA SILVA"
    // and FANTASIA "ZECA". The values are pasted into the statement, so a name with a quote in it
    // would break the SQL.
    void pessoa(int codigo, const char* nome, const char* celular) {
        Exec(
            QStringLiteral("INSERT INTO PESSOA (CODIGO, RAZAO, FANTASIA, IE, ENDERECO, NUMERO, BAIRRO, "
                           "COMPLEMENTO, CELULAR1) VALUES (%1, '%2 SILVA', '%2', '', 'RUA A', '1', 'CENTRO', "
                           "'FUNDOS', '%3')")
                .arg(codigo)
                .arg(nome, celular));
    }
    // Opens a sale without items and returns its code. The type is "D" even when another screen
    // name is passed, and customer 0 ends up as the walk-in customer.
    int Venda(int cliente, const QString& tela = "DELIVERY") {
        auto s = Servico();
        pos::TNovaVenda n;
        n.Tela = tela;
        n.Tipo = "D";
        n.Cliente = cliente;
        return s.InsereVenda(n);
    }
};

// The typed digits may sit anywhere in the stored number, so 987654321 matches both 91987654321
// and 987654321.
TEST_F(Delivery, PhoneSearchFindsEveryNumberHoldingTheDigitsByNickname) {
    pos::TServicoDelivery d(sessao);
    QStringList nomes;
    for (const auto& c : d.PesquisaFone("987654321"))
        nomes << c.Fantasia;
    // ZECA was inserted first and has the lower code, so this order can only come from sorting by
    // nickname.
    EXPECT_EQ(nomes, QStringList({"ANA", "ZECA"}));
    // With the area code typed, ANA's shorter number no longer contains the digits and only ZECA
    // is left.
    ASSERT_EQ(d.PesquisaFone("91987654321").size(), 1);
    EXPECT_EQ(d.PesquisaFone("91987654321").first().Codigo, 40);
    EXPECT_TRUE(d.PesquisaFone("5555").isEmpty());
    // Only the digits count: a quote is dropped, never SQL.
    EXPECT_TRUE(d.PesquisaFone("98765' OR '1'='1").isEmpty());
    // Without its punctuation this text is empty, and an empty text is contained in every number,
    // so it needs an answer of its own.
    EXPECT_TRUE(d.PesquisaFone("() -").isEmpty()) << "no digits: nobody, not everybody";

    // Any phone column, stored with its punctuation, compares by digits.
    Exec("INSERT INTO PESSOA (CODIGO, RAZAO, FANTASIA, FONE2, FONE1) VALUES (43, 'CARLA', 'CARLA', "
         "'(11) 3333-4444', '+55 (21) 98888-7777')");
    // "+55 (21) 98888-7777" reduces to 5521988887777, which still contains 21988887777, so a
    // stored country code does not hide the customer.
    for (const auto& [digitado, numero] :
         {std::pair{"1133334444", "(11) 3333-4444"}, std::pair{"21988887777", "+55 (21) 98888-7777"},
          std::pair{"21 98888-7777", "+55 (21) 98888-7777"}}) {
        const auto achados = d.PesquisaFone(digitado);
        ASSERT_EQ(achados.size(), 1) << digitado;
        EXPECT_EQ(achados.first().Codigo, 43);
        // CARLA has no CELULAR1. The result carries whichever column matched, FONE2 for the first
        // pair and FONE1 for the others.
        EXPECT_EQ(achados.first().Celular, numero) << "the number that matched, as stored";
    }

    // The quick register takes a mobile with or without its area code: the full box holds 11.
    for (const auto& [digitos, valido] :
         {std::pair{"987654321", true}, std::pair{"91987654321", true}, std::pair{"9198765432", true},
          std::pair{"98765432", false}, std::pair{"919876543210", false}, std::pair{"9876a4321", false},
          std::pair{"", false}})
        EXPECT_EQ(pos::TServicoDelivery::ValidaFone(digitos), valido) << digitos;
}

TEST_F(Delivery, OpenSaleOfACustomerAndTheCustomerLines) {
    pos::TServicoDelivery d(sessao);
    EXPECT_EQ(d.PedidoAberto(40).Venda, 0);
    const int venda = Venda(40);
    // A sale opened on another screen counts as the customer's open sale too; the result names the
    // screen so the caller can tell them apart.
    Venda(41, "HOSPEDAGEM");
    // Whatever terminal opened it.
    Exec("UPDATE VENDAS_MASTER SET TERMINAL = 'OUTRO'");
    EXPECT_EQ(d.PedidoAberto(40).Venda, venda);
    EXPECT_EQ(d.PedidoAberto(40).Tela, "DELIVERY");
    EXPECT_EQ(d.PedidoAberto(41).Tela, "HOSPEDAGEM");
    Exec(QStringLiteral("UPDATE VENDAS_MASTER SET SITUACAO = 'F' WHERE CODIGO = %1").arg(venda));
    // Venda 0 is the answer for "no open sale", both before the first sale and once the sale is
    // finished.
    EXPECT_EQ(d.PedidoAberto(40).Venda, 0);

    // The sale is already finished here, and its customer can still be read.
    const pos::TClienteVenda c = d.ClienteVenda(venda);
    EXPECT_FALSE(c.Padrao);
    EXPECT_EQ(c.Razao + "|" + c.Celular + "|" + c.Endereco + "|" + c.Numero + "|" + c.Bairro + "|" +
                  c.Complemento,
              "ZECA SILVA|91987654321|RUA A|1|CENTRO|FUNDOS");
    EXPECT_TRUE(d.ClienteVenda(Venda(0)).Padrao); // the walk-in customer

    d.GravaObservacoes(venda, QString(600, 'x'));
    // Notes longer than 580 characters are cut, not refused: 600 go in and 580 come back.
    EXPECT_EQ(d.TicketDelivery(venda).Observacoes.size(), 580);
    // the delivery person chosen on the page goes on the delivery order
    EXPECT_EQ(d.TicketDelivery(venda).Entregador, "");
    Exec("INSERT INTO ENTREGADOR (CODIGO, NOME) VALUES (7, 'JOAO MOTO')");
    // Only the code is passed; the ticket turns 7 into the name registered in ENTREGADOR.
    d.GravaEntregador(venda, 7);
    EXPECT_EQ(d.TicketDelivery(venda).Entregador, "JOAO MOTO");
}

TEST_F(Delivery, QuickRegisterOpensANewCustomerWithTheCompanysDefaults) {
    pos::TServicoCadastroRapido r(sessao);
    const pos::TPessoaRapida novo = r.Abre(0);
    EXPECT_TRUE(novo.Novo);
    // One above the highest seeded code, 42. It is only a proposal until the record is saved.
    EXPECT_EQ(novo.Codigo, 43);
    EXPECT_EQ(novo.Uf + "|" + novo.Municipio + "|" + QString::number(novo.Codmun), "PA|BELEM|1501402");
    const pos::TPessoaRapida zeca = r.Abre(40);
    EXPECT_FALSE(zeca.Novo);
    EXPECT_EQ(zeca.Razao, "ZECA SILVA");
    // A code that nobody has opens a new record instead of failing.
    EXPECT_TRUE(r.Abre(99).Novo);

    // Its own name is no duplicate; another person's is.
    EXPECT_FALSE(r.NomeDuplicado("ZECA SILVA", 40));
    // The code passed is the one left out of the search. ZECA SILVA belongs to 40, so asking on
    // behalf of 43 finds a duplicate.
    EXPECT_TRUE(r.NomeDuplicado("ZECA SILVA", 43));
}

TEST_F(Delivery, QuickRegisterChecksTheRequiredColumnsInOrder) {
    pos::TPessoaRapida p;
    p.Razao = "JOAO";
    p.Endereco = "RUA B";
    // Two spaces count as not filled in, so the check has to trim before it compares.
    p.Numero = "  ";
    p.Bairro = "CENTRO";
    p.Municipio = "BELEM";
    p.Cep = "66000000";
    p.Uf = "PA";
    struct Caso {
        // A pointer to member lets the loop blank one column per case without a branch for each.
        QString pos::TPessoaRapida::*Campo;
        const char* Mensagem;
    };
    const Caso casos[] = {{&pos::TPessoaRapida::Razao, "Digite o NOME!"},
                          {&pos::TPessoaRapida::Endereco, "Digite o ENDEREÇO!"},
                          {&pos::TPessoaRapida::Bairro, "Digite o BAIRRO!"},
                          {&pos::TPessoaRapida::Municipio, "Digite o MUNICIPIO!"},
                          {&pos::TPessoaRapida::Cep, "Digite o CEP!"},
                          {&pos::TPessoaRapida::Uf, "Digite o UF!"}};
    // The result is empty when nothing is missing, so it is asserted before being dereferenced.
    ASSERT_TRUE(pos::TServicoCadastroRapido::Faltando(p));
    EXPECT_EQ(pos::TServicoCadastroRapido::Faltando(p)->Mensagem, "Digite o NÚMERO!");
    EXPECT_EQ(pos::TServicoCadastroRapido::Faltando(p)->Coluna, "NUMERO");
    p.Numero = "10";
    EXPECT_FALSE(pos::TServicoCadastroRapido::Faltando(p));
    for (const Caso& c : casos) {
        // Each case starts from the complete record and blanks a single column, so the message can
        // only come from that column.
        pos::TPessoaRapida q = p;
        q.*c.Campo = " ";
        ASSERT_TRUE(pos::TServicoCadastroRapido::Faltando(q));
        EXPECT_EQ(pos::TServicoCadastroRapido::Faltando(q)->Mensagem, c.Mensagem);
    }
}

TEST_F(Delivery, QuickRegisterSavesWithAFreshCodeAndTheNameAsNickname) {
    pos::TServicoCadastroRapido r(sessao);
    pos::TPessoaRapida p = r.Abre(0);
    ASSERT_EQ(p.Codigo, 43);
    p.Razao = "joao lima";
    p.Numero = "10";
    p.Cep = "68625000";
    p.Celular = "91955554444";
    // Street type and name are joined and put in capitals, giving "RUA UM". The city code 9999999
    // is ignored in favour of a lookup by city and state.
    r.PreencheEndereco(p, {"Rua", "Um", "Centro", "", "Paragominas", "pa", 9999999});
    EXPECT_EQ(p.Endereco, "RUA UM");
    EXPECT_EQ(p.Codmun, 1505502); // the local table's code, not the service's
    // Another terminal took 43 meanwhile.
    pessoa(43, "OUTRO", "1");
    // The code is settled at saving time: 43 was offered but is now taken, so the record goes in
    // as 44. Callers must use the returned code, not the one they were shown.
    const int codigo = r.Grava(p);
    EXPECT_EQ(codigo, 44);
    // Joining with || gives NULL if any part is NULL, so this comparison also proves that every
    // column was filled. "SN2" is CLI, FORN and ISENTO side by side.
    EXPECT_EQ(Sql("SELECT RAZAO || '|' || FANTASIA || '|' || TIPO || '|' || CNPJ || '|' || CLI || FORN || "
                  "ISENTO || '|' || ENDERECO || '|' || MUNICIPIO || '|' || UF || '|' || CODMUN || '|' || "
                  "CELULAR1 FROM PESSOA WHERE CODIGO = 44")
                  .toString(),
              "JOAO LIMA|JOAO LIMA|FÍSICA|000.000.000-00|SN2|RUA UM|PARAGOMINAS|PA|1505502|91955554444");
    EXPECT_EQ(Sql("SELECT DT_CADASTRO FROM PESSOA WHERE CODIGO = 44").toDate(), QDate::currentDate());

    pos::TPessoaRapida desconhecida = r.Abre(44);
    r.PreencheEndereco(desconhecida, {"Rua", "Dois", "Centro", "", "Lugar Nenhum", "PA", 123});
    // A city missing from the local table leaves code 0, not the service's 123, and the record can
    // still be saved.
    EXPECT_EQ(desconhecida.Codmun, 0);
    desconhecida.Bairro = "NOVO";
    EXPECT_EQ(r.Grava(desconhecida), 44);
    EXPECT_EQ(Sql("SELECT BAIRRO || '|' || MUNICIPIO FROM PESSOA WHERE CODIGO = 44").toString(),
              "NOVO|LUGAR NENHUM");
    // The rows are 43 and 44: saving an opened customer updates its row and adds no third one.
    EXPECT_EQ(Sql("SELECT COUNT(*) FROM PESSOA WHERE CODIGO >= 43").toInt(), 2);
}

} // namespace
