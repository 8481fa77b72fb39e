// The writing services a cashier reaches at the counter, called directly: by a user of the
// "Caixa" profile, by a user with no right at all and by the cashier of another till; then by
// the owner of the sale or till, or a supervisor.
#include "core/Direitos.h"
#include "core/SenhaUsuario.h"
#include "core/ServicoUsuarios.h"
#include "dfe/nfce/ServicoEmissaoNFCe.h"
#include "finance/PlanoParcelas.h"
#include "fiscal/nfe/VizeNFe.h"
#include "platform/data/Connection.h"
#include "platform/data/Query.h"
#include "pos/caixa/ServicoResumoCaixa.h"
#include "pos/devolucao/DevolucaoVenda.h"
#include "pos/fechamento/ServicoFechaVenda.h"
#include "pos/venda/ServicoComandosVenda.h"
#include "pos/venda/VendaAberta.h"
#include "support/TempDatabase.h"

#include <QDate>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

using namespace qelt;

// named, for the unity build puts this file beside the rights walk's
namespace balcao {
namespace {

// 1 the supervisor; 2 the owner: a cashier holding till A (10, batch 70) open, with the sales
// list's and the returns screen's rights; 3 a "Caixa" profile user; 4 a user with no right;
// 5 a "Caixa" profile user holding till B (11, batch 71) open.
constexpr int kSupervisor = 1, kDono = 2, kPerfilCaixa = 3, kSemDireitos = 4, kOutroCaixa = 5;
constexpr int kCaixaA = 10, kCaixaB = 11, kLoteA = 70;

class ServicosCaixa : public ::testing::Test {
protected:
    void SetUp() override {
        static int n = 0;
        conn = std::make_unique<data::TConnection>("servicoscaixa" + QString::number(++n));
        conn->SetParams({"SYSDBA", test::SenhaBanco(), "", "", db.Path()});
        conn->Open();
        const struct {
            int codigo;
            const char* login;
            const char* supervisor;
        } usuarios[] = {{kSupervisor, "CHEFE", "S"},
                        {kDono, "ANA", "N"},
                        {kPerfilCaixa, "BIA", "N"},
                        {kSemDireitos, "CAIO", "N"},
                        {kOutroCaixa, "DINA", "N"}};
        for (const auto& u : usuarios)
            Exec("INSERT INTO USUARIOS (CODIGO, LOGIN, SENHA, ECAIXA, SUPERVISOR, ATIVO) VALUES (:C, :L, :S, "
                 "'C', "
                 ":SUP, 'S')",
                 {{"C", u.codigo},
                  {"L", QString::fromLatin1(u.login)},
                  {"S", core::GeraHashSenha("SENHA123")},
                  {"SUP", QString::fromLatin1(u.supervisor)}});
        int tela = 0;
        for (const char* t : {"MnAcesso", "MnTroca", "MnAlterarSenha", "MnVendas", "MnPDV", "MnListadeVendas",
                              "MnListagemdeVendas", "MnDevolucaodeVenda", "MnResumoCaixa"})
            Exec("INSERT INTO TELAS (CODIGO, TELA, NOME) VALUES (:C, :T, :T)",
                 {{"C", ++tela}, {"T", QString::fromLatin1(t)}});
        core::TServicoUsuarios servico(Sessao(kSupervisor));
        servico.AjustaPermissoes();
        Exec("UPDATE PEMISSOES SET VISUALIZAR = 'N', INCLUIR = 'N', EDITAR = 'N', EXCLUIR = 'N' WHERE "
             "FKUSUARIO "
             "<> 1");
        for (const int u : {kDono, kPerfilCaixa, kOutroCaixa})
            servico.AplicaPerfil(u, "Caixa");
        Exec("UPDATE PEMISSOES SET VISUALIZAR = 'S', INCLUIR = 'S', EDITAR = 'S' WHERE FKUSUARIO = 2 AND "
             "FKTELA "
             "IN (SELECT CODIGO FROM TELAS WHERE TELA IN ('MnListadeVendas', 'MnDevolucaodeVenda'))");

        Exec("INSERT INTO EMPRESA (CODIGO, RAZAO, FANTASIA, CNPJ, ID_CAIXA_GERAL, COD_FPG_DINHEIRO, "
             "ID_PLANO_CONTA_DEVOLUCAO) VALUES (1, 'LOJA', 'LOJA', '11222333000181', 50, 5, 40)");
        Exec("INSERT INTO VENDAS_PARAMETROS (EMPRESA, CLIENTE_PADRAO, VERSAODF) VALUES (1, 1, 4)");
        Exec("INSERT INTO VENDAS_TERMINAIS (NOME, EH_CAIXA, SERIE) VALUES ('CAIXA1', 'S', 1)");
        Exec("INSERT INTO PESSOA (CODIGO, RAZAO, CLI, ATIVO) VALUES (1, 'CONSUMIDOR FINAL', 'S', 'S')");
        Exec("INSERT INTO PRODUTO (CODIGO, EMPRESA, DESCRICAO, UNIDADE, PR_VENDA, QTD_ATUAL) VALUES (10, 1, "
             "'ARROZ', 'UN', 9, 20)");
        Exec("INSERT INTO FORMA_PAGAMENTO (CODIGO, DESCRICAO, TIPO) VALUES (5, 'DINHEIRO', 'D')");
        // each till opened by its cashier
        for (const auto& [caixa, usuario, lote] :
             {std::tuple{kCaixaA, kDono, kLoteA}, {kCaixaB, kOutroCaixa, 71}}) {
            Exec(
                "INSERT INTO CONTAS (CODIGO, DESCRICAO, SITUACAO, ID_USUARIO, LOTE) VALUES (:C, :D, 'A', :U, "
                ":L)",
                {{"C", caixa}, {"D", caixa == kCaixaA ? "CAIXA A" : "CAIXA B"}, {"U", usuario}, {"L", lote}});
            Exec("INSERT INTO CONTAS_MOVIMENTO (CODIGO, ID_CONTA_CAIXA, HISTORICO, DATA, HORA, ENTRADA, "
                 "SAIDA, "
                 "FKVENDA, LOTE, ID_USUARIO) VALUES (:C, :CX, 'ABERTURA DE CAIXA', CURRENT_DATE, '08:00', "
                 "100, 0, "
                 "0, :L, :U)",
                 {{"C", caixa}, {"CX", caixa}, {"L", lote}, {"U", usuario}});
        }
    }

    core::TSessao Sessao(int usuario) {
        core::TSessao s(conn.get());
        s.Empresa = 1;
        s.Usuario = usuario;
        s.Terminal = "CAIXA1";
        s.Caixa = usuario == kDono ? kCaixaA : usuario == kOutroCaixa ? kCaixaB : 0;
        return s;
    }
    void Exec(const QString& sql, const QVariantMap& p = {}) { data::ExecStatement(*conn, sql, p); }
    QVariant Sql(const QString& sql, const QVariantMap& p = {}) { return data::ExecScalar(*conn, sql, p); }

    // A sale of the owner with one item of 2 x ARROZ (9,00) whose stock was taken.
    int Venda(const char* situacao, double dinheiro = 0) {
        const int v = ++vendas_;
        Exec("INSERT INTO VENDAS_MASTER (CODIGO, FKEMPRESA, FK_USUARIO, ID_CLIENTE, SITUACAO, DATA_EMISSAO, "
             "SUBTOTAL, DESCONTO, TOTAL, DINHEIRO, TROCO, ESTOQUE_BAIXADO, LOTE) VALUES (:V, 1, 2, 1, :S, "
             "CURRENT_DATE, 18, 0, 18, :D, 0, 'S', 70)",
             {{"V", v}, {"S", QString::fromLatin1(situacao)}, {"D", dinheiro}});
        Exec("INSERT INTO VENDAS_DETALHE (CODIGO, FKVENDA, ITEM, ID_PRODUTO, QTD, PRECO, VALOR_ITEM, TOTAL, "
             "SITUACAO) VALUES (:C, :V, 1, 10, 2, 9, 18, 18, :S)",
             {{"C", v * 10}, {"V", v}, {"S", QString::fromLatin1(situacao)}});
        return v;
    }
    // What any of the calls could write.
    QString Estado() {
        QStringList r;
        for (const char* sql :
             {"SELECT CODIGO, SITUACAO, DESCONTO, TOTAL, ESTOQUE_BAIXADO FROM VENDAS_MASTER ORDER BY CODIGO",
              "SELECT CODIGO, VDESCONTO, DESCONTO_ITEM, TOTAL FROM VENDAS_DETALHE ORDER BY CODIGO",
              "SELECT QTD_ATUAL FROM PRODUTO", "SELECT CODIGO, VALOR FROM CRECEBER ORDER BY CODIGO",
              "SELECT CODIGO, SAIDA FROM CAIXA ORDER BY CODIGO",
              "SELECT CODIGO, SAIDA FROM CONTAS_MOVIMENTO ORDER BY CODIGO",
              "SELECT CODIGO, SITUACAO FROM DEVOLUCAO_MASTER ORDER BY CODIGO",
              "SELECT CODIGO FROM NFCE_MASTER ORDER BY CODIGO",
              "SELECT CODIGO FROM RESUMO_CAIXA ORDER BY CODIGO"}) {
            for (const QVariantMap& l : data::ExecRows(*conn, QString::fromLatin1(sql)))
                for (const QVariant& v : l)
                    r << v.toString();
            r << "|";
        }
        return r.join(',');
    }

    test::TempDatabase db;
    std::unique_ptr<data::TConnection> conn;
    int vendas_ = 0;
};

// A cash return of the owner's finished sale, prepared by him: 1 x ARROZ at 9,00.
int Devolucao(const core::TSessao& dono, int venda) {
    pos::TDevolucaoVenda d(dono);
    d.Nova();
    d.Cabecalho().Tipo = QStringLiteral("DEVOLVE DINHEIRO");
    d.ImportarVenda(QString::number(venda));
    d.AlteraItem(d.Itens().value(0).Codigo, 1, 9);
    return d.Cabecalho().Codigo;
}

TEST_F(ServicosCaixa, EachCounterServiceRefusesTheOthersAndWorksForItsOwnerOrASupervisor) {
    using TChamada = std::function<void(const core::TSessao&, int)>;
    struct Caso {
        const char* Nome;
        std::function<int()> Prepara; // the key the call acts on
        TChamada Chamada;
        QVector<int> Podem; // who the call works for
        const char* Grava;  // what it writes, read back when it works
    };
    const auto encerra = [](pos::TDestinoVenda destino) {
        return [destino](const core::TSessao& s, int v) {
            pos::TServicoComandosVenda(s).EncerraVenda(v, destino);
        };
    };
    const Caso casos[] = {
        {"cancela a venda aberta",
         [this] { return Venda("X"); },
         encerra(pos::TDestinoVenda::Cancelada),
         {kDono, kSupervisor},
         "SELECT SITUACAO FROM VENDAS_MASTER WHERE CODIGO = :K"},
        {"congela a venda aberta",
         [this] { return Venda("X"); },
         encerra(pos::TDestinoVenda::Congelada),
         {kDono, kSupervisor},
         "SELECT SITUACAO FROM VENDAS_MASTER WHERE CODIGO = :K"},
        {"desconto no item",
         [this] { return Venda("X") * 10; },
         [](const core::TSessao& s, int item) { pos::TServicoComandosVenda(s).DescontoItem(item, 10, 1.80); },
         {kDono, kSupervisor},
         "SELECT VDESCONTO || '' FROM VENDAS_DETALHE WHERE CODIGO = :K"},
        {"gera contas a receber da venda finalizada",
         [this] {
             const int v = Venda("F");
             Exec("INSERT INTO VENDAS_FPG (CODIGO, VENDAS_MASTER, TIPO, VALOR) VALUES (:C, :V, 'F', 18)",
                  {{"C", v}, {"V", v}});
             return v;
         },
         [](const core::TSessao& s, int v) {
             finance::TServicoPlanoParcelas(s).Gera({.Opcao = "F",
                                                     .Venda = v,
                                                     .Cliente = 1,
                                                     .Valor = 1800,
                                                     .Parcelas = 2,
                                                     .Intervalo = 30,
                                                     .Base = QDate::currentDate()});
         },
         {kDono, kSupervisor},
         "SELECT COUNT(*) || ' ' || SUM(VALOR) FROM CRECEBER WHERE FK_VENDA = :K"},
        {"devolve dinheiro",
         [this] { return Devolucao(Sessao(kDono), Venda("F", 18)); },
         [](const core::TSessao& s, int d) {
             pos::TDevolucaoVenda devolucao(s);
             devolucao.Abre(d);
             devolucao.Finaliza();
         },
         // the supervisor holds no till: only the owner pays out, from his own
         {kDono},
         "SELECT ID_CONTA_CAIXA || ' ' || SAIDA FROM CONTAS_MOVIMENTO WHERE SAIDA > 0"},
        {"fechamento de caixa",
         [] { return kLoteA; },
         [](const core::TSessao& s, int lote) {
             pos::TServicoResumoCaixa(s, lote, kDono).RefazResumo(kCaixaA);
         },
         {kDono, kSupervisor},
         "SELECT COUNT(*) FROM RESUMO_CAIXA WHERE LOTE = :K AND USUARIO = 2"},
    };
    // worked out from each call: cancelled, frozen, 1,80 off, two instalments of 9,00, 9,00 out of
    // till A, and the opening's line
    const QHash<QString, QString> gravado = {
        {"cancela a venda aberta", "C"}, {"congela a venda aberta", "A"},
        {"desconto no item", "1.80"},    {"gera contas a receber da venda finalizada", "2 18.00"},
        {"devolve dinheiro", "10 9.00"}, {"fechamento de caixa", "1"}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.Nome);
        for (const int quem : {kSupervisor, kDono}) {
            if (!c.Podem.contains(quem)) continue;
            SCOPED_TRACE(quem);
            const int chave = c.Prepara();
            const QString antes = Estado();
            for (const int outro : {kPerfilCaixa, kSemDireitos, kOutroCaixa}) {
                SCOPED_TRACE(outro);
                try {
                    c.Chamada(Sessao(outro), chave);
                    ADD_FAILURE() << "accepted";
                } catch (const core::ESemDireito& e) {
                    EXPECT_EQ(e.Message(), core::MensagemSemDireito());
                } catch (const std::exception& e) {
                    ADD_FAILURE() << "refused for another reason: " << e.what();
                }
                EXPECT_EQ(Estado(), antes);
                EXPECT_FALSE(conn->InTransaction());
            }
            ASSERT_NO_THROW(c.Chamada(Sessao(quem), chave));
            EXPECT_EQ(Sql(QString::fromLatin1(c.Grava), {{"K", chave}}).toString(), gravado.value(c.Nome));
            // undo what the call wrote, so the next round starts as this one did
            Exec("DELETE FROM CRECEBER");
            Exec("DELETE FROM CONTAS_MOVIMENTO WHERE SAIDA > 0");
            Exec("DELETE FROM CAIXA");
        }
    }
}

// The list's NFC-e asks its right before any row of the note: the others leave no row and draw no
// trace; the owner goes on to the sale's content (it has no item) and stops there.
TEST_F(ServicosCaixa, TheListsNfceAsksItsRightBeforeWritingAnything) {
    const int venda = Venda("F");
    Exec("DELETE FROM VENDAS_DETALHE");
    const QString antes = Estado();
    for (const int outro : {kPerfilCaixa, kSemDireitos, kOutroCaixa}) {
        SCOPED_TRACE(outro);
        fiscal::nfe::TVizeNFe comp;
        EXPECT_THROW(dfe::TServicoEmissaoNFCe(Sessao(outro), 0).EmiteNFCeLista(comp, venda),
                     core::ESemDireito);
        EXPECT_EQ(Estado(), antes);
    }
    for (const int quem : {kDono, kSupervisor}) {
        fiscal::nfe::TVizeNFe comp;
        try {
            dfe::TServicoEmissaoNFCe(Sessao(quem), 0).EmiteNFCeLista(comp, venda);
            ADD_FAILURE() << "a sale without items issued";
        } catch (const core::ESemDireito&) {
            ADD_FAILURE() << "refused by right";
        } catch (const Exception& e) {
            EXPECT_TRUE(e.Message().startsWith("Gerar NFCe")) << e.what();
        }
    }
}

// A cashier reads his own closing only: another user's, or a batch that only someone else worked
// in, is refused however it is asked for.
TEST_F(ServicosCaixa, AClosingOfAnotherCashierIsNotRead) {
    EXPECT_THROW(pos::TServicoResumoCaixa(Sessao(kOutroCaixa), kLoteA, kOutroCaixa).Linhas(),
                 core::ESemDireito);
    EXPECT_THROW(pos::TServicoResumoCaixa::Turnos(Sessao(kOutroCaixa), kDono, QDate::currentDate()),
                 core::ESemDireito);
    EXPECT_EQ(pos::TServicoResumoCaixa(Sessao(kOutroCaixa), 71, kOutroCaixa).Abertura(), 0.0)
        << "his own batch is his (nothing stored for it yet)";
    EXPECT_EQ(pos::TServicoResumoCaixa::Turnos(Sessao(kSupervisor), kDono, QDate::currentDate()).size(), 1);
}

// The sale screen's road never undoes a finished sale nor one whose NFC-e stands, not for its
// owner nor a supervisor: stock, money and situation stay.
TEST_F(ServicosCaixa, AFinishedOrNfceSaleIsNotEndedOnTheSaleScreen) {
    struct Caso {
        const char* Venda;
        const char* Nfce; // nullptr: none
        pos::TDestinoVenda Destino;
        bool ComNfce; // refused for its note, else for its situation
    };
    const Caso casos[] = {
        {"F", "T", pos::TDestinoVenda::Cancelada, false},
        {"F", nullptr, pos::TDestinoVenda::Cancelada, false},
        {"X", "T", pos::TDestinoVenda::Cancelada, true},
        {"X", "O", pos::TDestinoVenda::Congelada, true},
        {"X", "D", pos::TDestinoVenda::Cancelada, true},
        {"A", nullptr, pos::TDestinoVenda::Congelada, false},
        {"F", nullptr, pos::TDestinoVenda::PreVenda, false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.Venda) + (c.Nfce ? c.Nfce : "-"));
        const int v = Venda(c.Venda);
        Exec("INSERT INTO CRECEBER (CODIGO, FK_VENDA, VALOR) VALUES (:V, :V2, 18)", {{"V", v}, {"V2", v}});
        // an "O" is a note issued offline: its key's tpEmis (35th digit) is 9
        if (c.Nfce)
            Exec(
                "INSERT INTO NFCE_MASTER (CODIGO, EMPRESA, FK_VENDA, NUMERO, SITUACAO, CHAVE) VALUES (:C, 1, "
                ":V, :N, :S, :K)",
                {{"C", v},
                 {"V", v},
                 {"N", 100 + v},
                 {"S", QString::fromLatin1(c.Nfce)},
                 {"K", QStringLiteral("35260511222333000181650010000001%1").arg(v, 2, 10, QLatin1Char('0')) +
                           QStringLiteral("9123456780")}});
        const QString antes = Estado();
        for (const int quem : {kDono, kSupervisor}) {
            try {
                pos::TServicoComandosVenda(Sessao(quem)).EncerraVenda(v, c.Destino);
                ADD_FAILURE() << "accepted";
            } catch (const pos::EVendaComNfce& e) {
                EXPECT_TRUE(c.ComNfce) << e.what();
                EXPECT_EQ(e.Message(),
                          QStringLiteral("A venda %1 tem a NFC-e %2 emitida: cancele a NFC-e pela lista "
                                         "de NFC-e antes. Nada foi alterado.")
                              .arg(v)
                              .arg(100 + v));
            } catch (const pos::EVendaEncerrada& e) {
                EXPECT_FALSE(c.ComNfce) << e.what();
                EXPECT_EQ(e.Situacao, QString::fromLatin1(c.Venda));
            }
            EXPECT_EQ(Estado(), antes);
        }
    }
    // a cancelled or denied note holds nothing back
    const int v = Venda("X");
    Exec("INSERT INTO NFCE_MASTER (CODIGO, EMPRESA, FK_VENDA, NUMERO, SITUACAO) VALUES (900, 1, :V, 78, 'C')",
         {{"V", v}});
    pos::TServicoComandosVenda(Sessao(kDono)).EncerraVenda(v, pos::TDestinoVenda::Cancelada);
    EXPECT_EQ(Sql("SELECT SITUACAO FROM VENDAS_MASTER WHERE CODIGO = :V", {{"V", v}}).toString(), "C");
}

// The closing's cap is one for every discount and asks the supervisor as the user's row has him: 16,20
// off 18,00 (90 %, over a cap of 10 %), given as a discount or as a surcharge below nothing, stops
// each of the others at the supervisor's password (refused here); the supervisor goes on unasked.
// A negative surcharge is never stored, whoever gives it.
TEST_F(ServicosCaixa, TheClosingsCapHoldsEveryDiscountAndReadsTheSupervisorFromHisRow) {
    Exec("UPDATE EMPRESA SET DESCONTO_MAXIMO = 10");
    const int v = Venda("X");
    for (const int quem : {kPerfilCaixa, kSemDireitos, kOutroCaixa, kDono, kSupervisor}) {
        SCOPED_TRACE(quem);
        pos::TServicoFechaVenda f(Sessao(quem));
        pos::TDescontoVenda d = f.LeDesconto(v);
        d.Acrescimo = -16.20;
        EXPECT_THROW(f.GravaDesconto(v, d), pos::EFechamentoVenda);
        EXPECT_EQ(Sql("SELECT TOTAL FROM VENDAS_MASTER WHERE CODIGO = :V", {{"V", v}}).toDouble(), 18.0);
        for (const char* desconto : {"DESCONTO = 16.20, ACRESCIMO = 0", "DESCONTO = 0, ACRESCIMO = -16.20"}) {
            SCOPED_TRACE(desconto);
            Exec(
                QStringLiteral("UPDATE VENDAS_MASTER SET %1, TOTAL = 1.80, FK_VENDEDOR = 1 WHERE CODIGO = :V")
                    .arg(QLatin1String(desconto)),
                {{"V", v}});
            int pedidos = 0;
            pos::TPerguntasFechamento p;
            p.AutorizaSupervisor = [&] { return ++pedidos, false; };
            const auto r = f.Conclui({.Venda = v, .TerminalCaixa = false}, p);
            EXPECT_EQ(r, quem == kSupervisor ? pos::TServicoFechaVenda::TResultadoConclusao::SoFinalizar
                                             : pos::TServicoFechaVenda::TResultadoConclusao::Recusada);
            EXPECT_EQ(pedidos, quem == kSupervisor ? 0 : 1);
        }
    }
}

// Billing after the sale never counts money twice: what was paid and what other plans billed stand.
TEST_F(ServicosCaixa, ASaleIsBilledOnlyForWhatIsLeftUnpaidAndUnbilled) {
    struct Caso {
        const char* Nome;
        const char* Linhas;  // VENDAS_FPG rows: (code, sale, type, value, change)
        const char* Receber; // CRECEBER rows of the sale: (code, sale, value, kind)
        qint64 Plano;
        const char* Mensagem; // nullptr: written
    };
    // a sale of 18,00 (Venda()); the messages name the amounts as worked out by hand
    const Caso casos[] = {
        {"paga em dinheiro", "(1, :V, 'D', 20, 2)", nullptr, 1800,
         "Venda já paga (R$ 18,00 de R$ 18,00): não pode gerar contas a receber."},
        {"faturada em cartão", "(1, :V, 'F', 18, 0)", "(1, :V, 18, 'C')", 1800,
         "Venda já faturada (R$ 18,00 em contas a receber de R$ 18,00): não pode gerar contas a receber."},
        {"metade paga, plano do todo", "(1, :V, 'D', 9, 0)", nullptr, 1800,
         "O plano (R$ 18,00) passa do que falta receber da venda (R$ 9,00)."},
        {"metade paga, plano do resto", "(1, :V, 'D', 9, 0)", nullptr, 900, nullptr},
        // the plan of its own kind is replaced, not counted
        {"refeito", "(1, :V, 'F', 18, 0)", "(1, :V, 18, 'F')", 1800, nullptr},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.Nome);
        Exec("DELETE FROM VENDAS_FPG");
        Exec("DELETE FROM CRECEBER");
        const int v = Venda("F");
        Exec(QStringLiteral("INSERT INTO VENDAS_FPG (CODIGO, VENDAS_MASTER, TIPO, VALOR, TROCO) VALUES %1")
                 .arg(QString::fromLatin1(c.Linhas)),
             {{"V", v}});
        if (c.Receber)
            Exec(QStringLiteral("INSERT INTO CRECEBER (CODIGO, FK_VENDA, VALOR, CARTAO, SITUACAO) VALUES %1")
                     .arg(QString::fromLatin1(c.Receber).replace(")", ", 'A')")),
                 {{"V", v}});
        const QString antes = Estado();
        const finance::TPedidoPlano p{.Opcao = "F",
                                      .Venda = v,
                                      .Cliente = 1,
                                      .Valor = c.Plano,
                                      .Parcelas = 1,
                                      .Intervalo = 30,
                                      .Base = QDate::currentDate()};
        if (!c.Mensagem) {
            finance::TServicoPlanoParcelas(Sessao(kSupervisor)).Gera(p);
            EXPECT_EQ(Sql("SELECT SUM(VALOR) FROM CRECEBER WHERE FK_VENDA = :V AND CARTAO = 'F'", {{"V", v}})
                          .toDouble(),
                      double(c.Plano) / 100);
            continue;
        }
        try {
            finance::TServicoPlanoParcelas(Sessao(kSupervisor)).Gera(p);
            ADD_FAILURE() << "accepted";
        } catch (const Exception& e) {
            EXPECT_EQ(e.Message(), QString::fromUtf8(c.Mensagem));
        }
        EXPECT_EQ(Estado(), antes);
    }
}

// Cash goes out of the refunder's own open till only: a session naming a till he does not hold
// is refused naming it, and nothing moves.
TEST_F(ServicosCaixa, ACashRefundComesOnlyFromTheRefundersOwnOpenTill) {
    const int d = Devolucao(Sessao(kDono), Venda("F", 18));
    const QString antes = Estado();
    core::TSessao alheio = Sessao(kDono);
    alheio.Caixa = kCaixaB;
    core::TSessao semCaixa = Sessao(kDono);
    semCaixa.Caixa = 0;
    Exec("UPDATE CONTAS SET SITUACAO = 'F' WHERE CODIGO = 10");
    for (const auto& [sessao, mensagem] :
         {std::pair{alheio,
                    "O caixa CAIXA B não está aberto por este usuário: a devolução em dinheiro sai só do "
                    "caixa que ele abriu."},
          {semCaixa, "Nenhum caixa aberto por este usuário: abra o caixa para devolver em dinheiro."}}) {
        pos::TDevolucaoVenda devolucao(sessao);
        devolucao.Abre(d);
        try {
            devolucao.Finaliza();
            ADD_FAILURE() << "accepted";
        } catch (const pos::EDevolucao& e) {
            EXPECT_EQ(e.Message(), QString::fromUtf8(mensagem));
        }
        EXPECT_EQ(Estado(), antes);
    }
}

} // namespace
} // namespace balcao
